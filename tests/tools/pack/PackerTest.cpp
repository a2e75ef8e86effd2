/*
 * Runs the packer over small asset folders written by each test, and examines what it puts out:
 * error texts, bundles, the resource archive and its index, picture pages and merged templates.
 * The Packing fixture supplies the folder, with assets, output and cache side by side, and turns a
 * packing error into a string. Tests write assets, call Pack, and open the results with the
 * engine's own readers. Since output and cache survive from one Pack to the next, a test can also
 * see what a second run leaves alone.
 */
#include "pack/Packer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "engine/bundles/FirstPages.h"
#include "engine/bundles/Package.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/graphics/Texture.h"
#include "pack/Documents.h"

namespace Ovlo::Pack {
namespace {

using testing::HasSubstr;

// The symbol's origin lies 10 units from the left of a box 40 wide, and 40 below its top, which is
// the lower edge.
constexpr const char* SHEET = R"(<svg xmlns="http://www.w3.org/2000/svg">
<symbol id="dot" viewBox="-10 -40 40 40"><circle r="9"/></symbol>
</svg>)";

class Packing : public testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test early.
    ~Packing() override { Files::Remove(folder); }

    void Write(const std::string& file, const std::string& text) {
        Files::Write(folder + "/assets/" + file, text);
    }

    /// The error, if any.
    std::string Pack() {
        // An empty result means success. Only Error is turned into text; another exception leaves
        // Pack and fails the test.
        try {
            PackAll(folder + "/assets", folder + "/out", folder + "/cache");
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    std::string folder = Files::CreateTemporaryFolder();
};

TEST_F(Packing, AnErrorNamesFileAndLine) {
    struct Case {
        std::string file, text, error;
    };
    const Case cases[] = {
        {"ui/A.yaml", "name: a\nImage: {sprite: art/none}",
         "assets/ui/A.yaml:2: there is no picture"},
        {"ui/A.yaml", "children:\n  - {}\n  - use: Nothing",
         "assets/ui/A.yaml:3: there is no Nothing"},
        {"ui/A.yaml", "use: A", "assets/ui/A.yaml:1: A uses itself"},
        {"ui/A.yaml", "a: 1\nb: ]\n", "assets/ui/A.yaml:2:"},
        {"art/a.svg", "<svg>\n<g>\n</svg>", "assets/art/a.svg:3:"},
        {"art/a.svg", "<svg viewBox='0 0 9 9'><use href=\"art/a\"/></svg>",
         "there is no picture art/a to borrow"},
        {"packages/a.yaml", "resources:\n  x: nothing",
         "assets/packages/a.yaml:2: there is no asset"},
        {"tune.abc", "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nCDEF|\nC&$?|\n", "assets/tune.abc:7:"},
    };
    for (const auto& [file, text, error] : cases) {
        // Without this, the fault of the previous case would still be there and might be reported
        // first.
        Files::Remove(folder + "/assets");
        // Only the tune is named as a resource here; the pictures and templates have to be checked
        // although the package file is empty. For the packages/a.yaml case, the next Write puts
        // its own text there.
        Write("packages/a.yaml", file == "tune.abc" ? "resources: {tune: tune}" : "");
        Write(file, text);
        EXPECT_THAT(Pack(), HasSubstr(error));
    }
}

TEST_F(Packing, PicturesTravelWithTheirTemplateAndOnlyChangesAreWritten) {
    Write("art/dots.svg", SHEET);
    Write("packages/a.yaml", "bundles: {One: {One.prefab: One}, Two: {Two.prefab: Two}}");
    Write("One.yaml", "SpriteRenderer: {sprite: art/dots/dot}");
    Write("Two.yaml", "children: []");
    ASSERT_EQ(Pack(), "");
    const std::string bundles = folder + "/out/service/bundles/";
    // The bundle One is found in the file `one`, and its asset answers to ONE.prefab, so the case
    // of a name must not matter.
    const auto package = Package::FromFile(bundles + "Android/one");
    EXPECT_EQ(package->Load<Template>("ONE.prefab").Name(), "One");
    // Counted from the lower left: 10 of 40 units across is 0.25, and the origin on the lower edge
    // is 0.
    EXPECT_EQ(package->FindPicture("art/dots/dot")->pivot, Vec2(0.25f, 0));

    // Only Two changes below. Bundle one must keep its modification time, which any rewrite would
    // renew, while the version file has to differ.
    const auto written = std::filesystem::last_write_time(bundles + "Android/one");
    const auto version = Files::Read(bundles + "version");
    Write("Two.yaml", "children: [{}]");
    ASSERT_EQ(Pack(), "");
    EXPECT_EQ(std::filesystem::last_write_time(bundles + "Android/one"), written);
    EXPECT_NE(Files::Read(bundles + "version"), version);
}

TEST_F(Packing, TheFirstPicturesPagesAreTheirOwnAndDecodeBeforeTheGame) {
    Write("art/dots.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
<symbol id="dot" viewBox="-10 -40 40 40"><circle r="9" fill="red"/></symbol>
<symbol id="ring" viewBox="-10 -40 40 40"><circle r="9" stroke="blue"/></symbol>
</svg>)");
    Write("scenes/Title.yaml", "SpriteRenderer: {sprite: art/dots/dot}");
    Write("ui/Later.yaml", "SpriteRenderer: {sprite: art/dots/ring}");
    Write("packages/a.yaml", "first: [Scenes/Title]");
    ASSERT_EQ(Pack(), "");
    const std::string archive = folder + "/out/resources.zip";
    const auto index = FromValue<PackageIndex>(
        *Value::FromCbor(*Zip::FromFile(archive)->Read(PackageIndex::ENTRY)));
    // The picture must be in the index, as the search result is used without a check.
    const auto pageOf = [&](const std::string& picture) {
        return std::ranges::find(index.pictures, picture, &PackageIndex::Picture::name)->page;
    };
    // Exactly one page is listed as first, the one with the dot. The ring is used only by a
    // template outside `first`, so it must lie on another page.
    ASSERT_EQ(index.firstPages, std::vector<std::string>{pageOf("art/dots/dot")});
    EXPECT_NE(pageOf("art/dots/ring"), pageOf("art/dots/dot"));

    FirstPages::Start(archive);
    // Asking for another archive yields nothing, and must not use up the pixels that the next call
    // takes.
    EXPECT_TRUE(FirstPages::Take(folder + "/elsewhere.zip").empty());
    FirstPages::Pixels early = FirstPages::Take(archive);
    ASSERT_EQ(early.size(), 1u);
    const Bitmap whole = Package::FromFile(archive)->FindPicture("art/dots/dot")->texture->Decode();
    EXPECT_EQ(early.begin()->second.pixels, whole.pixels);
    // The game's textures start from those pixels, and decode again only when they are gone.
    const auto opened = Package::FromFile(archive);
    // A 2 by 1 bitmap cannot be mistaken for the real page. A width of 2 shows that the first
    // TakePixels hands over the added pixels; they are then gone, and the second call must decode
    // the page from the archive.
    opened->AddDecodedPages({{index.firstPages[0], Bitmap(2, 1, {1, 2, 3, 4})}});
    const auto texture = opened->FindPicture("art/dots/dot")->texture;
    EXPECT_EQ(texture->TakePixels().width, 2);
    EXPECT_EQ(texture->TakePixels().pixels, whole.pixels);
}

TEST_F(Packing, EveryPageCanShrinkWithItsPicturesInPlace) {
    // The sizes are awkward on purpose, 13 by 7, 31 by 5 and 617 by 411, so that pages drawn
    // tightly around them would hardly divide evenly.
    Write("art/dots.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
<symbol id="dot" viewBox="0 0 13 7"><circle r="3"/></symbol>
<symbol id="bar" viewBox="0 0 31 5"><rect width="31" height="5"/></symbol>
<symbol id="big" viewBox="0 0 617 411" data-density="1"><rect width="617" height="411"/></symbol>
</svg>)");
    Write("One.yaml",
          "children: [{SpriteRenderer: {sprite: art/dots/dot}},"
          " {SpriteRenderer: {sprite: art/dots/bar}},"
          " {SpriteRenderer: {sprite: art/dots/big}}]");
    Write("packages/a.yaml", "bundles: {One: {One.prefab: One}}");
    ASSERT_EQ(Pack(), "");
    const auto zip = Zip::FromFile(folder + "/out/service/bundles/Android/one");
    const auto index = FromValue<PackageIndex>(*Value::FromCbor(*zip->Read(PackageIndex::ENTRY)));
    std::set<std::string> pages;
    for (const PackageIndex::Picture& picture : index.pictures) {
        pages.insert(picture.page);
    }
    // Makes sure that more than one page is measured, and that the loop below does not pass by
    // having nothing to do.
    ASSERT_EQ(pages.size(), 2u);
    for (const std::string& page : pages) {
        const std::optional<Bitmap::Size> size = Bitmap::PngSize(*zip->Read(page));
        ASSERT_TRUE(size);
        // A page whose sides are multiples of FITS_ALL can be shrunk without a fraction of a pixel
        // left over.
        EXPECT_EQ(size->width % Bitmap::Shrink::FITS_ALL, 0) << size->width;
        EXPECT_EQ(size->height % Bitmap::Shrink::FITS_ALL, 0) << size->height;
    }
}

TEST_F(Packing, ATemplateIsMergedOverTheOneItUses) {
    Write("parts/Box.yaml", R"(
        params: {id: 1, text: null}
        A: {x: 1, y: 2, text: $text}
        components: [B]
        children: [{name: "in_${id}", slot: true}, {name: lid}])");
    Write("deep/User.yaml", R"(
        use: parts/Box
        id: 7
        A: {y: 3}
        components: [C]
        children: [{name: toy}]
        patch: {lid: {active: false}})");
    // The id 7 replaces the default 1, giving in_7. In A, x stays, y becomes 3, and text
    // disappears because its parameter is null. The component lists are joined, the user's child
    // goes into the child marked as slot, and the patch finds lid by its name. Neither `slot` nor
    // `params` remains in the result.
    EXPECT_EQ(Documents(folder + "/assets").Load("deep/User").ToValue().ToJson(),
              R"({"A":{"x":1,"y":3},"components":["B","C"],"children":[)"
              R"({"name":"in_7","children":[{"name":"toy"}]},{"name":"lid","active":false}]})");
}

}  // namespace
}  // namespace Ovlo::Pack

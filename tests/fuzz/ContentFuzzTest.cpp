/*
 * Damages bundles, rich text and web pages at random and puts the results through the code that
 * reads them. Bundles are spoiled either as raw bytes or inside one entry, and whatever still
 * opens is loaded and used. Text goes through a live label, and pages go straight to the layout.
 * The sound originals of bundles and pages come from the service folder beside the program.
 */
#include "engine/bundles/BundleManifest.h"
#include "engine/bundles/Package.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/graphics/Texture.h"
#include "engine/web/HtmlPage.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"
#include "support/Mutator.h"

// Nothing is expected of damaged content but that the sanitizers stay quiet.

namespace Ovlo {
namespace {

class ContentFuzz : public EngineTest {
protected:
    static std::string Served(const std::string& path) {
        // A file that is absent throws here, so the test cannot pass by damaging nothing.
        return Files::Read(Files::ProgramFolder() + "/service/" + path).value();
    }

    /// Damages one entry and zips it up again, so that the damage gets past the checksums.
    static std::string DamageEntry(const std::string& bundle, Mutator& mutator) {
        const auto zip = Zip::FromBytes(bundle);
        std::map<std::string, std::string> entries{
            {PackageIndex::ENTRY, *zip->Read(PackageIndex::ENTRY)}};
        // Only the index is in the map yet, so begin() is the index. Once the loops below have
        // run, it is whichever name sorts first.
        const auto index = FromValue<PackageIndex>(*Value::FromCbor(entries.begin()->second));
        for (const auto& asset : index.assets) {
            entries[asset.entry] = zip->Read(asset.entry).value_or("-");
        }
        for (const auto& picture : index.pictures) {
            entries[picture.page] = *zip->Read(picture.page);
        }
        // A reference into the map, so the assignment below changes the entry that gets zipped.
        // The index can be picked like any other entry.
        std::string& victim =
            std::next(entries.begin(), long(mutator.Below(entries.size())))->second;
        const std::optional<Value> document = Value::FromCbor(victim);
        // A CBOR entry has its values damaged as JSON two times in three and is encoded again, so
        // it still decodes and the damage reaches the code behind the decoder. Otherwise, and for
        // entries that are not CBOR, the bytes themselves are damaged.
        victim = document && mutator.Below(3) > 0
                     ? Value::FromJson(mutator.DamageValues(document->ToJson()))
                           .value_or(Value())
                           .ToCbor()
                     : mutator.Damage(victim);
        return Zip::Create(entries);
    }

    // Names do not tell the type, so each is tried as a sprite, a clip and a template. Whatever
    // loads is also put to use, since some damage may show only then.
    void UseAllOf(Package& package) {
        BundleManifest::From(package);
        for (const std::string& name : package.AssetNames()) {
            if (const Sprite sprite = package.Load<Sprite>(name)) {
                sprite->texture->Pixels();
            }
            if (const AudioClip clip = package.Load<AudioClip>(name)) {
                AudioOutput::Get().Play(clip, 1, false, 0);
            }
            if (const Ref<GameObject> object = package.Load<Template>(name).Instantiate()) {
                Step(3);
                // Removed again, so that objects do not add up over the rounds.
                object->Destroy();
            }
        }
    }
};

TEST_F(ContentFuzz, ManifestsAndBundles) {
    std::vector<std::string> bundles;
    for (const char* name : {"Android", "icon/hanamaru", "map/prefabs/goods/goodsobj_002.prefab",
                             "spineanim/chara1001", "effects/prefabs"}) {
        bundles.push_back(Served("bundles/Android/" + std::string(name)));
    }
    Mutator mutator(60, {"PK\3\4", "\xFF\xFF\xFF\xFF", "\x9F", "\xBF", "\x7F", "../"});
    while (mutator.NextRound()) {
        const std::string& sound = mutator.OneOf(bundles);
        // One time in four the archive itself is hit, which mostly tests the opening of it.
        if (const auto package = Package::FromBytes(
                mutator.Below(4) == 0 ? mutator.Damage(sound) : DamageEntry(sound, mutator))) {
            UseAllOf(*package);
        }
        // Drops the faults of this round, which damaged content is allowed to cause.
        TakeFaults();
    }
}

TEST_F(ContentFuzz, RichText) {
    const Ref<Label> label =
        Build("{Canvas: {}, children: [{size: [300, 120], Label: {outline: 2}}]}")
            ->GetComponentInChildren<Label>();
    // The lone 0xE3 is the first byte of a three-byte UTF-8 character, so it leaves the text badly
    // encoded wherever it lands.
    Mutator mutator(500, {"<", ">", "<size=", "<size=200>", "%", "</size>", "<color=#", "</color>",
                          "<b>", "<br>", "\n", "ょ", "😀", "\xE3", "nan", "\"", " "});
    while (mutator.NextRound()) {
        label->text = mutator.Damage(
            R"(はなまる <color=red><size=28>120個</size></color><sprite name="HanamaruRed">を<b>はらう</b>？)");
        // Lets a frame pass with the damaged text before the next round replaces it.
        Step();
    }
}

TEST_F(ContentFuzz, WebPages) {
    std::vector<std::string> pages;
    for (const std::string& name : Files::List(Files::ProgramFolder() + "/service/pages")) {
        if (name.ends_with(".html")) {
            // The frame goes in front of each page, so its markup and styles are damaged along
            // with the page's own.
            pages.push_back(Served("pages/frame.html") + Served("pages/" + name));
        }
    }
    // Margin and width add up to -3999999390, which is below INT_MIN, and neither tag is ever
    // closed.
    pages.push_back(
        "<div style='margin:-1999999436px;width:-1999999954px;border:solid 2e9px'><u>a");
    // The character reference is one past 0x10FFFF, the last Unicode code point.
    Mutator mutator(40, {"<", ">", "</", "<table><tr><td colspan=99999>", "<ul><li>",
                         "<a href='x'>", "<img src=x>", "<style>", "{", "}", "-999999999px",
                         "1e30%", "font-size:0;", "float:left;", "&#x110000;", "position:absolute;",
                         "display:table;", "<div style='", "\xFF"});
    while (mutator.NextRound()) {
        // The callback answers with 100 by 50 for any name, so no picture has to exist.
        HtmlPage::LayOut(mutator.Damage(mutator.OneOf(pages)), {690, 900},
                         [](const std::string&) { return Vec2(100, 50); });
    }
}

}  // namespace
}  // namespace Ovlo

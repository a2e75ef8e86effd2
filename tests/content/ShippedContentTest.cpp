// Checks the game's real content as the build has packed it.

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "content/AssetBundlePathHandler.h"
#include "engine/bundles/Package.h"
#include "engine/bundles/Zip.h"
#include "engine/core/Files.h"
#include "engine/crypto/Hash.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Label.h"
#include "model/master/MasterRows.h"
#include "pack/Packer.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"

namespace Ovlo {
namespace {

namespace fs = std::filesystem;
using namespace AssetBundlePathHandler;
using testing::IsEmpty;

const std::string DOWNLOADED = Files::ProgramFolder() + "/service/bundles/Android/";
const std::string PACKAGED = Files::ProgramFolder() + "/streaming/Bundles/Android/";

/// Relative to the folder.
std::set<std::string> FilesBelow(const std::string& folder) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // The folder has to end in a slash, or each name would start with one: below /x/ the
            // file /x/icon/goods becomes icon/goods.
            files.insert(entry.path().string().substr(folder.size()));
        }
    }
    return files;
}

std::shared_ptr<Package> Bundle(const std::string& name) {
    return Package::FromFile(DOWNLOADED + ToLower(name));
}

/// A table or a template as plain data; null when there is none.
Value Document(const std::string& bundle, const std::string& asset) {
    const std::unique_ptr<Zip> zip = Zip::FromFile(DOWNLOADED + ToLower(bundle));
    const auto read = [&](const std::string& entry) {
        // A missing bundle, a missing entry and bytes that are not CBOR all end up as a null
        // value, so callers see one kind of absence.
        return Value::FromCbor(zip ? zip->Read(entry).value_or("") : "").value_or(Value());
    };
    for (const auto& each : FromValue<PackageIndex>(read(PackageIndex::ENTRY)).assets) {
        if (each.name == ToLower(asset)) {
            return read(each.entry);
        }
    }
    return {};
}

// Searches the value itself, then the map entries and list items below it, so the state is found
// on whichever part of a template carries it. A value with neither ends the recursion.
bool HasState(const Value& data, const std::string& state) {
    const auto holds = [&](const auto& entry) { return HasState(entry.second, state); };
    const auto itemHolds = [&](const Value& item) { return HasState(item, state); };
    return data["states"].Find(state) || std::ranges::any_of(data.Entries(), holds) ||
           std::ranges::any_of(data.Items(), itemHolds);
}

/// Follows every pointer from a row of the master tables to another row or to an asset.
class TableAudit {
public:
    /// The rows of `assets/master/<name>.yaml`, which a test may spoil before the run.
    Value::Array& Rows(const std::string& table) {
        // Each table is read once and then kept, so rows that a test changes before Run are the
        // ones checked. The reference stays good while other tables are loaded, since a std::map
        // does not move its elements; Check relies on this, because its checks load further tables
        // during its loop.
        if (!tables.contains(table)) {
            const Value asset = Document("MasterData", table + "MasterDataObject.asset");
            tables[table] = asset[asset.Find("mainData") ? "mainData" : "data"].Items();
        }
        return tables[table];
    }

    // Goes through the tables in a fixed order and gathers the problems instead of stopping at the
    // first, so the result follows the order of these checks. Call it once on an audit, as the
    // list is not emptied between runs.
    std::vector<std::string> Run() {
        Check("Goods", [&](int id, const Value&) {
            NeedAsset(SHOP_ICON_BUNDLE_PATH_GOODS, Format(SHOP_ICON_PATH_GOODS, id));
            NeedAsset(Format(GOODS_PREFAB_BUNDLE_NAME, id));
        });
        Check("Material", [&](int id, const Value&) {
            NeedAsset(SHOP_ICON_BUNDLE_PATH_MATERIAL, Format(SHOP_ICON_PATH_MATERIAL, id));
        });
        Check("Treasure", [&](int id, const Value&) {
            NeedAsset(SHOP_ICON_BUNDLE_PATH_TREASURE, Format(SHOP_ICON_PATH_TREASURE, id));
            // Treasure and CharacterInfo share their ids, and CheckVisitor asks for the reverse,
            // so a row in either table without its partner in the other is reported.
            NeedRow("CharacterInfo", id);
        });
        Check("Recipe", [&](int id, const Value&) {
            NeedAsset(SHOP_ICON_BUNDLE_PATH_RECIPE, Format(SHOP_ICON_PATH_RECIPE, id));
            NeedAsset(Format(DISH_PREFAB_BUNDLE_NAME, id));
            NeedRow("RecipeMaterial", id);
        });
        Check("RecipeMaterial", [&](int id, const Value& row) {
            NeedRow("Recipe", id);
            NeedRow("Material", row["obj_id"]);
        });
        Check("CharacterInfo", [&](int id, const Value& row) { CheckVisitor(id, row); });
        Check("CharacterAction", [&](int id, const Value& row) { CheckActions(id, row); });
        Check("CharacterQuestion",
              [&](int id, const Value&) { NeedRow("CharacterQuestionChoice", id); });
        Check("CharacterQuestionChoice", [&](int id, const Value& row) {
            NeedRow("CharacterQuestion", id);
            Need(!row["list"].Items().empty(), "no choices");
        });
        Check("Guide", [&](int, const Value& row) {
            NeedAsset(GUIDE_BUNDLE_PATH, row["image"].AsString());
        });
        return problems;
    }

private:
    // A row without an id is keyed by its chara_id.
    static const Value& IdOf(const Value& row) { return row[row.Find("id") ? "id" : "chara_id"]; }

    void Check(const std::string& table, const std::function<void(int, const Value&)>& check) {
        // The place is noted before each check, so that Need can name the file and row without
        // being told. It holds one row at a time, so a check must not call Check itself.
        for (const Value& row : Rows(table)) {
            where = Format("assets/master/{0}.yaml, id {1}", table, IdOf(row));
            check(int(IdOf(row).AsInteger()), row);
        }
    }

    void CheckVisitor(int id, const Value& row) {
        NeedAsset(ICON_BUNDLE_PATH_CHARA, Format(ICON_PATH_CHARA, id));
        NeedAsset(Format(CHARA_PREFAB_BUNDLE_NAME, id), Format(CHARA_PREFAB_ASSET_NAME, id));
        NeedRow("CharacterAction", id);
        NeedRow("Treasure", id);
        NeedRow("Goods", row["favorite_goods_id"]);
        NeedRow("Recipe", row["favorite_recipe_id"]);
    }

    void CheckActions(int id, const Value& row) {
        const Value figure =
            Document(Format(CHARA_PREFAB_BUNDLE_NAME, id), Format(CHARA_PREFAB_ASSET_NAME, id));
        // A visitor needs at least one action of each type from 1 to 6. The types found are struck
        // out and what is left is reported at the end; several actions of one type are fine, as
        // erasing twice does nothing.
        std::set<int> missingTypes{1, 2, 3, 4, 5, 6};
        for (const CharacterActionMasterData& action : FromValue<CharacterActionList>(row).list) {
            missingTypes.erase(action.action_type);
            Need(HasState(figure, action.AniName()), "no clip " + action.AniName());
            NeedRow("Goods", action.goods_id);
            if (!action.effect_name.empty()) {
                NeedAsset(EFFECT_FACTORY_BUNDLE_NAME, action.effect_name + ".prefab");
            }
        }
        for (const int type : missingTypes) {
            Need(false, Format("no action of type {0}", type));
        }
    }

    void Need(bool holds, const std::string& problem) {
        if (!holds) {
            problems.push_back(where + ": " + problem);
        }
    }

    /// The id 0 points to nothing.
    void NeedRow(const std::string& table, const Value& id) {
        const auto matches = [&](const Value& row) { return IdOf(row) == id; };
        Need(id == 0 || std::ranges::any_of(Rows(table), matches),
             Format("no row {0} in {1}", id, table));
    }

    void NeedAsset(const std::string& bundle, const std::string& asset = "") {
        // A bundle that could not be opened is kept as null, so it is tried once and each asset
        // wanted from it is reported as missing. With no asset named, the bundle itself has to
        // exist.
        if (!bundles.contains(bundle)) {
            bundles[bundle] = Bundle(bundle);
        }
        Need(bundles[bundle] && (asset.empty() || bundles[bundle]->Contains(asset)),
             "no asset " + (asset.empty() ? bundle : asset));
    }

    std::map<std::string, Value::Array> tables;
    std::map<std::string, std::shared_ptr<Package>> bundles;
    std::string where;
    std::vector<std::string> problems;
};

TEST(ShippedContent, EveryRowPointsToSomethingThatExists) {
    TableAudit audit;
    ASSERT_THAT(audit.Rows("CharacterInfo"), testing::Not(IsEmpty()));
    EXPECT_THAT(audit.Run(), IsEmpty());
}

TEST(ShippedContent, TheAuditNamesTheFileAndRowOfAFault) {
    TableAudit audit;
    // A material is checked for its icon alone, so this row gives one problem; the id is padded to
    // 077 in the icon's name.
    audit.Rows("Material").push_back(Value::Map{{"id", 77}});
    // The first row is visitor 1001. Its first action gets a clip and an effect that do not exist,
    // and then its actions of type 5 go. The first two faults show only because that first action
    // is not of type 5 itself.
    Value::Array& actions = audit.Rows("CharacterAction").at(0).Find("list")->Items();
    actions.at(0).Set("action_id", 999);
    actions.at(0).Set("effect_name", "thunder");
    std::erase_if(actions, [](const Value& action) { return action["action_type"] == 5; });
    EXPECT_THAT(
        audit.Run(),
        testing::ElementsAre("assets/master/Material.yaml, id 77: no asset MaterialIcon_077.png",
                             "assets/master/CharacterAction.yaml, id 1001: no clip Ani_1001_0999",
                             "assets/master/CharacterAction.yaml, id 1001: no asset thunder.prefab",
                             "assets/master/CharacterAction.yaml, id 1001: no action of type 5"));
}

using ShippedText = EngineTest;

TEST_F(ShippedText, TheFontHasEveryCharacter) {
    // Proves that Has can say no; a font that claimed every character would make the loop below
    // worthless.
    ASSERT_FALSE(Font::Get().Has(U'🍙'));
    const std::string assets = SourceFolder() + "/assets/";
    for (const std::string& file : FilesBelow(assets)) {
        if (!file.ends_with(".yaml") && !file.ends_with(".html")) {
            continue;
        }
        int number = 0;
        for (const std::string& line : Split(Files::Read(assets + file).value(), '\n')) {
            ++number;
            // Lines that begin with # are taken as comments and skipped. A comment that follows a
            // value on the same line is still checked.
            for (const char32_t c : DecodeUtf8(Trim(line).starts_with('#') ? "" : line)) {
                EXPECT_TRUE(c < 0x80 || Font::Get().Has(c))
                    << Format("assets/{0}:{1}: {2}", file, number, EncodeUtf8({&c, 1}));
            }
        }
    }
}

// A name that would need smaller letters than this to fit its box touches its card.
TEST_F(ShippedText, EveryNameFitsTheCardsThatShowIt) {
    constexpr float SMALLEST_TEXT = 22;
    struct Place {
        const char* window;
        const char* label;
        std::vector<const char*> tables;
    };
    const Place places[] = {
        {"ui/collection/PresentReceiveWindow", "textName", {"Goods", "Material", "Treasure"}},
        {"ui/shop/ShopWindow", "m_ItemName", {"Goods", "Material"}},
        {"ui/inventory/MakingDishWindow", "materialName", {"Material"}},
    };
    TableAudit tables;
    for (const Place& place : places) {
        const Ref<GameObject> window = Build(std::string("use: ") + place.window);
        const Ref<Label> label = window->FindDescendant(place.label)->GetComponent<Label>();
        for (const char* table : place.tables) {
            for (const Value& row : tables.Rows(table)) {
                label->text = row["name"].AsString();
                // Width alone would not do, since a label that shrinks its letters can fit a very
                // long name; the size of the first character tells how far it shrank.
                const TextLayout& shown = label->Layout();
                EXPECT_TRUE(shown.size.x <= label->Owner().Size().x &&
                            shown.characters.at(0).character.size >= SMALLEST_TEXT)
                    << place.window << ": " << label->text;
            }
        }
    }
}

std::string PixelsOf(const Picture& picture) {
    const Bitmap& page = picture.texture->Pixels();
    const Vec2 size(page.width, page.height);
    // Adding a half makes the conversion to whole numbers round instead of cut: an edge that comes
    // out as 255.9998 becomes 256, not 255. The loop leaves out the upper edge.
    const glm::ivec2 from(picture.uv.min * size + 0.5f);
    const glm::ivec2 to(picture.uv.max * size + 0.5f);
    std::string pixels;
    for (int y = from.y; y < to.y; ++y) {
        pixels.append(reinterpret_cast<const char*>(&page.At(from.x, y)),
                      (to.x - from.x) * sizeof(Bitmap::Pixel));
    }
    return pixels;
}

TEST(ShippedContent, NoTwoIconsAreTheSamePicture) {
    std::map<std::string, std::string> seen;
    for (const std::string& name : FilesBelow(DOWNLOADED + "icon/")) {
        const std::shared_ptr<Package> bundle = Bundle("icon/" + name);
        for (const std::string& icon : bundle->AssetNames()) {
            // The map spans all icon bundles, and emplace keeps the first entry, so a double is
            // reported with the name of the icon seen before it.
            const auto [first, isNew] = seen.emplace(PixelsOf(*bundle->Load<Sprite>(icon)), icon);
            EXPECT_TRUE(isNew) << icon << " looks like " << first->second;
        }
    }
}

TEST(ShippedContent, TheTutorialPackagesOnlyWhatItNeeds) {
    // It has no visitors and no secret shop, and uses only the first goods, dish and material.
    const std::regex needless(
        R"(chara\d|charaicon|character|accessory|treasure|banner|secret|post_)"
        R"(|(goods|dish|material)(icon|obj)_(?!001|999))");
    // A match anywhere in a name counts: goodsicon_002.png is found, while goodsicon_001.png and
    // numbers starting with 999 pass. Asset names are kept in lower case, so the pattern is too.
    for (const std::string& name : FilesBelow(PACKAGED)) {
        for (const std::string& asset : Package::FromFile(PACKAGED + name)->AssetNames()) {
            EXPECT_FALSE(std::regex_search(asset, needless)) << name << ": " << asset;
        }
    }
}

TEST(ShippedContent, TheDownloadIsUnder15Megabytes) {
    std::uintmax_t bytes = 0;
    for (const std::string& name : FilesBelow(DOWNLOADED)) {
        bytes += fs::file_size(DOWNLOADED + name);
    }
    EXPECT_LT(bytes, 15'000'000u);
}

TEST(ShippedContent, PackingAgainFromNothingGivesTheSameHashes) {
    const std::string folder = Files::CreateTemporaryFolder();
    // The cache folder is new as well, so nothing packed earlier can be reused and hide a
    // difference.
    Pack::PackAll(SourceFolder() + "/assets", folder, folder + "/cache");
    const std::string again = folder + "/service/bundles/Android/";
    // The names are compared first, since the loop goes through the new files alone and would miss
    // one that only the old folder has.
    EXPECT_EQ(FilesBelow(again), FilesBelow(DOWNLOADED));
    for (const std::string& name : FilesBelow(again)) {
        EXPECT_EQ(Sha256Hex(Files::Read(again + name).value()),
                  Sha256Hex(Files::Read(DOWNLOADED + name).value_or("")))
            << name;
    }
    Files::Remove(folder);
}

}  // namespace
}  // namespace Ovlo

#include <set>

#include "Harness.h"
#include "service/rules/Master.h"
#include "service/support/Text.h"

namespace Ovlo::Server {
namespace {

TEST(MasterTables, EverythingInThemCanBeObtained) {
    const Master master = LoadMaster(ASSETS / "master");
    std::set<std::pair<Kind, int>> obtainable;
    for (const Object& object : master.tuning.start) {
        obtainable.emplace(object.kind, object.id);
    }
    for (const ShopLine& line : master.shopLines) {
        if (line.object.kind != Kind::Material || line.basic) {
            obtainable.emplace(line.object.kind, line.object.id);
        }
    }
    for (const Character& chara : master.characters) {
        obtainable.emplace(Kind::Treasure, chara.id);
        for (const int gift : chara.gifts) {
            obtainable.emplace(Kind::Material, gift);
        }
    }
    const auto expectAll = [&](const char* file, Kind kind, const auto& rows) {
        for (const Thing& row : rows) {
            EXPECT_TRUE(obtainable.contains({kind, row.id})) << file << ", id " << row.id;
        }
    };
    expectAll("Goods.yaml", Kind::Goods, master.goods);
    expectAll("Material.yaml", Kind::Material, master.materials);
    expectAll("Treasure.yaml", Kind::Treasure, master.treasures);
}

TEST(MasterTables, NamesFitTheirPlates) {
    const Master master = LoadMaster(ASSETS / "master");
    const auto expectShort = [](const char* file, const auto& rows) {
        constexpr std::size_t EIGHT_KANA_IN_UTF8 = 8 * 3;
        for (const auto& row : rows) {
            EXPECT_LE(row.name.size(), EIGHT_KANA_IN_UTF8) << file << ", id " << row.id;
        }
    };
    expectShort("Goods.yaml", master.goods);
    expectShort("Material.yaml", master.materials);
    expectShort("Treasure.yaml", master.treasures);
    expectShort("Recipe.yaml", master.recipes);
    expectShort("CharacterInfo.yaml", master.characters);
}

TEST(MasterTables, AFaultIsReportedWithItsFileAndRow) {
    struct Fault {
        std::string file, from, to, report;
    };
    const Fault faults[] = {
        {"RecipeMaterial.yaml", "obj_id: 2,", "obj_id: 77,",
         "RecipeMaterial.yaml, row 2: obj_id 77 does not exist"},
        {"RecipeMaterial.yaml", "{id: 2,", "{id: 1,",
         "Recipe.yaml, row 2: needs one to three ingredients"},
        {"CharacterInfo.yaml", "favorite_goods_id: 2", "favorite_goods_id: 77",
         "CharacterInfo.yaml, row 2: favorite_goods_id 77 does not exist"},
        {"Treasure.yaml", "id: 1003", "id: 1077", "CharacterInfo.yaml, row 3: has no treasure"},
        {"CharacterQuestion.yaml", "data:", "data:\n  - {id: 77, body: x}",
         "CharacterQuestion.yaml, row 1: has no choices"},
        {"Goods.yaml", "id: 2", "id: 1", "Goods.yaml, row 2: the id is 0 or used twice"},
        {"Recipe.yaml", "lottery_cycle: 5", "lottery_cycle: 0",
         "Recipe.yaml, row 1: lottery_cycle is out of range"},
        {"ServiceShop.yaml", "goods: 1,", "goods: chair,",
         "ServiceShop.yaml, row 5: goods is missing or malformed"},
    };
    for (const Fault& fault : faults) {
        const TemporaryFolder folder;
        std::filesystem::copy(ASSETS / "master", folder / "master");
        std::string text = ReadFile(ASSETS / "master" / fault.file).value();
        WriteFile(folder / "master" / fault.file,
                  text.replace(text.find(fault.from), fault.from.size(), fault.to));
        try {
            LoadMaster(folder / "master");
            ADD_FAILURE() << "not noticed: " << fault.report;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), fault.report);
        }
    }
}

}  // namespace
}  // namespace Ovlo::Server

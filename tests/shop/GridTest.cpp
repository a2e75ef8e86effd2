/*
 * Builds the shop and inventory grids from their layouts over a small set of lines, turns their
 * pages, taps entries and compares what shows. The fixture stores the goods and lines before a
 * grid is opened; Open then builds and starts the grid, and Page turns its visible labels and
 * arrows into a short string. Some tests change the player's holdings, and the grids have to
 * follow.
 */
#include "foundation/DataStore.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "shop/buying/ShopPurchaseWindowGoods.h"
#include "shop/grid/ItemListGoodsWindow.h"
#include "shop/grid/ShopContents.h"
#include "shop/inventory/PutAwayGoodsWindow.h"
#include "support/WindowTest.h"

namespace Ovlo {
namespace {

// These lines belong to the secret shop because the ShopOpenInfo below names this id.
constexpr int SECRET_SHOP = 40;

class GridTest : public WindowTest {
protected:
    /// Goods g1 to g13, materials m2 and m3, rice, and one secret line of each kind.
    GridTest() {
        UserPrefs::Instance()->FinishTutorial();
        // Thirteen goods fill two pages of six and leave one for a third.
        std::vector<GoodsMasterData> goods(13);
        for (int id = 1; id <= 13; ++id) {
            goods[id - 1].id = id;
            goods[id - 1].name = "g" + std::to_string(id);
            Add(int(ShopID::GOODS), ObjKind::GOODS, id, goods[id - 1].name);
        }
        Add(int(ShopID::MATERIAL), ObjKind::MATERIAL, 2, "m2");
        Add(int(ShopID::MATERIAL), ObjKind::MATERIAL, 3, "m3");
        Add(6, ObjKind::MATERIAL, 1, "rice");
        Add(SECRET_SHOP, ObjKind::GOODS, 20, "rare");
        Add(SECRET_SHOP, ObjKind::MATERIAL, 21, "spice");
        Store(std::make_shared<GoodsMasterDataList>(goods));
        Store(std::make_shared<ShopInfos>(std::nullopt, ShopOpenInfo{SECRET_SHOP, 0, ""}, lines,
                                          RecipeLines()));
    }

    void Add(int shop, ObjKind kind, int id, const std::string& name) {
        ShopGetObjectInfo& line = *lines.emplace_back(std::make_shared<ShopGetObjectInfo>());
        line.shop_id = shop;
        line.obj_kind = int(kind);
        line.obj_id = id;
        line.name = name;
        line.purchase_kind = int(ObjKind::HANAMARU);
    }

    // Grid is the component whose Init starts the layout; a window that isn't a ShopContentBase
    // has to be named. The last grid is hidden, not destroyed, so that one shows at a time.
    template <class Grid = ShopContentBase>
    void Open(const std::string& name) {
        if (grid) {
            grid->SetActive(false);
        }
        grid = Build("use: ui/shop/grid/" + name, windows->CanvasDic(UICanvas::Middle));
        grid->GetComponent<Grid>()->Init();
        Step();
    }

    /// The visible labels of that name, between the arrows that show.
    std::string Page(const std::string& label = "m_PlateName") const {
        // A layout without such an arrow counts as one whose arrow is hidden.
        const auto shows = [this](const char* name) {
            const Ref<GameObject> arrow = grid->FindDescendant(name);
            return arrow && arrow->ActiveInHierarchy();
        };
        // A middle page reads like "<[a][b]>", while the first page lacks the "<" and the last the
        // ">".
        std::string page = shows("m_LeftArrow") ? "<" : "";
        for (const Ref<Label>& each : grid->GetComponentsInChildren<Label>()) {
            if (each->Owner().name == label && each->Owner().ActiveInHierarchy()) {
                page += "[" + each->text + "]";
            }
        }
        return page + (shows("m_RightArrow") ? ">" : "");
    }

    ShopLines lines;
    Ref<GameObject> grid;
};

TEST_F(GridTest, GoodsComeSixToAPageAndLeaveOnceHeld) {
    Open("ShopContentGoods");
    EXPECT_EQ(Page(), "[g1][g2][g3][g4][g5][g6]>");
    Press("m_RightArrow");
    RunFor(1);
    EXPECT_EQ(Page(), "<[g7][g8][g9][g10][g11][g12]>");
    Press("m_RightArrow");
    RunFor(1);
    EXPECT_EQ(Page(), "<[g13]");

    Tap(*grid->FindDescendant("m_GridLayoutGroup")->Child(1));
    EXPECT_TRUE(windows->GetWindow<ShopPurchaseWindowGoods>());
    // The tapped g13 was alone on its page. Once it is held the page is empty, so the grid falls
    // back to the second, which is now the last and has no right arrow.
    ItemManager::Instance()->UpdateItemData(ObjKind::GOODS, 13, 1);
    EXPECT_EQ(Page(), "<[g7][g8][g9][g10][g11][g12]");
}

TEST_F(GridTest, EachGridTakesItsOwnLines) {
    ItemManager::Instance()->UpdateItemData(ObjKind::MATERIAL, 3, 7);
    Open("ItemListContentMaterial");
    // This grid takes its lines from ShopItemList, not from ShopInfos, so it stays empty until
    // they are stored there.
    EXPECT_EQ(Page(), "");

    StoredOrNew<ShopItemList>()->m_ShopItemList = lines;
    // The inventory grid leaves out m2, of which nothing is held, but shows rice although this
    // test gives none. It has to come last, because the amount below is read from the grid left
    // open.
    for (const auto& [name, page] : {std::pair{"ShopContentMaterial", "[m2][m3]"},
                                     {"SecretShopContentGoods", "[rare]"},
                                     {"SecretShopContentMaterial", "[spice]"},
                                     {"ItemListContentMaterial", "[rice][m3]"}}) {
        Open(name);
        EXPECT_EQ(Page(), page) << name;
    }
    EXPECT_TRUE(Page("m_HaveNum").ends_with("[7 <size=28>こ</size>]"));
}

TEST_F(GridTest, HeldGoodsArePagedAndOpenTheirDetail) {
    // Goods 99 have no master data and get no entry, so seven remain: six on the first page and
    // one on the second.
    for (const int id : {1, 2, 3, 99, 4, 5, 6, 7}) {
        ItemManager::Instance()->UpdateItemData(ObjKind::GOODS, id, 1);
    }
    Open<ItemListGoodsWindow>("ItemListGoodsWindow");
    // This window has no arrows of the names that Page looks for, so none appear in the string.
    EXPECT_EQ(Page("goodsName"), "[g1][g2][g3][g4][g5][g6]");
    // The second press comes on the last page and must stay there, not go round to the first.
    for (int turn = 0; turn < 2; ++turn) {
        Press("next");
        RunFor(1);
        EXPECT_EQ(Page("goodsName"), "[g7]");
    }
    Tap(*grid->FindDescendant("root")->Child(7));
    EXPECT_TRUE(windows->GetWindow<PutAwayGoodsWindow>());
}

}  // namespace
}  // namespace Ovlo

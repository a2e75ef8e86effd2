/*
 * Fills fixed grids of six nodes with shop lines or held materials, one page at a time. Subclasses
 * supply the lines through Rows; the base cuts them into pages, clamps the page number and hands
 * each node its line. The nodes are cloned once in Init and reused for every page. Changes in the
 * holdings, returns from a node's dialog and the arrows all end in TurnTo, so the page shown is
 * within range after each of them.
 */
#include "shop/grid/ShopContents.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "foundation/DataStore.h"
#include "model/player/ItemManager.h"

namespace Ovlo {
namespace {

/// Rice is not sold, so its line belongs to none of the real shops.
constexpr int RICE_SHOP_ID = 6;
constexpr int RICE_ID = 1;

const RegisterComponents<ShopContentViewBase, ShopContentGoods, ShopContentMaterial,
                         SecretShopContentGoods, SecretShopContentMaterial, ItemListContentMaterial>
    registered;

/// What that shop offers; with a kind, only its lines of that kind.
std::optional<ShopLines> OnSale(int shopID, std::optional<ObjKind> kind = std::nullopt) {
    // Missing records give nullopt and not an empty list. CreatePageList tells the two apart:
    // nullopt keeps the old pages, an empty list clears the grid.
    const auto shops = Stored<ShopInfos>();
    if (!shops) {
        return std::nullopt;
    }
    ShopLines lines = shops->shop_get_object_info;
    std::erase_if(lines, [&](const auto& line) {
        return line->shop_id != shopID || (kind && ObjKind(line->obj_kind) != kind);
    });
    return lines;
}

std::optional<ShopLines> OnSecretSale(ObjKind kind) {
    const auto shops = Stored<ShopInfos>();
    return shops && shops->shop_get_shop_info ? OnSale(shops->shop_get_shop_info->id, kind)
                                              : std::nullopt;
}

// Nullopt passes through unchanged, so missing shop records aren't mistaken for a shop that has
// sold out.
std::optional<ShopLines> LessHeldGoods(std::optional<ShopLines> lines) {
    if (lines) {
        std::erase_if(*lines, [](const auto& line) {
            return ItemManager::Instance()->GetItemData(ObjKind::GOODS, line->obj_id) != nullptr;
        });
    }
    return lines;
}

}  // namespace

void ShopContentViewBase::ChangePage(int page) {
    m_LeftArrow->SetActive(page > 0);
    // Pages count from 0: with three pages the right arrow goes off at page 2, and with a single
    // page both are off.
    m_RightArrow->SetActive(page < m_PageNum_Max - 1);
}

void ShopContentBase::Init() {
    // Registered under the subclass's own kind, so a goods grid follows goods and a material grid
    // follows materials.
    ItemManager::Instance()->SetCallBack(Kind(), this, [this] { UpdatePage(); });
    m_NodeTemplate->SetActive(false);
    for (int i = 0; i < ContentPage::MAX_CONTENT_PAGE_NAM; ++i) {
        const auto node = m_NodeTemplate->Clone(m_GridLayoutGroup)->GetComponent<ShopNodeBase>();
        node->Init([self = Ref(this)] {
            if (self) {
                self->UpdatePage();
            }
        });
        m_NodeList.push_back(node);
    }
    m_View->Click_LeftArrow = [this] { DecPageNum(); };
    m_View->Click_RightArrow = [this] { IncPageNum(); };
    // Subscribed before the first UpdatePage, so that the arrows follow the page number from the
    // start.
    m_Model.DispPageNum().Subscribe(this, [this](int page) { m_View->ChangePage(page); });
    UpdatePage();
}

void ShopContentBase::UpdatePage() {
    CreatePageList();
    // A purchase may have emptied the last page.
    TurnTo(m_Model.DispPageNum().Get());
}

void ShopContentBase::CreatePageList() {
    const std::optional<ShopLines> rows = Rows();
    if (!rows) {
        return;
    }
    // There is at least one page even without rows, which keeps page 0 valid and lets ChangePage
    // switch off all the nodes. Thirteen rows make pages of 6, 6 and 1.
    m_PageList.assign(1, {});
    for (const auto& row : *rows) {
        if (std::ssize(m_PageList.back().m_Items) == ContentPage::MAX_CONTENT_PAGE_NAM) {
            m_PageList.emplace_back();
        }
        m_PageList.back().m_Items.push_back(row);
    }
    // The new maximum has to be in place before TurnTo clamps against it. The arrows are redrawn
    // here too, because the page count can change while the page number stays the same.
    m_Model.m_DispPageNum_Max = int(m_PageList.size());
    m_View->Init(m_Model.m_DispPageNum_Max);
    m_View->ChangePage(m_Model.DispPageNum().Get());
}

void ShopContentBase::TurnTo(int page) {
    m_Model.ChangeNum(page);
    ChangePage();
}

void ShopContentBase::ChangePage() {
    // Empty only until Rows has delivered for the first time; the lookup below would throw without
    // this test.
    if (m_PageList.empty()) {
        return;
    }
    const ShopLines& rows = m_PageList.at(m_Model.DispPageNum().Get()).m_Items;
    // Nodes beyond the last row are switched off and keep their old line: on a page of one row,
    // nodes 1 to 5 go dark.
    for (std::size_t i = 0; i < m_NodeList.size(); ++i) {
        m_NodeList[i]->SetActive(i < rows.size());
        if (i < rows.size()) {
            m_NodeList[i]->SetNodeData(*rows[i]);
        }
    }
}

std::optional<ShopLines> ShopContentGoods::Rows() const {
    return LessHeldGoods(OnSale(int(ShopID::GOODS)));
}

std::optional<ShopLines> ShopContentMaterial::Rows() const {
    return OnSale(int(ShopID::MATERIAL));
}

std::optional<ShopLines> SecretShopContentGoods::Rows() const {
    return LessHeldGoods(OnSecretSale(Kind()));
}

std::optional<ShopLines> SecretShopContentMaterial::Rows() const {
    return OnSecretSale(Kind());
}

std::optional<ShopLines> ItemListContentMaterial::Rows() const {
    const auto list = Stored<ShopItemList>();
    if (!list) {
        return std::nullopt;
    }
    ShopLines rows;
    // Adds the stored line for that shop and object, or nothing if there is none, so a held
    // material without a line is left out of the grid.
    const auto take = [&](int shopID, int objID) {
        const auto found = std::ranges::find_if(list->m_ShopItemList, [&](const auto& line) {
            return line->shop_id == shopID && line->obj_id == objID;
        });
        if (found != list->m_ShopItemList.end()) {
            rows.push_back(*found);
        }
    };
    // Taken first and without asking ItemManager, so rice leads the list even when no materials
    // are held.
    take(RICE_SHOP_ID, RICE_ID);
    if (const auto held = ItemManager::Instance()->GetItemData(ObjKind::MATERIAL)) {
        for (const auto& item : *held) {
            take(int(ShopID::MATERIAL), item->obj_id);
        }
    }
    return rows;
}

}  // namespace Ovlo

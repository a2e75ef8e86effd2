/*
 * Builds the cells of the shop lists from the stored ShopInfos and keeps their "new" marks in
 * step. Init connects a list to its tap handler and to changes in the player's holdings; from then
 * on UpdatePage finds the lineup, sorts it and refills the cells. Subclasses decide the kind,
 * whether the lineup is the secret one, and what counts as owned.
 */
#include "shop/store/ShopPaginaters.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "foundation/DataStore.h"
#include "model/player/ItemManager.h"
#include "model/player/UserPrefs.h"
#include "shop/NewMarks.h"

namespace Ovlo {

const RegisterComponents<MaterialShopPaginater, GoodsShopPaginater, MaterialSecretShopPaginater,
                         GoodsSecretShopPaginater>
    registered;

void ShopPaginaterBase::Init(const ShopPaginaterParameter& parameter) {
    SetOnClickListener(parameter.OnClickEvent);
    ItemManager::Instance()->SetCallBack(Kind(), this, [this] { UpdatePage(); });
    // Empties the list and goes to the first page, because UpdatePage alone keeps the page and,
    // without a lineup, the old cells.
    UpdateData({}, 0);
    UpdatePage();
}

void ShopPaginaterBase::SeeMark(const ShopPageData& cell) {
    // The cell may be the tapped node's own Data, which UpdatePage can overwrite, so it is not
    // read after that call.
    if (cell.IsNew && NewMarks::See(*cell.Info)) {
        UpdatePage();
    }
}

void ShopPaginaterBase::UpdatePage() {
    const std::shared_ptr<ShopObjectInfo> group = FindLines();
    if (!group) {
        return;
    }
    std::vector<ShopPageData> cells = SortInfoByPoss(*group);
    // The report forgets what has been seen, so those marks must not come back afterwards.
    for (const ShopPageData& cell : cells) {
        // Info is shared with the stored lineup, so this changes the stored line and not a copy.
        cell.Info->is_new = NewMarks::IsNew(*cell.Info);
    }
    // An empty lineup has nothing new either, so its badge is marked as seen too.
    if (!IsSecret() && std::ranges::none_of(cells, &ShopPageData::IsNew)) {
        NewMarks::See(group->shop_get_tab_badge);
        ShowIconNewOnTab(false);
    }
    if (!IsSecret() && UserPrefs::IsTutorial()) {
        // Emptied after the badge check, since an empty list would have marked the badge as seen.
        cells.clear();
        ShowIconNewOnTab(false);
    }
    UpdateData(std::move(cells), PageIndex());
}

void ShopPaginaterBase::UpdateIconNewOnTab(ShopID shopId, bool isOpen) {
    const auto shops = Stored<ShopInfos>();
    const auto group = shops ? shops->FindGroup(int(shopId)) : nullptr;
    const bool isNew = NewMarks::RefreshTab(group ? &group->shop_get_tab_badge : nullptr, isOpen);
    ShowIconNewOnTab(isNew && !UserPrefs::IsTutorial());
}

std::shared_ptr<ShopObjectInfo> ShopPaginaterBase::FindLines() const {
    const auto shops = Stored<ShopInfos>();
    if (!shops) {
        return nullptr;
    }
    if (IsSecret()) {
        return shops->shop_get_shop_info ? shops->FindGroup(shops->shop_get_shop_info->id)
                                         : nullptr;
    }
    return shops->FindGroup(int(Kind() == ObjKind::GOODS ? ShopID::GOODS : ShopID::MATERIAL));
}

std::vector<ShopPageData> ShopPaginaterBase::SortInfoByPoss(const ShopObjectInfo& group) const {
    std::vector<ShopPageData> cells;
    for (const auto& line : group.shop_get_object_infos) {
        // The secret lineup mixes both kinds, so each list picks its own; an ordinary lineup is
        // taken as it is.
        if (line->is_condition_enable && (!IsSecret() || ObjKind(line->obj_kind) == Kind())) {
            const bool isOwned = IsOwned(*line);
            cells.push_back({line, !isOwned && NewMarks::IsNew(*line), isOwned});
        }
    }
    // False sorts before true, and a stable sort keeps the shop's order within each part: A owned,
    // B, C owned, D becomes B, D, A, C.
    std::ranges::stable_sort(cells, {}, &ShopPageData::IsOwner);
    return cells;
}

void ShopPaginaterBase::ShowIconNewOnTab(bool isShown) {
    if (m_IconNewOnTab) {
        m_IconNewOnTab->SetActive(isShown);
    }
}

bool GoodsShopPaginater::IsOwned(const ShopGetObjectInfo& line) const {
    // A holding record is enough; its amount is not looked at.
    return ItemManager::Instance()->GetItemData(ObjKind::GOODS, line.obj_id) != nullptr;
}

}  // namespace Ovlo

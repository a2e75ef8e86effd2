/*
 * Keeps the player's holdings as one shared list per kind and tells a kind's listeners after an
 * update to it. The update methods replace whole lists, set single amounts or add received ones;
 * the last two meet in the overload that takes one item. Held makes a missing list on demand,
 * whereas the readers look without making one and report an empty kind as null.
 */
#include "model/player/ItemManager.h"

#include <algorithm>

#include "foundation/DataStore.h"
#include "model/player/UserPrefs.h"

namespace Ovlo {

void ItemManager::Initialize() {
    Store(data);
    ForEachEnumerator<ObjKind>([this](std::string_view, ObjKind kind) {
        if (kind != ObjKind::MAX) {
            Held(kind);
        }
    });
}

void ItemManager::UpdateUserInfo(std::shared_ptr<UserInfo> userInfo, const ItemList& items) {
    if (!userInfo) {
        return;
    }
    data->m_UserInfo = userInfo;
    if (const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance()) {
        player->LearnCryptId(userInfo->crypted_user_id);
    }
    const auto gold = [](HanamaruGoldID id, int amount) {
        return std::make_shared<Item>(ObjKind::HANAMARU_GOLD, int(id), amount);
    };
    const auto coin =
        std::make_shared<Item>(ObjKind::HANAMARU, int(HanamaruID::ID), userInfo->coin);
    UpdateItemData(ObjKind::HANAMARU_GOLD, {gold(HanamaruGoldID::Toll, userInfo->credit),
                                            gold(HanamaruGoldID::Free, userInfo->free_credit)});
    UpdateItemData(ObjKind::HANAMARU, {coin});
    // Comes last, so a currency that occurs in items replaces the amount from the user record.
    UpdateItemData(items);
}

void ItemManager::UpdateItemData(ObjKind kind, ItemList itemlist) {
    std::shared_ptr<ItemList>& held = Held(kind);
    // Empties the old list in place, so code that still holds it sees no outdated items. The new
    // items are in a separate vector and survive this.
    held->clear();
    held = std::make_shared<ItemList>(std::move(itemlist));
    Fire(kind);
}

void ItemManager::UpdateItemData(ItemList itemlist) {
    std::vector<ObjKind> kinds;
    for (const auto& item : itemlist) {
        const ObjKind kind = item->m_Kind();
        // A kind is cleared at its first item only: goods, material, goods clears the goods once
        // and keeps both new ones. Kinds that do not occur stay as they are.
        if (std::ranges::find(kinds, kind) == kinds.end()) {
            kinds.push_back(kind);
            Held(kind)->clear();
        }
        Held(kind)->push_back(item);
    }
    // Listeners run once per kind, and only when all the lists are filled.
    for (const ObjKind kind : kinds) {
        Fire(kind);
    }
}

void ItemManager::UpdateItemData(ObjKind kind, int id, int value) {
    UpdateItemData(std::make_shared<Item>(kind, id, value));
}

void ItemManager::UpdateItemData(const std::shared_ptr<Item>& item) {
    if (!item) {
        return;
    }
    if (const auto held = GetItemData(item->m_Kind(), item->obj_id)) {
        // Changes the held object itself, so whoever shares it sees the new amount.
        held->obj_value = item->obj_value;
    } else {
        Held(item->m_Kind())->push_back(item);
    }
    Fire(item->m_Kind());
}

void ItemManager::UpdateItemDataByDiff(const ItemList& items) {
    for (const auto& item : items) {
        if (item->m_Kind() != ObjKind::AREA) {
            UpdateItemData(item);
        }
    }
}

void ItemManager::UpdateItemSum(const ItemList& items) {
    for (const auto& item : items) {
        // With 30 held and 5 received, the item becomes 35 and is then stored as the new total.
        // Passing the same items again would add to that total.
        item->obj_value = SaturatedSum(item->obj_value, HeldAmount(item->m_Kind(), item->obj_id));
        UpdateItemData(item);
    }
}

std::shared_ptr<ItemList> ItemManager::GetItemData(ObjKind kind) const {
    const auto found = data->m_UserItemData.find(kind);
    return found == data->m_UserItemData.end() || found->second->empty() ? nullptr : found->second;
}

std::shared_ptr<Item> ItemManager::GetItemData(ObjKind kind, int id) const {
    const auto list = GetItemData(kind);
    if (!list) {
        return nullptr;
    }
    const auto found = std::ranges::find(*list, id, &Item::obj_id);
    return found == list->end() ? nullptr : *found;
}

int ItemManager::HeldAmount(ObjKind kind, int id) const {
    const auto item = GetItemData(kind, id);
    return item ? item->obj_value : 0;
}

Subscription ItemManager::SetCallBack(ObjKind kind, Subscriber* owner,
                                      std::function<void()> callback) {
    return m_UpdateCallback[kind].Subscribe(owner, std::move(callback));
}

void ItemManager::DeleteAllCallBack() {
    m_UpdateCallback.clear();
}

std::shared_ptr<ItemList>& ItemManager::Held(ObjKind kind) {
    std::shared_ptr<ItemList>& list = data->m_UserItemData[kind];
    if (!list) {
        list = std::make_shared<ItemList>();
    }
    return list;
}

}  // namespace Ovlo

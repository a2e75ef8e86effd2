#pragma once

#include <functional>
#include <map>

#include "foundation/Singleton.h"
#include "model/player/UserInfo.h"

namespace Ovlo {

/// Everything the player holds, by kind, as the server's answers have reported it. The lists hold
/// the very items that were handed in. Each change of a kind is told to that kind's listeners.
class ItemManager : public SingletonBase<ItemManager> {
public:
    /// Stores the user record, takes both currencies from it, and replaces the kinds in `items`.
    void UpdateUserInfo(std::shared_ptr<UserInfo> userInfo, const ItemList& items = {});

    /// Replaces one kind.
    void UpdateItemData(ObjKind kind, ItemList itemlist);
    /// Replaces every kind that occurs in the list.
    void UpdateItemData(ItemList itemlist);
    /// These two set the amount of one thing.
    void UpdateItemData(ObjKind kind, int id, int value);
    void UpdateItemData(const std::shared_ptr<Item>& item);

    /// Takes new totals. Unlocked areas are the field's business, and are left out.
    void UpdateItemDataByDiff(const ItemList& items);
    /// Adds received amounts. Afterwards the given items hold the new totals.
    void UpdateItemSum(const ItemList& items);

    /// The held list itself; null when nothing of the kind is held.
    std::shared_ptr<ItemList> GetItemData(ObjKind kind) const;
    /// Null when it has never been held.
    std::shared_ptr<Item> GetItemData(ObjKind kind, int id) const;
    int HeldAmount(ObjKind kind, int id) const;

    /// Listens to a kind until the owner is destroyed.
    Subscription SetCallBack(ObjKind kind, Subscriber* owner, std::function<void()> callback);
    void DeleteCallBack(Subscription callback) { callback.Dispose(); }
    void DeleteAllCallBack();

protected:
    void Initialize() override;

private:
    /// The place of a kind's list, which is made when there is none.
    std::shared_ptr<ItemList>& Held(ObjKind kind);
    void Fire(ObjKind kind) { m_UpdateCallback[kind].Invoke(); }

    std::shared_ptr<UserInfoData> data = std::make_shared<UserInfoData>();
    std::map<ObjKind, Event<>> m_UpdateCallback;
};

}  // namespace Ovlo

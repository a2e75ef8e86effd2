/*
 * Fills and empties a player's post box. Presents go in at the front with ids from a counter on
 * the player, so the list stays newest first and the shown ones are its head. Receiving moves a
 * present's object into the holdings and the present into a short history, unless it waits for a
 * video or finds no room.
 */
#include "service/rules/Post.h"

#include "service/rules/Holdings.h"

namespace Ovlo::Server {
namespace {

Present& Send(const Game& game, SenderKind fromKind, int fromId, const Gift& gift) {
    Present present;
    present.id = ++game.player.lastPresentId;
    present.title = gift.title;
    present.fromKind = fromKind;
    present.fromId = fromId;
    present.object = gift.object;
    present.sentAt = game.now;
    // A treasure keeps an expiry of 0, which `DropExpiredPresents` takes as none.
    if (gift.object.kind != Kind::Treasure) {
        present.expiresAt = EndOfDay(game.now + game.master.tuning.presentDays * DAY);
    }
    return *game.player.presents.insert(game.player.presents.begin(), present);
}

void AddTo(std::vector<Object>& objects, const Object& object) {
    for (Object& listed : objects) {
        if (listed.IsSameThing(object)) {
            listed.count += object.count;
            return;
        }
    }
    objects.push_back(object);
}

void Receive(const Game& game, int id, Delivery& delivery) {
    Player& player = game.player;
    const auto present = std::ranges::find(player.presents, id, &Present::id);
    // An unknown id and a present that still needs its video both leave the delivery as it was.
    if (present == player.presents.end() || present->NeedsVideo()) {
        return;
    }
    const Object object = present->object;
    // `Give` would cut the amount to the room left, so a present that fits only in part stays in
    // the box whole.
    if (!HasRoomFor(game, object)) {
        delivery.overflowed = true;
        return;
    }
    // Asked before `Give`, which adds the very entry that this looks for.
    if (object.kind == Kind::Material && !HasEverHeld(player, object)) {
        delivery.newMaterials.push_back(object.id);
    }
    if (object.kind == Kind::Treasure) {
        player.friends[object.id].isTreasureNew = true;
    }
    Give(game, object);
    AddTo(delivery.objects, object);

    present->receivedAt = game.now;
    player.received.insert(player.received.begin(), *present);
    // Erased only after the copy above, because the iterator is dead from here on.
    player.presents.erase(present);
    if (std::ssize(player.received) > game.master.tuning.presentsShown) {
        player.received.pop_back();
    }
}

}  // namespace

void SendFromStaff(const Game& game, StaffIcon icon, const Gift& gift) {
    Send(game, SenderKind::Staff, static_cast<int>(icon), gift);
}

void SendFromChara(const Game& game, int chara, const Gift& gift) {
    Send(game, SenderKind::Chara, chara, gift);
}

void SendVideoPresent(const Game& game) {
    const Tuning& tuning = game.master.tuning;
    Present& present = Send(game, SenderKind::Staff, static_cast<int>(StaffIcon::Video),
                            {tuning.videoTitle, tuning.videoGift.object});
    present.expiresAt = EndOfDay(game.now);
}

bool UnlockVideoPresent(const Game& game) {
    const auto locked = std::ranges::find_if(game.player.presents, &Present::NeedsVideo);
    if (locked == game.player.presents.end()) {
        return false;
    }
    // Erased before sending, which inserts into the same vector and would invalidate the iterator.
    game.player.presents.erase(locked);
    SendFromStaff(game, StaffIcon::Gift, game.master.tuning.videoGift);
    return true;
}

void DropExpiredPresents(const Game& game) {
    std::erase_if(game.player.presents, [&](const Present& present) {
        return present.expiresAt != 0 && present.expiresAt < game.now;
    });
}

std::span<const Present> ShownPresents(const Game& game) {
    const std::span<const Present> all = game.player.presents;
    return all.first(std::min<std::size_t>(all.size(), game.master.tuning.presentsShown));
}

Delivery ReceivePresent(const Game& game, int id) {
    Delivery delivery;
    Receive(game, id, delivery);
    return delivery;
}

Delivery ReceiveShownPresents(const Game& game) {
    // The ids are copied because the span looks into the vector that `Receive` erases from. It
    // also fixes the batch: older presents that move up wait for the next call.
    std::vector<int> ids;
    for (const Present& present : ShownPresents(game)) {
        ids.push_back(present.id);
    }
    Delivery delivery;
    for (const int id : ids) {
        Receive(game, id, delivery);
    }
    return delivery;
}

}  // namespace Ovlo::Server

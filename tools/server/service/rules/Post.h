#pragma once

#include <span>
#include <vector>

#include "service/rules/Game.h"

namespace Ovlo::Server {

void SendFromStaff(const Game& game, StaffIcon icon, const Gift& gift);
void SendFromChara(const Game& game, int chara, const Gift& gift);

/// Sends the present that a video unlocks. It lasts until midnight.
void SendVideoPresent(const Game& game);
/// Turns it into an ordinary present. False if there is none.
bool UnlockVideoPresent(const Game& game);

void DropExpiredPresents(const Game& game);

/// The newest presents. Older ones move up as these are received.
std::span<const Present> ShownPresents(const Game& game);

/// What receiving presents has brought the player.
struct Delivery {
    /// The amounts received, one entry for each thing.
    std::vector<Object> objects;
    std::vector<int> newMaterials;
    /// Something stayed in the box because the player cannot hold more of it.
    bool overflowed = false;
};

Delivery ReceivePresent(const Game& game, int id);
Delivery ReceiveShownPresents(const Game& game);

}  // namespace Ovlo::Server

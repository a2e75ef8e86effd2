#pragma once

#include "service/rules/Game.h"

namespace Ovlo::Server {

/// One cycle of the dish: each free slot of its field that has goods may get a visitor.
void DrawVisitors(const Game& game, Table& table);

void Arrive(const Game& game, Slot& slot, const Character& chara, Random random);
/// Ends a visit that has run its time, with whatever presents it brings.
void Depart(const Game& game, Slot& slot);
/// Ends the slot's visit, if any, early and without a present.
void SendHome(Slot& slot);

/// Records that an answer is about to show the player the field.
void MarkVisitorsShown(Player& player);

/// A tap on a visitor: the answer, if the visitor asked a question, and whether a video was
/// watched for a bigger bonus.
struct Touch {
    int chara = 0;
    int question = 0;
    int choice = 0;
    bool withVideo = false;
};

/// Pays for a tap and returns the visit as it stands afterwards.
const Visit& TouchVisitor(const Game& game, Slot& slot, const Touch& touch);

}  // namespace Ovlo::Server

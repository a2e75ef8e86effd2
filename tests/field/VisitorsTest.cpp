/*
 * Checks that a visitor given several groups of actions plays its idle animation from the last
 * group stored.
 */
#include "field/visitors/CharaControl.h"
#include "foundation/DataStore.h"
#include "model/master/MasterData.h"
#include "support/EngineTest.h"

namespace Ovlo {

namespace {

using Visitors = EngineTest;

TEST_F(Visitors, OfSeveralGroupsOfActionsTheLastCounts) {
    constexpr int APRON = 1001;
    const auto group = [](int actionId) {
        return CharacterActionList({APRON, actionId, 1, 0, 0, ""});
    };
    Store(std::make_shared<CharacterActionMasterDataList>(
        std::vector{group(101), group(102), group(103)}));
    // State names join the character and the action padded to four digits, so action 103 of 1001
    // needs `Ani_1001_0103`. States for the other two groups exist too, so a wrong choice would
    // show.
    const Ref<CharaControl> chara = Build(R"yaml(
        components: [CharaControl]
        Animator:
          states: {Ani_1001_0101: {length: 1}, Ani_1001_0102: {length: 1}, Ani_1001_0103: {length: 1}})yaml")
                                        ->GetComponent<CharaControl>();
    chara->InitOnUI(APRON);
    chara->PlayIdel();
    EXPECT_EQ(chara->GetComponent<Animator>()->CurrentState().name, "Ani_1001_0103");
}

}  // namespace

}  // namespace Ovlo

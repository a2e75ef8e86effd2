#pragma once

#include <memory>

#include "foundation/DateTime.h"
#include "foundation/Delegates.h"
#include "model/field/FieldData.h"

namespace Ovlo {

struct IntaractiveResponseData;

/// The taps of one slot's visitor. The server says what the next tap gives; this counts the cool
/// time down, raises that state when it is over, and reports the tap.
class Interactive : public std::enable_shared_from_this<Interactive> {
public:
    explicit Interactive(ParameterDel<CharaState> onUpdateStateEvent)
        : OnUpdateStateEvent(std::move(onUpdateStateEvent)) {}

    void Init(std::shared_ptr<FieldAreaInfo> info);
    /// Reads the slot from the stored field again, and starts over from `Normal`.
    void UpdateInfo();
    void UpdateInfo(int goodsID) { m_AreaInfo->goods_id = goodsID; }
    /// Once a frame.
    void Update();
    bool CheckCoolTime() const;

    /// What the next tap will give, with what the goods add to coins.
    Item CalulateInteractiveBonus();
    int QuestID() const { return m_AreaInfo->next_touch_question_id; }

    // Each calls back when it is answered, before the answer is applied.
    void OnConnect_Intaractive(NoParameterDel callback) { OnConnect_Question(0, 0, callback); }
    void OnConnect_Question(int questId, int answerId, NoParameterDel callback);
    void OnConnect_IntaractiveWithAds(NoParameterDel callback);

private:
    void FollowStore();
    void CulcuReleaseTime(bool readsMaster);
    void ComSuccese(const IntaractiveResponseData& e);

    ParameterDel<CharaState> OnUpdateStateEvent;
    /// The stored field's own entry, as far as it has one.
    std::shared_ptr<FieldAreaInfo> m_AreaInfo = std::make_shared<FieldAreaInfo>();
    CharaState m_State = CharaState::Normal;
    float m_CoolTimeMin = 0;
    DateTime m_CoolTime_ReleaseTime;
};

}  // namespace Ovlo

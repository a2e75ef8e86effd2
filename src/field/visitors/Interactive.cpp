/*
 * Drives one visitor through a cycle: cool-down, raised state, request, answer, and cool-down
 * again. Init derives the release time from the last touch, Update raises the slot's next state
 * once that time has passed, and ComSuccese writes the server's answer into the area record and
 * returns to Normal. The area record is shared with the stored field, so FollowStore picks up the
 * current entry before anything is written to it.
 */
#include "field/visitors/Interactive.h"

#include "field/FieldRequests.h"
#include "field/spaces/SpaceData.h"
#include "foundation/DateUtils.h"
#include "model/master/MasterData.h"
#include "model/player/ItemManager.h"
#include "server/endpoints/FieldEndpoints.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

void Interactive::Init(std::shared_ptr<FieldAreaInfo> info) {
    m_AreaInfo = std::move(info);
    m_State = CharaState::Normal;
    CulcuReleaseTime(true);
}

void Interactive::UpdateInfo() {
    FollowStore();
    Init(m_AreaInfo);
}

void Interactive::FollowStore() {
    // Taking over the stored pointer makes later writes reach the record that other holders see.
    // With no stored entry the present record stays in use.
    if (const auto stored = StoredArea(m_AreaInfo->FieldID(), m_AreaInfo->area_id)) {
        m_AreaInfo = stored;
    }
}

void Interactive::CulcuReleaseTime(bool readsMaster) {
    if (readsMaster) {
        const auto row = FindMaster<CharacterInfoMasterDataList>(m_AreaInfo->chara_id);
        // Without a master row the former cool time and release time both stay as they were.
        if (!row) {
            return;
        }
        m_CoolTimeMin = float(row->touch_cool_time);
    }
    const std::string& touched = m_AreaInfo->touch_date;
    // A touch at 10:00:00 with a cool time of 30 gives 10:30:00. An empty touch date makes the
    // current time the release time, so no cool-down is added.
    m_CoolTime_ReleaseTime =
        touched.empty() ? DateUtils::GetCurrentTime()
                        : DateUtils::GetDateTimeFromString(touched).AddMinutes(m_CoolTimeMin);
}

bool Interactive::CheckCoolTime() const {
    return DateUtils::IsCurrentPastTime(m_CoolTime_ReleaseTime);
}

void Interactive::Update() {
    // Raising a state leaves Normal, so the event comes once per cycle, until Init or ComSuccese
    // sets Normal again.
    if (m_State != CharaState::Normal || m_AreaInfo->CharaInfoKey() == 0 || !CheckCoolTime()) {
        return;
    }
    if (const CharaState next = m_AreaInfo->NextState(); next != CharaState::None) {
        OnUpdateStateEvent(next);
        m_State = next;
    }
}

Item Interactive::CalulateInteractiveBonus() {
    // Only the next-touch fields are copied and the held record is kept, so a goods_id set on it
    // through UpdateInfo(int) is not lost here.
    if (const auto stored = StoredArea(m_AreaInfo->FieldID(), m_AreaInfo->area_id)) {
        m_AreaInfo->next_touch_question_id = stored->next_touch_question_id;
        m_AreaInfo->next_touch_obj_kind = stored->next_touch_obj_kind;
        m_AreaInfo->next_touch_obj_id = stored->next_touch_obj_id;
        m_AreaInfo->next_touch_obj_value = stored->next_touch_obj_value;
    }
    Item bonus = m_AreaInfo->Next_touch_bonus();
    const auto goods = FindMaster<GoodsMasterDataList>(m_AreaInfo->goods_id);
    // The addition goes to plain HANAMARU alone, not to the gold kind: 10 with goods that add 5
    // gives 15. It changes the local item, so repeated calls don't add it twice.
    if (goods && bonus.m_Kind() == ObjKind::HANAMARU) {
        bonus.obj_value = SaturatedSum(bonus.obj_value, goods->touch_object_add_value);
    }
    return bonus;
}

void Interactive::OnConnect_Question(int questId, int answerId, NoParameterDel callback) {
    // The weak pointer lets this object go while the request is under way; the callback is then
    // not run either. It also requires that a shared_ptr owns the object, otherwise lock() yields
    // null and the answer is dropped.
    SendRequest(std::make_shared<ApiIntaractive>(*m_AreaInfo, questId, answerId),
                [weak = weak_from_this(), callback](const auto& e) {
                    if (const auto self = weak.lock()) {
                        callback();
                        self->ComSuccese(e);
                    }
                });
}

void Interactive::OnConnect_IntaractiveWithAds(NoParameterDel callback) {
    SendRequest(std::make_shared<ApiIntaractiveWithAds>(*m_AreaInfo),
                [weak = weak_from_this(), callback](const auto& e) {
                    // The ad information belongs to the whole field, so it is stored even when
                    // this visitor is gone.
                    if (const auto field = Stored<FieldData>(); field && e.ad_touch_update) {
                        field->FieldAdsInfo = e.ad_get_touch_info;
                    }
                    if (const auto self = weak.lock()) {
                        callback();
                        self->ComSuccese(e);
                    }
                });
}

void Interactive::ComSuccese(const IntaractiveResponseData& e) {
    FollowStore();
    const InteractiveData& touch = e.touch_bonus;
    m_AreaInfo->touch_date = touch.touch_date;
    m_AreaInfo->touch_count = touch.touch_count;
    m_AreaInfo->next_touch_action = touch.next_touch_action;
    m_AreaInfo->next_touch_question_id = touch.next_touch_question_id;
    m_AreaInfo->next_touch_obj_kind = touch.next_touch_obj_kind;
    m_AreaInfo->next_touch_obj_id = touch.next_touch_obj_id;
    m_AreaInfo->next_touch_obj_value = touch.next_touch_obj_value;
    ItemManager::Instance()->UpdateUserInfo(e.user_get_info);

    m_State = CharaState::Normal;
    OnUpdateStateEvent(m_State);
    BaseUIManager::Instance()->ForbidAllPlayerUIInput(false);
    // This must follow the new touch_date, from which the release time is counted. The cool time
    // in minutes is kept from the last master read.
    CulcuReleaseTime(false);
}

}  // namespace Ovlo

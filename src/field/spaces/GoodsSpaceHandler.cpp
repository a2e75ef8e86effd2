/*
 * Runs one goods slot: the goods on it, the visitor who sits there and the purchase that opens it.
 * The visitor's id, its state and the hidden-button mode live in the record, and subscriptions
 * carry their changes to the scene. The visitor hangs on the goods' object and is given its
 * animator, so it has to be moved whenever the goods are replaced. A tap on the visitor leads, by
 * its state, to a close-up window or to an animation. Callbacks that can outlast the slot hold a
 * Ref to it and do nothing once it is gone.
 */
#include "field/spaces/GoodsSpaceHandler.h"

#include "collection/closeup/CharaUpMessageWindow.h"
#include "collection/closeup/CharaUpQuestionWindow.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Strings.h"
#include "field/FieldManager.h"
#include "field/FieldRequests.h"
#include "field/FieldUIManager.h"
#include "field/effects/FieldEffects.h"
#include "foundation/Helper.h"
#include "model/master/MasterData.h"
#include "model/player/PurchaseDataManager.h"
#include "server/endpoints/ShopEndpoints.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<GoodsSpaceHandler> registered;

namespace {

constexpr const char* CHARA_PARENT_NAME = "Chara";
constexpr const char* TEXT_ASK_EXTENSION =
    "モヤモヤを吹き飛ばしますか？\n\n金はなまる <color=red>{0}個</color> で\nおにわが広くなります";
constexpr const char* TEXT_EXTENSION_GOODS = "ざっかを置くスペースができました";

// Passed as the completion of the visitor's requests, to lift the ban on input that is set just
// before they are sent.
void AllowInput() {
    FieldUIManager::Instance()->ForbidAllPlayerUIInput(false);
}

}  // namespace

const char* GoodsSpaceHandler::FIELD_OBJ_PATH() const {
    return AssetBundlePathHandler::GOODS_PREFAB_BUNDLE_NAME;
}

const char* GoodsSpaceHandler::TAP_SPACE_PATH() const {
    return AssetBundlePathHandler::TAP_SPACE_GOODS_PREFAB_BUNDLE_NAME;
}

void GoodsSpaceHandler::Init(const std::shared_ptr<FieldAreaInfo>& data,
                             std::shared_ptr<ShopGetObjectInfo> info) {
    // Created before the base Init, because handlers that use it may run from there. Its own Init
    // comes last, when the record that its callback writes to exists.
    m_Interactive =
        std::make_shared<Interactive>([this](CharaState state) { Data().UpdateCharaState(state); });
    SpaceHandlerBase::Init(std::make_unique<GoodsSpaceData>(*data, std::move(info)));
    m_Interactive->Init(data);
}

void GoodsSpaceHandler::CreateFieldObj() {
    SpaceHandlerBase::CreateFieldObj();
    m_TapSpace = Helper::GetComponent<GoodsTapSpace>(m_SpaceObj);
    if (m_TapSpace) {
        m_TapSpace->Init(
            Data().IsLock().Get(), [this](int goodsID) { OnGoodsTapEvent(goodsID); },
            [this] { ExtensionField(); });
    }
    // The visitor comes before the goods are initialised, since they are told whether someone is
    // sitting on them.
    CreateCharacter(Data().CharaID().Get(), Data().CharaState().Get());
    if (Goods()) {
        Goods()->Init(bool(m_Character));
    }
}

void GoodsSpaceHandler::SettingData() {
    SpaceHandlerBase::SettingData();
    // These report changes only; the values at the start are applied by CreateFieldObj.
    Data().CharaID().SubscribeToChanges(this, [this](int id) { ChangeChara(id); });
    Data().CharaState().SubscribeToChanges(this,
                                           [this](CharaState state) { ChangeCharaState(state); });
    Data().IsHideBtn().SubscribeToChanges(this, [this](bool isHide) { ChangeModeHideBtn(isHide); });
}

void GoodsSpaceHandler::UpdateData(const FieldAreaInfo& info) {
    // The goods go first, so that a new visitor is created with the new goods' row and seat. A
    // change of visitor refreshes the interactive in ChangeChara; the steps at the end serve a
    // visitor who stays.
    UpdateFieldObj(info.goods_id);
    if (Data().CharaID().Get() != info.chara_id) {
        return UpdateChara(info.chara_id);
    }
    Data().UpdateCharaState(CharaState::Normal);
    m_Interactive->UpdateInfo();
}

void GoodsSpaceHandler::SetActiveSpace(bool isActive) {
    SpaceHandlerBase::SetActiveSpace(isActive);
    TapSpaceStop();
}

void GoodsSpaceHandler::TapSpaceStop() {
    if (m_TapSpace) {
        m_TapSpace->StopTap();
    }
}

void GoodsSpaceHandler::SetActiveFieldObj(bool isActive) {
    SpaceHandlerBase::SetActiveFieldObj(isActive);
    if (Goods()) {
        // Goods idle by themselves only while no visitor uses them.
        Goods()->PlayIdel(!m_Character);
    }
    // Only showing is passed on to the visitor; hiding the goods leaves it as it is here.
    if (isActive) {
        SetActiveChara(true);
    }
}

// The goods.

Ref<TapGoodsEvent> GoodsSpaceHandler::Goods() const {
    // Looked up on each call, because the object changes with the goods. The result can be empty,
    // so callers test it.
    return Helper::GetComponent<TapGoodsEvent>(m_FieldObj);
}

GoodsMasterData GoodsSpaceHandler::GoodsRow() const {
    const auto row = FindMaster<GoodsMasterDataList>(ObjID());
    // An id without a row gives a default row, so the visitor's code needs no case for missing
    // goods.
    return row ? *row : GoodsMasterData();
}

Ref<GameObject> GoodsSpaceHandler::Seat() const {
    const Ref<GameObject> seat = Helper::FindChild(m_FieldObj, CHARA_PARENT_NAME);
    // Goods without a child of that name seat the visitor on the slot's own object.
    return seat ? seat : Ref(&Owner());
}

void GoodsSpaceHandler::ChangeFieldObj(int objID) {
    // The base goes first, so that the goods, seat and animator looked up below are the new ones.
    SpaceHandlerBase::ChangeFieldObj(objID);
    if (Goods()) {
        Goods()->Init(bool(m_Character));
    }
    if (m_Character) {
        // The old goods last until the end of the frame, so the visitor gets off in time.
        m_Character->Owner().SetParent(Seat());
        m_Character->OnChangeGoods(GoodsRow(), Helper::GetComponent<Animator>(m_FieldObj));
        m_Interactive->UpdateInfo(objID);
    }
    if (m_TapSpace && objID != 0) {
        m_TapSpace->EffectOn();
    }
}

void GoodsSpaceHandler::SetChangeGoodsEvent(int goodsID, bool isActive) {
    // While goods are being chosen, the visitor is hidden and the goods stop idling.
    SetActiveChara(false);
    if (Goods()) {
        Goods()->PlayIdel(false);
    }
    // Called on the base by name, because this class's override would also stop the tap area.
    SpaceHandlerBase::SetActiveSpace(true);
    if (m_TapSpace) {
        m_TapSpace->SetActiveTapEvent(goodsID, isActive);
    }
}

void GoodsSpaceHandler::OnGoodsTapEvent(int goodsID) {
    const NoParameterDel settle = [self = Ref(this), goodsID] {
        if (self) {
            self->ChangeGoodsEvent(self, goodsID);
        }
    };
    // Goods that already stand here need no request, so the tap is settled at once; otherwise
    // settling is left to the request.
    if (ObjID() == goodsID) {
        return settle();
    }
    FieldManager::Instance()->Connect_SetGoods(Data().Type, AreaID(), goodsID, settle);
}

// The visitor.

void GoodsSpaceHandler::CreateCharacter(int charaId, CharaState state) {
    // Id 0 means no visitor, and the record's state is cleared to match.
    if (charaId == 0) {
        return Data().UpdateCharaState(CharaState::None);
    }
    m_Character = CharaControl::Create(charaId, Seat());
    if (m_Character) {
        m_Character->InitOnField(
            {charaId, state, GoodsRow()}, Helper::GetComponent<Animator>(m_FieldObj),
            [this] { OnTapCharacter(); },
            [this](NoParameterDel done) { m_Interactive->OnConnect_Intaractive(done); });
    }
}

void GoodsSpaceHandler::ChangeChara(int id) {
    // The member is emptied before the old visitor is destroyed, so whatever runs from here on no
    // longer sees it.
    if (const Ref<CharaControl> leaving = std::exchange(m_Character, nullptr)) {
        leaving->Owner().Destroy();
    }
    if (id != 0) {
        CreateCharacter(id, CharaState::Normal);
        // Set after the visitor exists, so that a change from an earlier state, such as Question,
        // reaches the new one.
        Data().UpdateCharaState(CharaState::Normal);
    }
    if (Goods()) {
        // The goods take taps only while no visitor is there.
        Goods()->SetActiveTapEvent(!m_Character);
    }
    m_Interactive->UpdateInfo();
}

void GoodsSpaceHandler::ChangeCharaState(CharaState state) {
    // In hidden-button mode a new state stays in the record alone, and ChangeModeHideBtn applies
    // it later. That mode is what passes None to the visitor, so a None from the record is sent as
    // Normal.
    if (m_Character && !Data().IsHideBtn().Get()) {
        m_Character->OnChangeState(state == CharaState::None ? CharaState::Normal : state);
    }
}

void GoodsSpaceHandler::ChangeModeHideBtn(bool isHide) {
    if (!m_Character) {
        return;
    }
    if (isHide) {
        m_Character->SetActiveSerif(false);
    }
    // Leaving the mode reads the state afresh. If it went from Normal to Message in the meantime,
    // the visitor learns of it here.
    m_Character->OnChangeState(isHide ? CharaState::None : Data().CharaState().Get());
}

void GoodsSpaceHandler::SetActiveChara(bool isActive) {
    if (!m_Character) {
        return;
    }
    m_Character->SetActive(isActive);
    if (isActive) {
        m_Character->PlayIdel();
    }
}

void GoodsSpaceHandler::OnTapCharacter() {
    SoundManager::Instance()->PlaySE(SE::SE_CHARA_TOUCH);
    switch (Data().CharaState().Get()) {
    case CharaState::Message:
        return OnTapToCharaUpMessage();
    case CharaState::Question:
        return OnTapToCharaUpQuestion();
    case CharaState::GetCoin:
        // Only this state hands the bonus to the tap animation.
        return m_Character->PlayTapAnimation(true, m_Interactive->CalulateInteractiveBonus());
    default:
        return m_Character->PlayTapAnimation(false);
    }
}

void GoodsSpaceHandler::OnTapToCharaUpMessage() {
    const auto onClose = [self = Ref(this)](bool hasWatchedVideo) {
        if (!self) {
            return;
        }
        // Input is forbidden before the request goes out. In the other order, a request that
        // completed at once would leave input forbidden.
        FieldUIManager::Instance()->ForbidAllPlayerUIInput(true);
        if (hasWatchedVideo) {
            self->m_Interactive->OnConnect_IntaractiveWithAds(&AllowInput);
        } else {
            self->m_Interactive->OnConnect_Intaractive(&AllowInput);
        }
    };
    // Without stored field data the window's last argument is false.
    const auto field = Stored<FieldData>();
    OpenCloseUp(CharaUpMessageWindow::TYPE_NAME,
                std::make_shared<CharaUpMessageWindowPara>(
                    Data().CharaID().Get(), m_Interactive->CalulateInteractiveBonus(), onClose,
                    field && field->FieldAdsInfo));
}

void GoodsSpaceHandler::OnTapToCharaUpQuestion() {
    // Bonus and question are read once, so the answer is sent for the question that was shown,
    // even if the interactive has moved on since.
    const Item bonus = m_Interactive->CalulateInteractiveBonus();
    const int questID = m_Interactive->QuestID();
    const auto onClose = [self = Ref(this), questID](int answer) {
        if (self) {
            FieldUIManager::Instance()->ForbidAllPlayerUIInput(true);
            self->m_Interactive->OnConnect_Question(questID, answer, &AllowInput);
        }
    };
    OpenCloseUp(CharaUpQuestionWindow::TYPE_NAME,
                std::make_shared<CharaUpQuestionWindowPara>(Data().CharaID().Get(), questID, bonus,
                                                            onClose));
}

void GoodsSpaceHandler::OpenCloseUp(std::string_view window,
                                    std::shared_ptr<WindowParameter> para) {
    // The field is switched off only when the window has fully opened, so it stays in view during
    // the opening animation. The visitor may have left by then, hence the test.
    para->OnOpenAniEnd = [visitor = m_Character] {
        if (visitor) {
            visitor->SetActiveSerif(false);
        }
        FieldManager::Instance()->SetActiveField(false, true);
    };
    para->OnClose = [] {
        FieldUIManager::Instance()->AllShow(true);
        FieldManager::Instance()->SetActiveField(true, false);
    };
    m_Character->PlayTapToUI();
    FieldUIManager::Instance()->AllShow(false);
    // If the window does not open, its closing step is run by hand; otherwise the UI hidden just
    // above would stay hidden.
    if (!FieldUIManager::Instance()->Open(window, para)) {
        para->OnClose();
    }
}

// Buying the slot.

void GoodsSpaceHandler::ExtensionField() {
    // Done first, so that the early return below also leaves the player able to act.
    AllowInput();
    if (!Data().IsLock().Get() || !Data().AreaItem) {
        return;
    }
    const int price = Data().AreaItem->purchase_value;
    FieldUIManager::Instance()->Ask(Format(TEXT_ASK_EXTENSION, price), [self = Ref(this), price] {
        // The balance is read in the answer's callback, against the price that was shown. At a
        // price of 30, a balance of 30 is enough and 29 sends nothing.
        if (self &&
            PurchaseDataManager::Instance()->FindGoldHanamaru(HanamaruGoldID::All) >= price) {
            self->Connect_ExtensionField();
        }
    });
}

void GoodsSpaceHandler::Connect_ExtensionField() {
    // The order is for a single unit of the slot's area item.
    const std::vector<PurchaseItemList> order{{Data().AreaItem->id, 1}};
    SendRequest(std::make_shared<ApiShopPurchase>(ApiShopId::AREA, order),
                [self = Ref(this)](const auto& e) {
                    if (self) {
                        self->OnAreaBought(e.shop_purchase_item.add_object);
                    }
                });
}

void GoodsSpaceHandler::OnAreaBought(const ItemList& added) {
    // Kind and id must both match, since an object of another kind could carry the same id as this
    // slot.
    const bool isThisSlot = std::ranges::any_of(added, [&](const auto& item) {
        return item->m_Kind() == ObjKind::AREA && item->obj_id == AreaID();
    });
    if (const auto area = StoredArea(Data().Type, AreaID()); area && isThisSlot) {
        // The stored area is marked open before the unlocking, so that code reading it from there
        // finds the new state.
        area->is_open = true;
        UnLock();
    }
}

void GoodsSpaceHandler::ChangeSpaceUnLock(bool isLock) {
    if (isLock) {
        return;
    }
    if (m_TapSpace) {
        m_TapSpace->UnlockSpace();
    }
    const auto para =
        std::make_shared<ShowEffecWindowPara>(std::make_shared<ExtensionEffectPara>());
    // The steps follow one another: the effect plays, its window closes, the message is shown, and
    // then the dish space is unlocked. Only the type is copied into the callbacks, so the chain
    // does not depend on this handler still being there.
    para->OnCloseAniEnd = [type = Data().Type] {
        FieldUIManager::Instance()->Tell(
            TEXT_EXTENSION_GOODS, [type] { FieldManager::Instance()->UnlockDishSpace(type); });
    };
    FieldUIManager::Instance()->Open<ShowEffectWindow>(para);
}

}  // namespace Ovlo

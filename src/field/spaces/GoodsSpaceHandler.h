#pragma once

#include "field/spaces/SpaceHandlerBase.h"
#include "field/spaces/TapSpaces.h"
#include "field/visitors/CharaControl.h"
#include "field/visitors/Interactive.h"
#include "ui/WindowParameter.h"

namespace Ovlo {

/// One goods slot: its mist while it is locked, its goods, and the visitor who uses them. From here
/// the player places goods, taps the visitor, and buys the slot.
class GoodsSpaceHandler : public SpaceHandlerBase {
public:
    /// Raised with the goods' id when a placement on this slot is settled.
    ParametersDel<Ref<GoodsSpaceHandler>, int> ChangeGoodsEvent;

    /// `info` is the shop line that sells the slot; it may be null.
    void Init(const std::shared_ptr<FieldAreaInfo>& data, std::shared_ptr<ShopGetObjectInfo> info);
    int AreaID() const { return Data().Num; }
    void UpdateData(const FieldAreaInfo& info);
    void UpdateChara(int id) { Data().UpdateChara(id); }
    void UpdateModeHideBtn(bool isHideBtn) { Data().UpdateIsHideBtn(isHideBtn); }
    /// Enters placement mode; `isActive` is whether those goods may go here.
    void SetChangeGoodsEvent(int goodsID, bool isActive);
    void TapSpaceStop();
    void SetActiveChara(bool isActive);

    void Update_Space() override { m_Interactive->Update(); }
    void SetActiveSpace(bool isActive) override;
    void SetActiveFieldObj(bool isActive) override;

protected:
    const char* FIELD_OBJ_PATH() const override;
    const char* TAP_SPACE_PATH() const override;
    void SettingData() override;
    void CreateFieldObj() override;
    void ChangeFieldObj(int objID) override;
    void ChangeSpaceUnLock(bool isLock) override;

private:
    GoodsSpaceData& Data() const { return static_cast<GoodsSpaceData&>(*m_Data); }
    Ref<TapGoodsEvent> Goods() const;
    GoodsMasterData GoodsRow() const;
    Ref<GameObject> Seat() const;
    void OnGoodsTapEvent(int goodsID);

    void CreateCharacter(int charaId, CharaState state);
    void ChangeChara(int id);
    void ChangeCharaState(CharaState state);
    void ChangeModeHideBtn(bool isHide);
    void OnTapCharacter();
    void OnTapToCharaUpMessage();
    void OnTapToCharaUpQuestion();
    void OpenCloseUp(std::string_view window, std::shared_ptr<WindowParameter> para);

    void ExtensionField();
    void Connect_ExtensionField();
    void OnAreaBought(const ItemList& added);

    Ref<GoodsTapSpace> m_TapSpace;
    Ref<CharaControl> m_Character;
    std::shared_ptr<Interactive> m_Interactive;

    OVLO_DESCRIBE(GoodsSpaceHandler, (Component))
};

}  // namespace Ovlo

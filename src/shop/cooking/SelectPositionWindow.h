#pragma once

#include "model/field/FieldData.h"
#include "ui/WindowBase.h"

namespace Ovlo {

struct SelectPositionWindowPara : WindowParameter {
    SelectPositionWindowPara() = default;
    SelectPositionWindowPara(ShopGetRecipeInfo shopItem, ShopLines shortageMaterial)
        : m_ShopItem(std::move(shopItem)), m_ShortageMaterial(std::move(shortageMaterial)) {}

    ShopGetRecipeInfo m_ShopItem;
    /// What is to be bought on the way.
    ShopLines m_ShortageMaterial;
};

/// The two tables. The chosen one is in full colour, with the owl beside it.
class SelectPositionWindowView : public WindowViewBase {
public:
    void OnOpenBeforAni(WindowParameter& p) override;
    void ChangeSelectPosition(FieldType selectPos);

private:
    Ref<Image> m_IndoorImage;
    Ref<Image> m_OutdoorImage;
    Ref<GameObject> m_WrennetObjIn;
    Ref<GameObject> m_WrennetObjOut;

    OVLO_DESCRIBE(SelectPositionWindowView, (WindowViewBase), m_IndoorImage, m_OutdoorImage,
                  m_WrennetObjIn, m_WrennetObjOut)
};

/// Asks which table a dish is for, and then cooks it.
class SelectPositionWindow : public Window<SelectPositionWindowView, SelectPositionWindowPara> {
protected:
    void SettingModel() override;
    void OnCloseBeforeAni() override;

private:
    void OnLeftArrow() { m_SelectPositon.Set(FieldType::Indoor); }
    void OnRightArrow() { m_SelectPositon.Set(FieldType::Outdoor); }
    void OnMake();

    ReactiveProperty<FieldType> m_SelectPositon = FieldType::Indoor;

    OVLO_DESCRIBE(SelectPositionWindow, (WindowBase), OnLeftArrow, OnRightArrow, OnMake)
};

}  // namespace Ovlo

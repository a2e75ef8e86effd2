#pragma once

#include "engine/widgets/Label.h"
#include "model/player/Item.h"

namespace Ovlo {

/// The icon and the name of anything that can be held.
class IconAndNameView : public Component {
public:
    static constexpr const char* DefaultFormat = "x {0}";

    /// A missing item changes nothing.
    void UpdateData(const std::shared_ptr<Item>& item);
    virtual void UpdateData(ObjKind kind, int id, int value);
    void SetValueFormat(std::string format) { NumFormat = std::move(format); }

protected:
    std::string NumFormat = DefaultFormat;

private:
    Ref<Image> imageIcon;
    Ref<Label> textName;

    OVLO_DESCRIBE(IconAndNameView, (Component), imageIcon, textName)
};

/// The same with its count.
class BasicIconView : public IconAndNameView {
public:
    using IconAndNameView::UpdateData;
    void UpdateData(ObjKind kind, int id, int value) override;

private:
    Ref<Label> textNum;

    OVLO_DESCRIBE(BasicIconView, (IconAndNameView), textNum)
};

/// Loads a thing's icon into the image, also while that is hidden.
void ShowIcon(Ref<Image> image, ObjKind kind, int id);
/// How a list words that count of a material.
std::string HeldMaterialText(int id, int count);

}  // namespace Ovlo

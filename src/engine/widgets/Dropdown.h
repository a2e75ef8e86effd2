#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollRect.h"

namespace Ovlo {

/// A choice of one text. A click shows `list`, whose scroll view gets a copy of `item` (a toggle
/// with a label) for each option.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    /// The index of the chosen option; 0 while there is none.
    int GetValue() const;
    void SetValue(int index);
    void SetValueWithoutNotify(int index) { value = index; }
    /// Shows no option as the chosen one, until the player picks.
    void ClearCaption() { isBlank = true; }

    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent&) override { Show(); }

protected:
    void OnCreated() override { Hide(); }
    void OnDisabled() override;
    void OnLayout() override;

private:
    void AddRow(int index);
    void KeepListOnScreen();

    int value = 0;
    bool isBlank = false;
    Ref<Label> captionText;
    Ref<GameObject> list;
    Ref<ScrollRect> scrollView;
    Ref<GameObject> item;
    std::vector<Ref<GameObject>> rows;

    OVLO_DESCRIBE(Dropdown, (Selectable), options, value, captionText, list, scrollView, item,
                  onValueChanged, Hide)
};

}  // namespace Ovlo

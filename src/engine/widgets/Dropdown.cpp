/*
 * Keeps the chosen index and builds the list afresh at each opening, from copies of `item`. `Show`
 * fills `rows`, a toggled row closes the list and sets the value, and `Hide` destroys the copies.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/device/Display.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/widgets/LayoutGroup.h"

namespace Ovlo {

const RegisterComponents<Dropdown> registered;

int Dropdown::GetValue() const {
    // Without options the inner limit is -1, which the outer one lifts to 0.
    return std::max(0, std::min(value, int(options.size()) - 1));
}

void Dropdown::SetValue(int index) {
    const int before = GetValue();
    value = index;
    // Reads the raw index back clamped: with 3 options, 7 is stored as 2.
    value = GetValue();
    if (value != before) {
        onValueChanged.Invoke(value);
    }
}

void Dropdown::Show() {
    // Rows that exist mean that the list is already open.
    if (!IsInteractable() || options.empty() || !rows.empty()) {
        return;
    }
    list->SetActive(true);
    for (int i = 0; i < int(options.size()); ++i) {
        AddRow(i);
    }
    // The rows must have their places before the view can centre on one.
    scrollView->content->GetComponent<LayoutGroup>()->Arrange();
    scrollView->CenterOn(*rows[GetValue()]);
    KeepListOnScreen();
}

void Dropdown::AddRow(int index) {
    const Ref<GameObject> row = rows.emplace_back(item->Clone(item->Parent()));
    row->SetActive(true);
    row->GetComponentInChildren<Label>()->text = options[index];
    const Ref<Toggle> toggle = row->GetComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(!isBlank && index == GetValue());
    // The new state is ignored, since tapping the chosen row switches it off but still picks it.
    // The list closes before the listeners hear of the value.
    toggle->onValueChanged.AddListener([this, index](bool) {
        isBlank = false;
        Hide();
        SetValue(index);
    });
}

void Dropdown::KeepListOnScreen() {
    const Affine toScreen = LocalToScreen(*list);
    const Rect shown = toScreen.Bounds(list->LocalRect());
    // A bottom edge at -30 lifts the list by 30 pixels; a top edge 40 above the screen lowers it
    // by 40.
    const float lift =
        std::max(0.f, -shown.min.y) - std::max(0.f, shown.max.y - Display::Get().Size().y);
    list->anchoredPosition += toScreen.Inverse().Direction({0, lift});
}

void Dropdown::Hide() {
    for (const Ref<GameObject>& row : std::exchange(rows, {})) {
        row->SetActive(false);
        row->Destroy();
    }
    item->SetActive(false);
    list->SetActive(false);
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Hide();
}

void Dropdown::OnLayout() {
    captionText->text = isBlank || options.empty() ? std::string_view() : options[GetValue()];
}

}  // namespace Ovlo

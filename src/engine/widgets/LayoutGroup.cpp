/*
 * Places a group's children in a row, a column or a grid. Arrange gathers the children that take
 * part into `items`; ArrangeLine or ArrangeGrid then measures them, takes the inner rectangle from
 * Room, which may resize the group first, and sets their positions.
 */
#include "engine/widgets/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<LayoutGroup> registered;

namespace {

void PlaceCorner(GameObject& item, Vec2 lowerLeft) {
    item.SetLocalPosition(lowerLeft + item.Size() * item.pivot);
}

}  // namespace

void LayoutGroup::Arrange() {
    items.clear();
    for (const auto& child : Owner().children) {
        if (!child->activeSelf || child->anchorMin[Axis()] != child->anchorMax[Axis()]) {
            continue;
        }
        // A child's size may depend on its own content.
        for (const auto& component : child->components) {
            if (component->IsEnabled()) {
                component->OnLayout();
            }
        }
        items.push_back(child.get());
    }
    direction == Direction::Grid ? ArrangeGrid() : ArrangeLine();
}

Rect LayoutGroup::Room(Vec2 content) {
    const Vec2 head(padding.left, padding.bottom);
    const Vec2 tail(padding.right, padding.top);
    // Comes before LocalRect is read, so that the room returned already has the new size.
    if (fit) {
        Vec2 size = Owner().Size();
        size[Axis()] = (head + content + tail)[Axis()];
        Owner().SetSize(size);
    }
    const Rect rect = Owner().LocalRect();
    return {rect.min + head, rect.max - tail};
}

void LayoutGroup::ArrangeLine() {
    const int axis = Axis();
    // Begins one spacing short, to cancel the one added after the last item: widths 10 and 20 with
    // spacing 5 give -5 + 15 + 25 = 35.
    float length = items.empty() ? 0 : -spacing[axis];
    for (const GameObject* item : items) {
        length += item->Size()[axis] + spacing[axis];
    }
    const Rect room = Room(Vec2(length));
    const float start = room.min[axis] + (room.Size()[axis] - length) * Fractions(align)[axis];
    float used = 0;
    for (GameObject* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = room.min + (room.Size() - size) * Fractions(align);
        // A column fills from the top: heights 10 and 20 without spacing put the first at 30 - 0 -
        // 10 = 20 and the second at 0.
        corner[axis] = start + (axis == 0 ? used : length - used - size.y);
        PlaceCorner(*item, corner);
        used += size[axis] + spacing[axis];
    }
}

void LayoutGroup::ArrangeGrid() {
    const int count = int(items.size());
    // At least 1, since an empty group or zero columns would otherwise divide by zero below.
    const int across = std::max(1, std::min(columns, count));
    const Vec2 cell = items.empty() ? Vec2(0) : items.front()->Size();
    // The rows are rounded up: 5 items, 2 across, make (5 + 1) / 2 = 3.
    const Vec2 block = (cell + spacing) * Vec2(across, (count + across - 1) / across) - spacing;
    const Rect room = Room(block);
    const Vec2 first =
        room.min + (room.Size() - block) * Fractions(align) + Vec2(0, block.y - cell.y);
    for (int i = 0; i < count; ++i) {
        PlaceCorner(*items[i], first + (cell + spacing) * Vec2(i % across, -(i / across)));
    }
}

}  // namespace Ovlo

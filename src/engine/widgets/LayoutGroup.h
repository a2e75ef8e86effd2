#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Align.h"

namespace Ovlo {

/// Lines up the children that are shown, each at its own size. A child that stretches along the
/// group's direction, such as a backdrop, is left alone.
class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical, Grid };
    OVLO_DESCRIBE_NESTED_ENUM(Direction, Horizontal, Vertical, Grid)

    Direction direction = Direction::Vertical;
    /// For a grid, whose cells all take the size of the first.
    int columns = 2;
    Vec2 spacing{0, 0};
    Insets padding;
    Align align = Align::Center;
    /// Resizes the group to its content: a row's width, or a column's or grid's height.
    bool fit = false;

    /// Lays out now, for one who cannot wait until the end of the frame.
    void Arrange();

protected:
    void OnLayout() override { Arrange(); }

private:
    int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    Rect Room(Vec2 content);
    void ArrangeLine();
    void ArrangeGrid();

    std::vector<GameObject*> items;

    OVLO_DESCRIBE(LayoutGroup, (Component), direction, columns, spacing, padding, align, fit)
};

}  // namespace Ovlo

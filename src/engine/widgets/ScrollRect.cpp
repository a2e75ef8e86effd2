/*
 * Scrolls a content object within its parent by drag, wheel, scrollbar or call. Each of these ends
 * in Move, which clamps the distance and shifts the content's anchoredPosition. OnDrag adds up a
 * frame's distance, OnUpdate turns the sum into a velocity and coasts on it after the release, and
 * OnLayout clamps once more and brings the scrollbars in line.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<ScrollRect> registered;

namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.05f;
constexpr float RESTING_SPEED = 5;
constexpr float WHEEL_STEP = 90;
constexpr float SMALLEST_HANDLE = 0.1f;

}  // namespace

void ScrollRect::OnCreated() {
    for (const int axis : {0, 1}) {
        if (!Bar(axis)) {
            continue;
        }
        Bar(axis)->onValueChanged.Subscribe(this, [this, axis](float value) {
            Vec2 position = NormalizedPosition();
            position[axis] = value;
            SetNormalizedPosition(position);
        });
    }
}

Rect ScrollRect::ContentRect() const {
    return Affine::From(content->LocalPosition(), 0, content->scale).Bounds(content->LocalRect());
}

Vec2 ScrollRect::Slack() const {
    const Vec2 excess = ContentRect().Size() - View().Size();
    return {std::max(0.f, excess.x), std::max(0.f, excess.y)};
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 hidden = View().min - ContentRect().min;
    const Vec2 slack = Slack();
    // An axis without slack reads as left or top, where small content rests.
    return {slack.x > 0 ? Clamp01(hidden.x / slack.x) : 0,
            slack.y > 0 ? Clamp01(hidden.y / slack.y) : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    velocity = {0, 0};
    // With a view of 100 and content of 300, position 0.5 puts the content's lower edge 200 * 0.5
    // = 100 below the view's.
    Move(View().min - Slack() * position - ContentRect().min);
}

void ScrollRect::CenterOn(const GameObject& part) {
    const Affine toView = content->Parent()->LocalToWorld().Inverse() * part.LocalToWorld();
    velocity = {0, 0};
    Move(View().Center() - toView * part.LocalRect().Center());
}

void ScrollRect::Move(Vec2 distance) {
    // Measured from the top left, where content that is smaller than the view rests.
    const Vec2 offset(ContentRect().min.x - View().min.x, ContentRect().max.y - View().max.y);
    // The content's left edge may lie up to the slack left of the view's, and its top edge up to
    // the slack above.
    const Vec2 target(Clamp(offset.x + distance.x, -Slack().x, 0),
                      Clamp(offset.y + distance.y, 0, Slack().y));
    // A direction that is switched off is multiplied by 0, so even the clamping leaves it alone.
    content->anchoredPosition += (target - offset) * Vec2(horizontal, vertical);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Vec2 distance = LocalToScreen(*content->Parent()).Inverse().Direction(event.delta);
    draggedThisFrame += distance;
    Move(distance);
}

void ScrollRect::OnWheel(const PointerEvent& event) {
    velocity = {0, 0};
    Move(-event.delta * WHEEL_STEP);
}

void ScrollRect::OnUpdate() {
    const float seconds = Time::DeltaTime();
    const Vec2 dragged = std::exchange(draggedThisFrame, {0, 0});
    if (isDragging && seconds > 0) {
        // Half of the old velocity stays, which evens out jerky frames; a finger held still halves
        // it each frame, so a late release hardly coasts.
        velocity = Lerp(velocity, dragged / seconds, 0.5f);
    } else if (Length(velocity) > RESTING_SPEED) {
        Move(velocity * seconds);
        // The power of the frame time makes the slowing independent of the frame rate.
        velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
    }
}

void ScrollRect::OnLayout() {
    Move({0, 0});
    for (const int axis : {0, 1}) {
        if (const Ref<Scrollbar> bar = Bar(axis)) {
            const float view = View().Size()[axis];
            bar->SetActive(Slack()[axis] > 0);
            bar->size = std::max(SMALLEST_HANDLE, view / (view + Slack()[axis]));
            // With a notification the bar's subscriber would call SetNormalizedPosition, whose
            // reset of the velocity would end the coasting.
            bar->SetValueWithoutNotify(NormalizedPosition()[axis]);
        }
    }
}

}  // namespace Ovlo

/*
 * Turns the scene tree into one list of entries sorted back to front, which drawing reads forwards
 * and the pointer backwards. Walk goes down from each root, passing a copy of the staging to the
 * children, so what a component changes reaches its own object and those below but not its
 * siblings. Groups are closed on the way back up, inner before outer, and Gather sorts whatever is
 * still out of order.
 */
#include "engine/graphics/Stage.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

namespace Ovlo {

Affine Stage::WorldToScreen() const {
    constexpr float DEFAULT_SIZE = 6.67f;
    return camera ? camera->WorldToScreen() : Projection({0, 0}, DEFAULT_SIZE);
}

const std::vector<Stage::Entry>& Stage::Gather() {
    Staging top;
    top.stage = this;
    top.placement.toScreen = WorldToScreen();
    // The x scale is pixels for each world unit; at 200 pixels, a reference unit is 2 pixels.
    top.placement.pixelsPerUnit = top.placement.toScreen.x.x / UNITS_PER_WORLD_UNIT;
    top.placement.clip = camera ? camera->PixelRect() : Rect{{0, 0}, Display::Get().Size()};
    entries.clear();
    for (const auto& root : World::Get().Roots()) {
        Walk(*root, top);
    }
    if (!std::ranges::is_sorted(entries, {}, &Entry::key)) {
        std::ranges::sort(entries, {}, &Entry::key);
    }
    return entries;
}

void Stage::Walk(GameObject& object, const Staging& outer) {
    // A zero scale also has to stop here because Raycast inverts the transform.
    if (!object.activeSelf || object.scale.x == 0 || object.scale.y == 0) {
        return;
    }
    Staging staging = outer;
    // Cleared so that a child does not close its parent's group a second time.
    staging.group = nullptr;
    const Rect& parentRect = outer.placement.rect;
    const Vec2 position = object.AnchorPoint(parentRect) + object.anchoredPosition;
    staging.placement.rect = object.RectWithin(parentRect);
    staging.placement.toScreen =
        outer.placement.toScreen * Affine::From(position, object.rotation, object.scale);

    const std::size_t first = entries.size();
    for (const auto& component : object.components) {
        if (component->isLive) {
            component->OnStage(staging);
        }
    }
    // Read before the group switches tree order off for its contents: the group's own place still
    // follows the order outside it.
    const bool isGroupInTreeOrder = staging.isInTreeOrder;
    staging.isInTreeOrder &= !staging.group;
    // Runs after all the components, so a change made by a later one also reaches entries added by
    // an earlier one. The index as last part of the key makes keys unique and keeps ties in tree
    // order.
    for (std::size_t i = first; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        entry.placement = staging.placement;
        entry.key = {staging.canvasOrder, SortLayer::Default, 0, int(i)};
        if (!staging.isInTreeOrder) {
            entry.key.layer = entry.item->sortingLayer;
            entry.key.order = entry.item->order;
        }
    }
    for (const auto& child : object.children) {
        Walk(*child, staging);
    }
    if (staging.group) {
        CloseGroup(first, *staging.group, isGroupInTreeOrder);
    }
}

void Stage::CloseGroup(std::size_t first, const SortingGroup& group, bool isInTreeOrder) {
    // The group's entries are the tail of the list. With orders 2 and 0 in a group of order 5,
    // they are sorted to 0, 2, then both get order 5 and consecutive sequences, so nothing of the
    // same canvas order comes between them.
    std::ranges::sort(entries.begin() + std::ptrdiff_t(first), entries.end(), {}, &Entry::key);
    for (std::size_t i = first; i < entries.size(); ++i) {
        Entry::Key& key = entries[i].key;
        key.layer = isInTreeOrder ? SortLayer::Default : group.sortingLayer;
        key.order = isInTreeOrder ? 0 : group.order;
        key.sequence = int(i);
    }
}

const DrawList& Stage::Draw() {
    list.Reset(Display::Get().Size());
    for (const Entry& entry : Gather()) {
        if (entry.placement.tint.a > 0) {
            list.SetClip(entry.placement.clip);
            Log::Guard([&] { entry.item->Draw(list, entry.placement); });
        }
    }
    return list;
}

std::vector<Ref<GameObject>> Stage::Raycast(Vec2 point) {
    std::vector<Ref<GameObject>> hits;
    for (const auto& [item, key, placement] : std::views::reverse(Gather())) {
        // Goes by clip first, then by shape in the object's own space. An object with two items
        // hit is listed twice.
        if (placement.takesPointer && placement.clip.Contains(point) &&
            item->Catches(placement.toScreen.Inverse() * point)) {
            hits.emplace_back(item->Owner());
        }
    }
    return hits;
}

Affine LocalToScreen(const GameObject& object) {
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    return (canvas ? canvas->WorldToScreen() : Stage::Get().WorldToScreen()) *
           object.LocalToWorld();
}

}  // namespace Ovlo

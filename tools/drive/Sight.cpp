/*
 * Works out what is visible and where to press it, from what the stage draws. FindSpots gives each
 * drawn item's object and its ancestors a point, and Look lists those objects in tree order with
 * their label texts. Find filters that list by name, text and number, and IsReachable casts a ray
 * at a match's point to see whether a press would arrive. Nothing is kept between calls, so a
 * sighting describes the moment it was taken.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <unordered_map>

#include "engine/graphics/Stage.h"
#include "engine/input/Collider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace Ovlo::Drive {

namespace {

/// An object is pressed in the middle of its own rectangle; failing that, of its foremost collider;
/// failing that, of something drawn below it.
enum class Anchor { Drawing, Collider, OwnRectangle };

// The anchors are declared from weakest to strongest, and FindSpots compares them by that order.
struct Spot {
    Vec2 center;
    Anchor anchor;
};

std::unordered_map<const GameObject*, Spot> FindSpots() {
    std::unordered_map<const GameObject*, Spot> spots;
    for (const auto& [item, key, placement] : Stage::Get().Gather()) {
        const Rect bounds = placement.toScreen.Bounds(item->LocalBounds());
        // Half a pixel of margin on each side keeps an item with no width or height from counting
        // as empty.
        const Rect shown = Rect{bounds.min - 0.5f, bounds.max + 0.5f}.Intersection(placement.clip);
        if (shown.IsEmpty() || placement.tint.a <= 0) {
            continue;
        }
        const Anchor anchor = dynamic_cast<Collider2D*>(item) ? Anchor::Collider : Anchor::Drawing;
        // An item makes all its ancestors visible too, so a bare container gets a spot from what
        // is drawn below it.
        for (Ref<GameObject> at = item->Owner(); at; at = at->Parent()) {
            const auto [spot, isNew] = spots.try_emplace(at.Get(), shown.Center(), anchor);
            if (isNew && !at->LocalRect().IsEmpty()) {
                const Rect own = LocalToScreen(*at).Bounds(at->LocalRect());
                // Set only on an object's first visit. Later items cannot move it, since
                // OwnRectangle outranks the other anchors.
                spot->second = {own.Intersection(placement.clip).Center(), Anchor::OwnRectangle};
            } else if (anchor == Anchor::Collider && spot->second.anchor < Anchor::Collider) {
                // Replaces a mere drawing; once a collider is in place, further colliders leave it
                // alone.
                spot->second = {shown.Center(), anchor};
            }
        }
    }
    return spots;
}

// Matches the names from the last to the first while climbing, and lets other objects stand
// between them: A/B holds for an object below B below X below A. The object itself counts as the
// first step, and an empty list always holds.
bool IsWithin(Ref<GameObject> object, std::vector<std::string> names) {
    for (; object && !names.empty(); object = object->Parent()) {
        if (object->name == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

void KeepTexts(std::vector<Sighting>& sightings, const std::string& text) {
    const bool hasExact = std::ranges::count(sightings, text, &Sighting::text) > 0;
    std::erase_if(sightings, [&](const Sighting& each) {
        return hasExact ? each.text != text : each.text.find(text) == each.text.npos;
    });
}

// A click handler is preferred, and a pointer-down handler serves when there is none. Either the
// hit lies in the target, or the target lies in the handler, as a label does in its button. A
// handler without a Selectable has nothing that could disable it.
bool Reaches(const Ref<GameObject>& hit, const GameObject& target) {
    Ref<GameObject> handler = FindHandler<IPointerClickHandler>(hit);
    handler = handler ? handler : FindHandler<IPointerDownHandler>(hit);
    if (!handler || !(hit->IsWithin(target) || target.IsWithin(*handler))) {
        return false;
    }
    const Ref<Selectable> control = handler->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

}  // namespace

std::vector<Sighting> Look() {
    const auto spots = FindSpots();
    std::vector<Sighting> sightings;
    for (const auto& root : World::Get().Roots()) {
        root->ForEachInTree([&](GameObject& object) {
            // The spots are unordered, so the walk through the tree is what gives the sightings
            // their order.
            if (const auto spot = spots.find(&object); spot != spots.end()) {
                const Ref<Label> label = object.GetComponent<Label>();
                const bool hasText = label && label->IsEnabled();
                sightings.push_back(
                    {object, spot->second.center, hasText ? label->ShownText() : ""});
            }
        });
    }
    return sightings;
}

std::vector<Sighting> Find(const std::string& target) {
    const std::size_t hash = target.rfind('#');
    // A # that no integer follows stays part of the name or text.
    const auto number = hash == target.npos ? std::nullopt : ParseInteger(target.substr(hash + 1));
    const std::string path = number ? target.substr(0, hash) : target;
    const std::size_t quote = path.find('"');
    // Split stops at the quote, so a slash inside a text is no separator. Shop/Item#2 gives the
    // ancestor Shop, the name Item and the number 2.
    std::vector<std::string> ancestors = Split(path.substr(0, quote), '/');
    const std::string name = ancestors.back();
    ancestors.pop_back();

    std::vector<Sighting> matches = Look();
    std::erase_if(matches, [&](const Sighting& each) {
        // A name's ancestors start at its parent, but a text's start at the label's own object, so
        // that object's name may precede the text.
        return (quote == path.npos && each.object->name != name) ||
               !IsWithin(quote == path.npos ? each.object->Parent() : each.object, ancestors);
    });
    if (quote != path.npos) {
        KeepTexts(matches, ReplaceAll(ReplaceAll(path.substr(quote), "\"", ""), "\\n", "\n"));
    }
    if (!number) {
        return matches;
    }
    // Numbers count from 1 among the matches left after the text filter; one out of range finds
    // nothing.
    const bool exists = *number >= 1 && *number <= std::ssize(matches);
    return exists ? std::vector{matches[*number - 1]} : std::vector<Sighting>();
}

bool IsReachable(const Sighting& sighting) {
    std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(sighting.center);
    // Only the front hit takes the press, unless it has an IClickRelay; then the hits behind it
    // count as well.
    if (!hits.empty() && !hits.front()->GetComponent<IClickRelay>()) {
        hits.resize(1);
    }
    return std::ranges::any_of(hits,
                               [&](const auto& hit) { return Reaches(hit, *sighting.object); });
}

// A numbered target is narrowed to one match first, so if that one is blocked, no other is tried.
std::optional<Sighting> FindReachable(const std::string& target) {
    const std::vector<Sighting> matches = Find(target);
    const auto match = std::ranges::find_if(matches, IsReachable);
    return match == matches.end() ? std::nullopt : std::optional(*match);
}

std::string DescribeTree() {
    std::string tree;
    for (const Sighting& each : Look()) {
        const auto depth = std::ranges::count(each.object->Path(), '/');
        tree += std::string(2 * std::size_t(depth - 1), ' ') + each.object->name;
        // JSON escapes line breaks, so a label of several lines still takes one line here.
        tree += each.text.empty() ? "\n" : " " + Value(each.text).ToJson() + "\n";
    }
    return tree;
}

std::string DescribeScreen() {
    std::string windows;
    std::string texts;
    for (const Sighting& each : Look()) {
        windows += each.object->GetComponent<WindowBase>() ? " " + each.object->name : "";
        texts += each.text.empty() ? "" : " " + Value(each.text).ToJson();
    }
    return Format("scene: {0}\nwindows:{1}\ntexts:{2}\n", World::Get().ActiveScene().name, windows,
                  texts);
}

}  // namespace Ovlo::Drive

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// What a player can see of the game, and what a finger can reach.

namespace Ovlo::Drive {

/// Something that shows on the screen, and where a finger would press it.
struct Sighting {
    Ref<GameObject> object;
    /// On the screen, in pixels from the bottom left.
    Vec2 center;
    /// What it reads, if it is a label.
    std::string text;
};

/// Every object of which something is on the screen, in tree order.
std::vector<Sighting> Look();

/// The visible matches of `name` or `"text"`, each optionally preceded by `Ancestor/` and followed
/// by `#number`. Labels that read exactly the text win over those that only contain it.
std::vector<Sighting> Find(const std::string& target);

/// Whether a press at its centre would get to it, or to the working control that it is part of.
bool IsReachable(const Sighting& sighting);

/// The first such match of the target.
std::optional<Sighting> FindReachable(const std::string& target);

std::string DescribeTree();
/// The open windows and the visible texts.
std::string DescribeScreen();

}  // namespace Ovlo::Drive

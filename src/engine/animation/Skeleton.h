#pragma once

#include "engine/scene/Component.h"

namespace Ovlo {

/// A cut-out figure. Its bones are the objects below it, which an animator moves.
class Skeleton : public Component {
public:
    /// Multiplies the colour of all that is below it.
    Color tint;

    Ref<GameObject> FindBone(std::string_view name) const { return Owner().FindDescendant(name); }

protected:
    void OnStage(Staging& staging) override;

    OVLO_DESCRIBE(Skeleton, (Component), tint)
};

/// Keeps its object on a bone, turning and squashing with it.
class BoneFollower : public Component {
public:
    OptionalRef<Skeleton> skeleton;

    /// False when the skeleton has no such bone.
    bool SetBone(std::string name);

protected:
    void OnStarted() override;
    void OnLateUpdate() override;

private:
    std::string boneName;
    Ref<GameObject> bone;

    OVLO_DESCRIBE(BoneFollower, (Component), skeleton, boneName)
};

}  // namespace Ovlo

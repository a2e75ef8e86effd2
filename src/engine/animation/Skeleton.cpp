/*
 * Tints what is below a skeleton and keeps objects on its bones. A follower looks its bone up by
 * name, at its start or in SetBone, and from then on copies the bone's pose to its owner at each
 * late update.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Skeleton, BoneFollower> registered;

void Skeleton::OnStage(Staging& staging) {
    staging.placement.tint = staging.placement.tint * tint;
}

bool BoneFollower::SetBone(std::string name) {
    boneName = std::move(name);
    bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    OnLateUpdate();
    return bool(bone);
}

void BoneFollower::OnStarted() {
    if (!skeleton) {
        skeleton = Owner().GetComponentInParent<Skeleton>();
    }
    SetBone(boneName);
}

void BoneFollower::OnLateUpdate() {
    if (!bone || !Owner().Parent()) {
        return;
    }
    // The owner's position, rotation and scale are relative to its parent, so the bone's world
    // pose is brought into that space first.
    const Affine pose = Owner().Parent()->LocalToWorld().Inverse() * bone->LocalToWorld();
    Owner().SetLocalPosition(pose.origin);
    Owner().rotation = std::atan2(pose.x.y, pose.x.x) * 180 / std::numbers::pi_v<float>;
    // Lengths lose the sign; a mirrored pose has a negative determinant, which flips y.
    Owner().scale = {Length(pose.x), std::copysign(Length(pose.y), pose.Determinant())};
}

}  // namespace Ovlo

/*
 * Places bones in the model's space and works back from wanted places to rotations. What is stored
 * is the hips' position and a rotation per bone relative to its parent; Locate derives the rest
 * afresh on each call, so a change to one bone shows at once in all that hang from it.
 */
#include "engine/animation/Pose.h"

#include <algorithm>

namespace Velmora::Engine {

Pose::Pose(const Rig& rig) : rig(&rig), hips(rig.bones[0].rest) {
    rotations.fill(kNoRotation);
}

// Recursion ends at the hips, whose parent is -1.
Joint Pose::Locate(int bone) const {
    if (bone == 0) return {hips, rotations[0]};
    const Joint parent = Locate(rig->bones[bone].parent);
    return {parent.position + parent.rotation * rig->bones[bone].offset, parent.rotation * rotations[bone]};
}

// Leaves out the upper bone's own rotation, which is what Reach has to find. Rig::ReadLimb makes
// sure that the upper bone has a parent.
Joint Pose::BaseOf(const Rig::Limb& limb) const {
    const Joint parent = Locate(rig->bones[limb.upper].parent);
    return {parent.position + parent.rotation * rig->bones[limb.upper].offset, parent.rotation};
}

// The conjugate undoes the parent's turn, so the bone needs a parent: not for the hips.
void Pose::Orient(int bone, Quat rotation) {
    rotations[bone] = glm::conjugate(Locate(rig->bones[bone].parent).rotation) * rotation;
}

void Pose::Reach(const Rig::Limb& limb, Vec3 target, Vec3 bend) {
    const Joint base = BaseOf(limb);
    const Vec3 upper = rig->bones[limb.lower].offset, lower = rig->bones[limb.end].offset;
    const Vec3 along = Normalized(target - base.position), hinge = Normalized(glm::cross(along, bend));
    // With the target on the joint itself, or `bend` in line with it, no plane is defined and the
    // pose stays as it is.
    if (hinge == Vec3(0)) return;

    const float a = glm::length(upper), b = glm::length(lower);
    // Keeps the triangle possible: bones of 0.4 and 0.3 span 0.11 to 0.7, so a target 1 away just
    // straightens the limb.
    const float distance = std::clamp(glm::distance(target, base.position), std::abs(a - b) + 0.01f, a + b);
    // The law of cosines gives how far along the line the middle joint lies. For two bones of 0.5
    // and a distance of 0.8 that is 0.4, and the joint stands off by 0.3.
    const float advance = (distance * distance + a * a - b * b) / (2 * distance);
    const Vec3 middle =
        along * advance + glm::cross(hinge, along) * std::sqrt(std::max(0.0f, a * a - advance * advance));

    // Matching the hinge at rest to the new one, as well as the direction, fixes the twist of both
    // bones.
    const Vec3 restHinge = glm::cross(upper + lower, limb.bend);
    const auto turn = [&](Vec3 from, Vec3 to) {
        return LookRotation(to, hinge) * glm::conjugate(LookRotation(from, restHinge));
    };
    const Quat upperTurn = turn(upper, middle);
    rotations[limb.upper] = glm::conjugate(base.rotation) * upperTurn;
    rotations[limb.lower] = glm::conjugate(upperTurn) * turn(lower, along * distance - middle);
}

// Derived from the upper bone's rotation and not from the middle joint's place, so it holds for a
// straight limb too.
Vec3 Pose::BendOf(const Rig::Limb& limb) const {
    const Joint upper = Locate(limb.upper);
    const Vec3 restAlong = rig->bones[limb.end].rest - rig->bones[limb.upper].rest;
    const Vec3 hinge = upper.rotation * glm::cross(restAlong, limb.bend);
    return Normalized(glm::cross(Normalized(hinge), Locate(limb.end).position - upper.position));
}

void Pose::BlendToward(const Pose& other, float share, const std::vector<float>* mask) {
    hips = Lerp(hips, other.hips, mask ? share * (*mask)[0] : share);
    for (size_t i = 0; i < rig->bones.size(); ++i) {
        const float t = mask ? share * (*mask)[i] : share;
        // A quaternion and its negative are the same turn; flipping the sign blends the short way
        // round.
        const float nearSide = glm::dot(rotations[i], other.rotations[i]) < 0 ? -1 : 1;
        rotations[i] = glm::normalize(rotations[i] * (1 - t) + other.rotations[i] * (t * nearSide));
    }
}

}  // namespace Velmora::Engine

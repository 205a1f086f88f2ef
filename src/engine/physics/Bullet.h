#pragma once

// Only this module's sources include this. Double precision keeps contact normals true on ground a hundred metres long.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace Velmora::Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return glm::normalize(Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())));
}

}  // namespace Velmora::Engine

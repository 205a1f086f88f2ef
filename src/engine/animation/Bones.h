#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneBuilder.h"

namespace Velmora::Engine {

class Pose;
class Rig;

/// Gives its object a skeleton: a tree of objects named after the rig's bones and sockets.
class Bones final : public Component, public ChildMaker {
public:
    /// A bone or a socket, such as "Head" or "RightHandSocket". Throws an `Error` if there is none.
    Object& Named(std::string_view name) const;
    const Rig& GetRig() const { return *_rig; }
    void Show(const Pose& pose);

    VELMORA_FIELDS(_rig)
    void OnRead(const Json& json) const;

private:
    void MakeChildren() override;

    const Rig* _rig = nullptr;
    /// The bones in the rig's order, then the sockets.
    std::vector<Ref<Object>> _objects;
};

}  // namespace Velmora::Engine

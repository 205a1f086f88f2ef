/*
 * Builds an object for each bone and socket of a rig and copies solved poses onto them;
 * `MakeChildren` must run before `Show`, which relies on `_objects` holding the bones in rig
 * order.
 */
#include "engine/animation/Bones.h"

#include "engine/animation/Pose.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"

namespace Velmora::Engine {

void Bones::OnRead(const Json& json) const {
    if (!_rig) json.Fail("a \"rig\" is needed");
}

void Bones::MakeChildren() {
    for (const Rig::Bone& bone : _rig->bones) {
        // A parent has to precede its children in the rig, as its object is looked up here.
        Object& object = NewObject(bone.name, bone.parent < 0 ? &Owner() : _objects[bone.parent].Get());
        object.SetLocalPosition(bone.offset);
        _objects.emplace_back(&object);
    }
    for (const auto& [name, socket] : _rig->sockets) {
        const int bone = _rig->Find(socket.bone);
        Object& object = NewObject(name, _objects[bone]);
        // A socket at height 1.5 on a bone resting at 1.4 sits 0.1 above it.
        object.SetLocalPosition(socket.at - _rig->bones[bone].rest);
        object.SetLocalRotation(socket.rotation);
        _objects.emplace_back(&object);
    }
}

Object& Bones::Named(std::string_view name) const {
    for (const Ref<Object>& object : _objects)
        if (object->Name() == name) return *object;
    throw Error("{} has no bone or socket \"{}\"", Owner().FullName(), name);
}

void Bones::Show(const Pose& pose) {
    // Only the hips move; the other bones keep their offsets and turn, and sockets follow their
    // bones.
    _objects[0]->SetLocalPosition(pose.hips);
    for (size_t i = 0; i < _rig->bones.size(); ++i) _objects[i]->SetLocalRotation(pose.rotations[i]);
}

}  // namespace Velmora::Engine

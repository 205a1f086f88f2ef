#pragma once

#include "engine/data/Asset.h"

namespace Velmora::Engine {

class Animator;

/// Code that runs as an animation state begins and ends. It is an asset, shared by all who play the state.
class StateBehaviour : public Asset {
public:
    virtual void OnEnter(Animator&) {}
    virtual void OnExit(Animator&) {}
};

}  // namespace Velmora::Engine

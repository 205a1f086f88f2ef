#pragma once

#include "engine/core/Namespace.h"

// Each module adds its types, its work in the frame and its content checks to a new game, in its own Install.cpp.
namespace Velmora::Engine {

class Types;

void InstallScene(Types& types);
void InstallCamera(Types& types);
void InstallRender(Types& types);
void InstallUi(Types& types);
void InstallAudio(Types& types);
void InstallAnimation(Types& types);
void InstallEffects(Types& types);
void InstallPhysics(Types& types);
void InstallNavigation(Types& types);
void InstallGesture(Types& types);

}  // namespace Velmora::Engine

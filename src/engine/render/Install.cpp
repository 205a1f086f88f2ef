/*
 * Registers the drawable components, the environment, lights and materials as types, and hooks the
 * drawing of the world into the frame loop's draw phase.
 */
#include "engine/Modules.h"
#include "engine/render/Environment.h"
#include "engine/render/LineView.h"
#include "engine/render/Model.h"
#include "engine/render/ModelView.h"
#include "engine/render/PointLight.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteView.h"
#include "engine/render/Water.h"
#include "engine/render/world/Patterns.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Wiring.h"

namespace Velmora::Engine {

void InstallRender(Types& types) {
    types.Add<Environment, LineView, Material, ModelView, PointLight, SpriteView, Water>();
    // Lets content write "model" by itself for the `model` field of a `ModelView`.
    types.AddShorthand("model", {"ModelView", "model"});
    Global<FrameLoop>().On(Phase::Draw, Renderer::DrawWorld);
    StartPainting();
}

}  // namespace Velmora::Engine

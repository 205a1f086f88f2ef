/*
 * Writes one glow value to the models of each target that is not null, hidden ones included,
 * replacing whatever was there.
 */
#include "engine/effects/Highlight.h"

#include "engine/render/ModelView.h"

namespace Velmora::Engine {

void Highlight::Show(float glow) const {
    for (const Object* target : _targets)
        if (target)
            for (ModelView* view : target->GetAllInChildren<ModelView>(Hidden::Include)) view->glow = glow;
}

}  // namespace Velmora::Engine

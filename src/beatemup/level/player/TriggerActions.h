#pragma once

#include "engine/character/ActionListener.h"
#include "engine/character/ActionTrigger.h"

namespace Velmora {

/// The player's trigger action, which level objects can also fire.
class vGenericAction_Velmora final : public TriggerActionListener {
public:
    void TriggerAction() { DoAction(); }
    /// Makes a trigger the current one and fires it. Opening a chest ends the level, so that takes her controls away.
    void Collect(CollectTrigger& trigger);
};

/// A collect trigger that can also be fired at once, as by an arrow.
class vItemCollection_Velmora final : public CollectTrigger, public ContactListener {
public:
    void StartActionInstant(Object* triggerObject);
    void OnTriggerExit(Collider& other) override;

    bool Activated = false;

private:
    Routine PressAfterDelay(Ref<Object> user) override;
};

}  // namespace Velmora

#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"

// The small trigger volumes of usable objects.
namespace Velmora {

class vItemCollection_Velmora;

/// Makes its object glow while the player is near.
class GlowActivator final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { SetGlow(other, 1); }
    void OnTriggerExit(Collider& other) override { SetGlow(other, 0); }

    VELMORA_FIELDS(_multipleChildrenObjects)

private:
    void SetGlow(const Collider& other, float amount) const;

    bool _multipleChildrenObjects = false;
};

/// Uses whatever usable object it runs into.
class DestructableCollision final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Takes away any breakable wall that it runs into.
class DestroyWall final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    VELMORA_FIELDS(_rubble)

private:
    /// Left where the wall stood. It may be null.
    const Template* _rubble = nullptr;
};

/// Keeps a collect trigger active only while the player stands here.
class MatchPointInteraction final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { Offer(other, true); }
    void OnTriggerExit(Collider& other) override { Offer(other, false); }

    VELMORA_FIELDS(_itemCollection)

private:
    void Offer(const Collider& other, bool isOffered) const;

    Ref<vItemCollection_Velmora> _itemCollection;
};

}  // namespace Velmora

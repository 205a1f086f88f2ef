#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "foundation/sound/AudioTags.h"

namespace Velmora {

class CharacterModule;
class SO_GameOverUI;

/// Turns the named events of a fighter's clips into events of its blackboard and into sounds, while it is enabled.
class CombatAnimatorEvents : public Component {
public:
    VELMORA_FIELDS(_selfModule)

protected:
    /// An override adds its own events first.
    virtual void AddAnimatorEvents();
    void AddAnimatorEvent(std::string_view eventName, std::function<void()> eventMethod);
    void AddSound(std::string_view eventName, AudioTag sound);
    template <class Voice>
    void AddGrunts();

    CharacterModule* _selfModule = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override { _registration.reset(); }

    /// Owns the entries in the receiver, so that they all go with it.
    std::optional<Tracked> _registration;
};

class PlayerCombatAnimatorEvents final : public CombatAnimatorEvents {
public:
    VELMORA_FIELDS_WITH(CombatAnimatorEvents, _gameOverUI)

private:
    void AddAnimatorEvents() override;

    SO_GameOverUI* _gameOverUI = nullptr;
};

class EnemyCombatAnimatorEvents final : public CombatAnimatorEvents {
    void AddAnimatorEvents() override;
};

}  // namespace Velmora

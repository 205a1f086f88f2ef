/*
 * Spins collectables and reacts when the player touches them. The touch handlers filter the
 * collider and pass on to PickedUp, which shows the result, raises an event channel for listeners
 * and destroys the object. Coins and ammo go at once, while health stays until its particles have
 * played.
 */
#include "beatemup/level/pickups/Pickups.h"

#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "beatemup/level/flow/GameInterfaceConfig.h"
#include "beatemup/level/flow/PlayerBeatemupController.h"
#include "beatemup/level/flow/vGameController_Velmora.h"
#include "beatemup/level/pickups/FloatingText.h"
#include "beatemup/level/player/PlayerCollider.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/scene/EventChannel.h"
#include "engine/scene/Template.h"
#include "foundation/sound/AudioManager.h"

namespace Velmora {

void Pickup::OnUpdate() {
    if (!_rotationTransform) return;
    const Quat turn = AngleAxis(_rotationSpeed * Time::Delta(), kForward);
    // Multiplying on the right turns it about its own axis, however it is tilted; the other order
    // would use the parent's axis.
    _rotationTransform->SetLocalRotation(_rotationTransform->LocalRotation() * turn);
}

void Pickup::Announce(const Template* floatingText, float height, const std::string& text, Color color) const {
    constexpr float kLifeTime = 1;
    const Object& made = Instantiate(floatingText, Owner().Position() + kUp * height, kNoRotation);
    Ref(made.Get<FloatingText>())->CreateText(kLifeTime, text, color);
}

void Coin::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) PickedUp();
}

void Coin::PickedUp() {
    const Color yellow{1, 0.9215686f, 0.0156863f};
    // The upper bound is left out: 5 and 8 give 5, 6 or 7.
    const int value = Random::Range(_minGold, _maxGold);
    *vGameController_Velmora::kAccumulatedGold += value;
    Announce(_floatingText, 1, fmt::format("+{}<sprite=0>", value), yellow);
    _goldPickup->Raise();
    Owner().Destroy();
    AudioManager::Instance().PlaySound(PlayerSounds::PickupCoin);
}

void HpPickup::OnTriggerEnter(Collider& other) {
    // A dead player is turned away, so that touching this cannot bring her health back above zero.
    if (!other.Owner().HasTag(Tags::Player) || _statsRef->GetCurrentHealth() <= 0) return;
    if (_statsRef->IsMissingHealth())
        PickedUp();
    else
        LogInfo("<color=red>You have already full hp</color>");
}

void HpPickup::PickedUp() {
    // It lingers while its effect plays, and must not be taken again meanwhile.
    SetEnabled(false);
    if (_rotationTransform) _rotationTransform->SetActive(false);

    _statsRef->RegenCurrentHealth(_hpToRegen);
    // Raised after the health has changed, so that listeners who read it get the new value.
    // Healing shares this event with damage.
    if (const auto* player = GameInterfaceConfig::Player()) player->_playerModule->_onTakeDamageUIUpdate.Raise();
    _particleSystem->Play();
    _soundEvent->Raise();
    After(_particleSystem->duration, [this] { Owner().Destroy(); });
}

void AmmoPickup::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) PickedUp();
}

void AmmoPickup::PickedUp() {
    const Color magenta{1, 0, 1};
    // The random height keeps the texts of several boxes taken together from lying exactly over
    // each other.
    Announce(_floatingText, Random::Range(0.0f, 0.8f), "+0 bullets", magenta);
    _soundEvent->Raise();
    Owner().Destroy();
}

}  // namespace Velmora

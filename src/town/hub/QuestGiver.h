#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Animator;
class Image;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

/// The quest giver's animation parameters.
struct NPCAnimationTags {
    static constexpr std::string_view QuestReady = "QuestReady";
    static constexpr std::string_view QuestComplete = "QuestComplete";
    static constexpr std::string_view QuestDecline = "QuestDecline";
};

/// The quest giver's gestures. His clips call the three resets when a gesture is over, so that he comes to rest.
class ComercialQuestAcceptUI final : public Component {
public:
    Animator* AnimatorController() const { return _animator; }

    void AnimationQuestDisappointed();
    void AnimationQuestClap();
    void AnimationIdleReset();

    VELMORA_FIELDS(_animator)

private:
    void OnCreate() override;

    Ref<Animator> _animator;
};

/// The sign over the quest giver's head: an offer waits, a contract is taken, or its goods are in the hold.
class NPCImageInfoHandler final : public Component {
public:
    VELMORA_FIELDS(_imageInfo, _questReady, _questUncompleted, _questReadyForComplete)

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Image> _imageInfo;
    const Sprite* _questReady = nullptr;
    const Sprite* _questUncompleted = nullptr;
    const Sprite* _questReadyForComplete = nullptr;
};

}  // namespace Velmora

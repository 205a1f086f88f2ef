#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {

/// Calls and fades laid out in time, such as a title's entrance.
class FeedbackSequence final : public Component {
public:
    struct Step {
        VELMORA_FIELDS(at, call, shake, fade, from, to, seconds)

        /// Seconds from the start of the sequence.
        float at = 0;
        Event<> call;
        /// Metres of camera shake.
        float shake = 0;
        /// Given a number every frame, which eases from `from` to `to`.
        Event<float> fade;
        float from = 0;
        float to = 1;
        /// How long the fade or the shake lasts.
        float seconds = 0;
    };

    /// From the start, even if it is playing. Hiding its object stops it.
    void Play();
    /// Leaves everything as it is at this moment.
    void Stop();
    bool IsPlaying() const;

    VELMORA_FIELDS(_steps, _playOnStart, _unscaledTime)
    VELMORA_HANDLERS_WITH(Component, Play, Stop)

private:
    void OnStart() override;
    Routine Run(const Step* step);

    std::vector<Step> _steps;
    bool _playOnStart = false;
    bool _unscaledTime = false;
    std::vector<Task> _running;
};

}  // namespace Velmora::Engine

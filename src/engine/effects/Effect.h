#pragma once

#include "engine/render/Visual.h"

namespace Velmora::Engine {

/// A visual that changes by itself. It keeps its own clock, and is moved on once everything else has found its place.
class Effect : public Visual {
public:
    /// The work of `Phase::Effects`.
    static void AdvanceAll();

    VELMORA_FIELDS_WITH(Visual, unscaledTime)

    /// It goes on at full speed while the game is slowed or paused.
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Advance(float seconds) = 0;
    float AgeOf(double birth) const { return static_cast<float>(_now - birth); }

    double _now = 0;
};

}  // namespace Velmora::Engine

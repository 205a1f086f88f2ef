#include "foundation/widgets/AutoScrollview.h"

#include "engine/platform/Time.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

namespace {

constexpr float kStart = 1.1f;
constexpr float kEnd = -0.1f;

}  // namespace

void AutoScrollview::OnEnable() {
    _distance = kStart;
    _currentDelayTimer = _initialDelay;
}

void AutoScrollview::OnUpdate() {
    if (_currentDelayTimer > 0) {
        _currentDelayTimer -= Time::Delta();
        return;
    }
    _distance -= Time::Delta() * _scrollSpeed;
    if (_distance > 0) _scrollRect->SetNormalisedPosition({0, _distance});
    if (_distance < kEnd) _onScrollEnded.Raise();
}

}  // namespace Velmora

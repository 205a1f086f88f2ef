#include "foundation/widgets/AspectRatio.h"

#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Screen.h"

namespace Velmora {

namespace {

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

/// To two decimals, so that 1366 by 768 counts as 16:9.
bool MatchesScreen(Vec2 aspect) {
    return RoundHalfEven(ScreenAspect() * 100) == RoundHalfEven(aspect.x / aspect.y * 100);
}

}  // namespace

void CameraTrackBasedOnAspect::OnStart() {
    if (MatchesScreen(_aspectRatio)) _vcam->track = _targetPath;
}

void DirectResoloutionProportionScale::OnEnable() {
    const float aspect = ScreenAspect();
    _targetObject->SetLocalScale(Vec3(std::min(aspect, _rootAspectValue) / std::max(aspect, _rootAspectValue)));
}

float ScaleByAspectRatio::GetScaleFactor() const {
    const auto match = std::ranges::find_if(_scales, MatchesScreen, &ScaleInfo::_aspect);
    return match == _scales.end() ? 1 : match->_scaleFactor;
}

}  // namespace Velmora

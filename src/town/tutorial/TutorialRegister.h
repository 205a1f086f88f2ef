#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PositionType.h"

namespace Velmora::Engine {
class Button;
class Camera;
}  // namespace Velmora::Engine

namespace Velmora {

class TutorialOverlayWrapper;
struct TutorialScreen;

/// Tells the tutorial where one of its screens points: at this widget, or at this object in the world. Screens live
/// only as long as their registers, and a register that goes takes every screen with it.
class TutorialRegister final : public Component {
public:
    void UpdatePosition();
    void AdditionButtonAction();

    const std::shared_ptr<TutorialScreen>& Screen() const { return _tutorialScreen; }

    VELMORA_FIELDS(_tutorialOverlayWrapper, _positionType, _id, _message, _continuousUpdate, _noAction, _useDirectBtn,
                   _targetBtn, _finishStep, _scaleFactor, _targetStep)

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Vec3 CurrentPosition() const;

    TutorialOverlayWrapper* _tutorialOverlayWrapper = nullptr;
    PositionType _positionType = PositionType::UI;
    int _id = 0;
    std::string _message;
    bool _continuousUpdate = false;
    bool _noAction = false;
    bool _useDirectBtn = false;
    Ref<Button> _targetBtn;
    bool _finishStep = false;
    Vec2 _scaleFactor{1};
    int _targetStep = 1;
    std::shared_ptr<TutorialScreen> _tutorialScreen;
    Camera* _mainCam = nullptr;
};

}  // namespace Velmora

#pragma once

#include "engine/scene/Component.h"
#include "items/quarters/CaptainQuarterWrapper.h"

namespace Velmora::Engine {
class Animator;
class ModelView;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

/// The cabin's room: its camera comes in when the tab opens, and the captain wears what is equipped, tries on what
/// is browsed, and takes a pose for each tab.
class CaptainQuarterController final : public Component {
public:
    static constexpr const char* kSceneName = "05.Captain's quarter";
    /// Where on its track the camera comes to rest.
    static constexpr float kTargetCameraPathIndex = 2;
    static constexpr int kLivePriority = 20;

    void OnSceneLoadedAction();
    void OnSceneLeaveAction();
    void OnEquipmentToggleAction(CaptainQuarterWrapper::CaptainQuarterToggle captainQuarterToggle);
    void OnItemSelectAction(EquipmentItem* equipmentItem);
    void OnEquipAction();
    void LoadEquipedItems(bool firstLoad);
    void ChangeGunFollowingState(bool newState);
    void ChangeSwordFollowingState(bool newState);

    VELMORA_FIELDS(_captainQuarterWrapper, _vessaAnimator, _vessaSuit, _virtualCamera, _trackSpeed, _gunHandTransform,
                   _swordHandTransfrom, _gunHipsTransform, _swordHipsTransform, _hatHeadTransfrom, _gunGameObjRef,
                   _swordGameObjRef, _hatGameObjRef)
    VELMORA_HANDLERS_WITH(Component, ChangeGunFollowingState, ChangeSwordFollowingState)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine Reveal();

    CaptainQuarterWrapper* _captainQuarterWrapper = nullptr;
    Ref<Animator> _vessaAnimator;
    /// The outfit is one model, so a suit changes it whole.
    Ref<ModelView> _vessaSuit;
    Ref<VirtualCamera> _virtualCamera;
    float _trackSpeed = 1;
    Ref<Object> _gunHandTransform, _swordHandTransfrom, _gunHipsTransform, _swordHipsTransform, _hatHeadTransfrom;
    /// The pieces the captain has on; trying one on changes its model.
    Ref<ModelView> _gunGameObjRef, _swordGameObjRef, _hatGameObjRef;
    Task _reveal;
};

}  // namespace Velmora

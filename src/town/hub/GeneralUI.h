#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class DollyTrack;
class Label;
class VirtualCamera;
}  // namespace Velmora::Engine

namespace Velmora {

class QuestDeleveryUI;
class ShipScriptableObject;

/// The root of the town's interface: its menus, the purse, and what happens whenever the town is shown.
class GeneralUI : public Component {
public:
    /// Starts the music of the port that the ship is in.
    static void PlayTownAmbient();

    void UpdateGold();
    Object* GoldTextParent() const;

    /// Shows a menu in place of this whole interface, and moves the camera.
    void TransferToSubMenu(const Ref<Object>& submenu, int pathIndex, bool changePath);
    void SwapMenus(const Ref<Object>& newMenu, const Ref<Object>& oldMenu);
    void SwapMenusAndPlaceCamera(const Ref<Object>& newMenu, const Ref<Object>& oldMenu,
                                 const Ref<Object>& camNewLocation);
    void TransferToCharacterSpawnLocation(int pathIndex);

    VELMORA_FIELDS(_ship, _mainMenu, _tavernMenu, _marketPlaceMenu, _shipMenu, _dockMenu, _navbar, _gold,
                   _virtualCamera, _smoothPath, _comercialQuestDelevery)
    VELMORA_HANDLERS(UpdateGold, TransferToSubMenu, SwapMenus, SwapMenusAndPlaceCamera,
                     TransferToCharacterSpawnLocation)

    ShipScriptableObject* _ship = nullptr;
    Ref<Object> _mainMenu;
    Ref<Object> _tavernMenu;
    Ref<Object> _marketPlaceMenu;
    Ref<Object> _shipMenu;
    Ref<Object> _dockMenu;
    Ref<Object> _navbar;
    Ref<DollyTrack> _smoothPath;
    /// The tavern's cargo tab, told whenever the port makes a new offer.
    Ref<QuestDeleveryUI> _comercialQuestDelevery;

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Label> _gold;
    Ref<VirtualCamera> _virtualCamera;
};

}  // namespace Velmora

/*
 * Declares the repair tab, which keeps no price or health of its own and works both out from the
 * ship whenever it needs them.
 */
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "ship/dock/Interval.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class ShipScriptableObject;
class TutorialOverlayWrapper;

/// The dock's repair tab: the ship's condition, a drawing of its damage, and one price to mend it all.
class Dock_RepairSubmenuUI final : public Component {
public:
    // The guide quest that a successful repair advances or skips.
    static constexpr int kRepairQuestId = 8;

    void LoadRepairDetails();
    void RepairButtonAction();

    VELMORA_FIELDS(_ship, _repairButton, _shipConditionValue, _repairValue, _mainText, _repairStatusText, _wrapper,
                   _enoughGoldColor, _notEnoughGoldColor, _shipDrawingReference, _shipSpritesBasedOnDamage,
                   _shipDamageIntervalsForShipDrawing)
    VELMORA_HANDLERS(LoadRepairDetails, RepairButtonAction)

private:
    // Refreshes on every opening, since gold, health and port may have changed while the tab was
    // hidden.
    void OnEnable() override { LoadRepairDetails(); }
    void OnStart() override;

    int Price() const;
    void ShowDrawing(int health);

    ShipScriptableObject* _ship = nullptr;
    Ref<Button> _repairButton;
    Ref<Label> _shipConditionValue, _repairValue, _mainText, _repairStatusText;
    TutorialOverlayWrapper* _wrapper = nullptr;
    Color _enoughGoldColor, _notEnoughGoldColor;
    Ref<Image> _shipDrawingReference;
    // Goes by index with the intervals below: interval 2 selects sprite 2. Keep the order of both
    // lists in step, with at least as many sprites as intervals. With no sprites, the drawing is
    // left alone.
    std::vector<const Sprite*> _shipSpritesBasedOnDamage;
    std::vector<Interval> _shipDamageIntervalsForShipDrawing;
};

}  // namespace Velmora

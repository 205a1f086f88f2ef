#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class ComboCard;
class EquipmentItem;

/// Describes a card, or what a blueprint makes. Loading either shows the panel.
class RewardItemDetailedView final : public Component {
public:
    void LoadDetailsView(const ComboCard& card);
    void LoadDetailsView(const EquipmentItem& item);

    VELMORA_FIELDS(_itemName, _itemTag, _itemDescription, _itemIconBackground, _itemIcon, _comboIcon, _closeButton,
                   _commonItemBackground, _rareItemBackground, _epicItemBackground)

private:
    void OnCreate() override;
    /// Grades count from 0.
    void Show(const Sprite* icon, int grade, const std::string& tag) const;

    Ref<Label> _itemName, _itemTag, _itemDescription;
    Ref<Image> _itemIconBackground, _itemIcon, _comboIcon;
    Ref<Button> _closeButton;
    const Sprite *_commonItemBackground = nullptr, *_rareItemBackground = nullptr, *_epicItemBackground = nullptr;
};

}  // namespace Velmora

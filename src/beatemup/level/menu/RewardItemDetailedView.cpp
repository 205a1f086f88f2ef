/*
 * Fills one detail panel from either a combo card or an equipment item. Each overload calls Show
 * for the parts they share, which also activates the panel, and then sets the texts itself. Both
 * set the combo icon's visibility, since the panel may last have shown the other kind.
 */
#include "beatemup/level/menu/RewardItemDetailedView.h"

#include <fmt/format.h>

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/grid/ItemCardText.h"
#include "items/rules/EquipmentItem.h"

namespace Velmora {

void RewardItemDetailedView::OnCreate() {
    _closeButton->onClick.Add(this, [this] { Owner().SetActive(false); });
}

void RewardItemDetailedView::LoadDetailsView(const ComboCard& card) {
    constexpr std::array kTags{"Common combo", "Rare combo", "Epic combo"};
    // Ranks count from 1, grades and tags from 0: rank 2 gives index 1, "Rare combo" on the rare
    // background. A rank outside 1 to 3 makes at() throw.
    Show(card._comboSprite, card.Rank() - 1, kTags.at(card.Rank() - 1));
    _comboIcon->Owner().SetActive(true);
    _comboIcon->SetSprite(card._comboPatternSprite);

    if (const auto* critical = dynamic_cast<const CriticalCard*>(&card)) {
        _itemName->SetText(critical->LevelData._comboName);
        // The multiplier is held in hundredths, so 300 reads as 3x.
        _itemDescription->SetText(fmt::format("Deals {}x sword damage.", critical->LevelData._damageMultiplier / 100));
    } else if (const auto* gunshot = dynamic_cast<const GunshotCard*>(&card)) {
        const int points = gunshot->LevelData._durabilityBreak;
        _itemName->SetText(gunshot->LevelData._comboName);
        _itemDescription->SetText(fmt::format("Breaks {} armor {}", points, points == 1 ? "point." : "points."));
    }
}

void RewardItemDetailedView::LoadDetailsView(const EquipmentItem& item) {
    // Rarity already counts from 0 and needs no minus 1, unlike a card's rank.
    Show(item.Icon().icon, static_cast<int>(item.Rarity()), ItemCardText::Tags(item, item.Type()));
    _comboIcon->Owner().SetActive(false);
    _itemName->SetText(item.Name());
    _itemDescription->SetText(ItemCardText::Stats(item, item.Type()));
}

void RewardItemDetailedView::Show(const Sprite* icon, int grade, const std::string& tag) const {
    Owner().SetActive(true);
    _itemIcon->SetSprite(icon);
    _itemIconBackground->SetSprite(
        std::array{_commonItemBackground, _rareItemBackground, _epicItemBackground}.at(grade));
    _itemTag->SetText(tag);
}

}  // namespace Velmora

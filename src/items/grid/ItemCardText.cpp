/*
 * Builds the short texts of item and combo cards from the rules objects, keeping no state.
 * Equipment text takes its kind from the caller, while combo text finds the card's class by a
 * cast.
 */
#include "items/grid/ItemCardText.h"

#include <cctype>

#include <fmt/format.h>

#include "beatemup/combat/rules/ComboCard.h"
#include "engine/core/Enum.h"
#include "items/rules/EquipmentItem.h"

namespace Velmora {

std::string ItemCardText::Tags(const EquipmentItem& item, EquipmentType type) {
    std::string kind = EnumName(type);
    // Passing a negative char to tolower is undefined, hence the step through unsigned char.
    for (char& letter : kind) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return EnumName(item.Rarity()) + " " + kind;
}

// The first line is there even at 0. A sword of strength 12 and luck 3 gives "+12 damage" and "+3
// luck", each ended by a line break.
std::string ItemCardText::Stats(const EquipmentItem& item, EquipmentType type) {
    const bool isArmour = type == EquipmentType::Hat || type == EquipmentType::Suit;
    std::string text = fmt::format("+{} {}\n", item.Strength(), isArmour ? "armor" : "damage");
    if (item.Luck() != 0) text += fmt::format("+{} luck\n", item.Luck());
    if (item.Charisma() != 0) text += fmt::format("+{} charisma\n", item.Charisma());
    if (item.Seamanship() != 0) text += fmt::format("+{} seamanship\n", item.Seamanship());
    return text;
}

std::string ItemCardText::CardStats(const EquipmentItem& item, EquipmentType type) {
    std::string text = Stats(item, type);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string ItemCardText::ComboStats(const ComboCard& card) {
    // The multiplier is kept in hundredths: 200 reads as 2x.
    if (const auto* critical = dynamic_cast<const CriticalCard*>(&card))
        return fmt::format("Deals {}x sword damage.", critical->LevelData._damageMultiplier / 100);
    if (const auto* gunshot = dynamic_cast<const GunshotCard*>(&card)) {
        const int points = gunshot->LevelData._durabilityBreak;
        return fmt::format("Breaks {} armor {}", points, points == 1 ? "point." : "points.");
    }
    // A card of any other class has no stat text, and the caller gets an empty string.
    return {};
}

std::string ItemCardText::ComboTags(const ComboCard& card) {
    switch (card.Rank()) {
        case 3: return "Epic combo";
        case 2: return "Rare combo";
        default: return "Common combo";
    }
}

}  // namespace Velmora

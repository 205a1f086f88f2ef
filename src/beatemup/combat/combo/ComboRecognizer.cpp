/*
 * Loads the player's cards into the gesture matcher and turns a recognized pattern back into its
 * card. The pattern's id links the two steps, so SetComboPatterns has to run before a drawing can
 * match.
 */
#include "beatemup/combat/combo/ComboRecognizer.h"

#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "engine/gesture/DrawArea.h"
#include "engine/gesture/GesturePattern.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora {

void GesturePatternDraw_Velmora::Show(const ComboCard& card) const {
    // A card without a sprite keeps the image that the template came with.
    if (card._comboPatternSpriteCombat) _patternImage->SetSprite(card._comboPatternSpriteCombat);
    _cardName->SetText(card._displayName);
}

bool ComboRecognizer::SetComboPatterns(const PlayerModule& playerModule) {
    if (playerModule._comboCards.empty()) return false;
    // Old patterns and hints go first, so that a repeated call does not double them.
    _patternDetector->matcher.Clear();
    _gesturePatterns_Parent->DestroyChildren();
    for (const ComboCard* card : playerModule._comboCards) {
        _patternDetector->matcher.Add(card->_pattern->id, card->_pattern->lines);
        Instantiate(_hintTemplate, _gesturePatterns_Parent).Get<GesturePatternDraw_Velmora>()->Show(*card);
    }
    _example->pattern = playerModule._comboCards.front()->_pattern;
    return true;
}

void ComboRecognizer::OnPatternRecognize(const GestureMatch& result, PlayerModule& playerModule) {
    const auto isDrawn = [&](const ComboCard* card) { return card->_pattern->id == result.id; };
    const auto card = std::ranges::find_if(playerModule._comboCards, isDrawn);
    // A pattern that belongs to none of her cards starts nothing.
    if (card == playerModule._comboCards.end()) return;
    // The id and the action must be in place before the event is raised, since its listeners may
    // read them.
    playerModule._comboID = (*card)->ID();
    playerModule._comboAction = (*card)->_action;
    playerModule._onComboEnter.Raise();
}

void ComboRecognizer::SetUIActive(bool activateObjects) const {
    Owner().SetActive(activateObjects);
    _fingerTrail->SetActive(activateObjects);
}

}  // namespace Velmora

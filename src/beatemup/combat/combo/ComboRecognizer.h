#pragma once

#include "engine/gesture/PatternDrawer.h"

namespace Velmora::Engine {
class DrawArea;
class Image;
class Label;
class Template;
struct GestureMatch;
}  // namespace Velmora::Engine

namespace Velmora {

class ComboCard;
class PlayerModule;

/// The reminder of one card's pattern, shown while the player draws.
class GesturePatternDraw_Velmora final : public Component {
public:
    void Show(const ComboCard& card) const;

    VELMORA_FIELDS(_patternImage, _cardName)

private:
    Ref<Image> _patternImage;
    Ref<Label> _cardName;
};

/// Teaches the draw area the player's cards, and starts the combo of the one that she draws. It shares its object
/// with everything that is shown while she does.
class ComboRecognizer final : public Component {
public:
    /// False if she has no cards.
    bool SetComboPatterns(const PlayerModule& playerModule);
    static void OnPatternRecognize(const GestureMatch& result, PlayerModule& playerModule);
    void SetUIActive(bool activateObjects) const;

    VELMORA_FIELDS(_patternDetector, _hintTemplate, _gesturePatterns_Parent, _example, _fingerTrail)

    Ref<DrawArea> _patternDetector;

private:
    const Template* _hintTemplate = nullptr;
    Ref<Object> _gesturePatterns_Parent;
    /// Traces her first card for the tutorial.
    Ref<PatternDrawer> _example;
    Ref<Object> _fingerTrail;
};

}  // namespace Velmora

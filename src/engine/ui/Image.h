#pragma once

#include "engine/ui/Widget.h"

namespace Velmora::Engine {

enum class ImageFit {
    Auto,  ///< As the theme says for the sprite's folder: icons keep their shape, the rest is stretched.
    Stretch,
    Contain,
    Cover,
};

/// The edge or the way from which an image fills.
enum class ImageFill { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, stretched in nine slices if it has a border. With no sprite it shows nothing.
/// While it can be seen, it keeps touches from what lies behind it.
class Image : public WidgetPart {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    void SetFillAmount(float amount) { fillAmount = amount; }

    Vec2 NaturalSize(float width) override;
    void Paint(WidgetPainter& painter) const override;
    bool StopsTouches() const override { return _sprite && color.a > 0; }

    VELMORA_FIELDS(_sprite, color, fit, fill, fillAmount, fillCentre, fillStart, borderScale, glow)
    VELMORA_HANDLERS_WITH(Component, SetSprite, SetColor, SetAlpha, SetFillAmount)

    Color color;
    ImageFit fit = ImageFit::Auto;
    ImageFill fill = ImageFill::Left;
    float fillAmount = 1;
    /// What a round fill turns about, in fractions of the picture. It may lie outside.
    Vec2 fillCentre{0.5f};
    /// Where a round fill starts, in turns from the top.
    float fillStart = 0;
    float borderScale = 1;
    /// How strongly it throbs with light, from 0 to 1.
    float glow = 0;

protected:
    /// It shows outside the shape of the mask above it instead of inside.
    bool _invertsMask = false;

private:
    Rect PictureRect(const Sprite& sprite, const Rect& area) const;

    const Sprite* _sprite = nullptr;
};

}  // namespace Velmora::Engine

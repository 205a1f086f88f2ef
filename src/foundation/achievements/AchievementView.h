#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
struct Achievement;
class Image;
class Label;
class Slider;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

/// One achievement, as a row of the list or as the notice of its unlocking.
class AchievementView final : public Component {
public:
    void Show(const Achievement& achievement);

    VELMORA_FIELDS(_icon, _name, _description, _progress, _progressText, _unlockedMark, _lockedTint, _secretIcon,
                   _secretName, _secretDescription)

private:
    void ShowProgress(const Achievement& achievement);

    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _description;
    // A notice has none of these three.
    Ref<Slider> _progress;
    Ref<Label> _progressText;
    Ref<Object> _unlockedMark;

    Color _lockedTint;
    const Sprite* _secretIcon = nullptr;
    std::string _secretName;
    std::string _secretDescription;
};

}  // namespace Velmora

/*
 * Puts one achievement into the widgets of a row or a notice; a hidden one gets the secret icon,
 * name and description, yet its tint still tells whether it is unlocked.
 */
#include "foundation/achievements/AchievementView.h"

#include "engine/services/AchievementService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Velmora {

void AchievementView::Show(const Achievement& achievement) {
    _icon->SetSprite(achievement.hidden ? _secretIcon : achievement.icon);
    _icon->color = achievement.IsUnlocked() ? kWhite : _lockedTint;
    _name->SetText(achievement.hidden ? _secretName : achievement.name);
    _description->SetText(achievement.hidden ? _secretDescription : achievement.description);
    if (_progress) ShowProgress(achievement);
}

void AchievementView::ShowProgress(const Achievement& achievement) {
    _unlockedMark->SetActive(achievement.IsUnlocked());
    // A single-step achievement has no bar, nor has an unlocked one. At 3 of 10 steps the slider
    // gets 0.3.
    _progress->Owner().SetActive(achievement.steps > 1 && !achievement.IsUnlocked());
    _progress->SetValue(static_cast<float>(achievement.progress) / static_cast<float>(achievement.steps));
    _progressText->SetText(fmt::format("{} / {}", achievement.progress, achievement.steps));
}

}  // namespace Velmora

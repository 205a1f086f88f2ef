/*
 * Declares the component behind the win screen, which takes its quest manager, player module,
 * widgets and art as fields and does its work from OnCreate. LoadWinView has to fill
 * _chestRewardItems before the blueprint, aesthetic and combo methods can read it.
 */
#pragma once

#include "beatemup/level/rules/LevelReward.h"
#include "engine/scene/Component.h"

namespace Velmora::Engine {
class Button;
class Image;
class Label;
class PointerEvents;
class Sprite;
}  // namespace Velmora::Engine

namespace Velmora {

class PlayerModule;
class QuestManager;
class RewardItemDetailedView;

/// The screen of a won level. Making it settles the win.
class LevelEndView final : public Component {
public:
    VELMORA_FIELDS(_questManager, _playerModule, _totalGoldReward, _chestImage, _commonChestArt, _rareChestArt,
                   _epicChestArt, _continueRewardButton, _blueprintRewardButton, _comboRewardButton,
                   _aestheticRewardButton, _mapRewardButton, _comboRewardImage, _comboRewardRankImage, _aestheticImage,
                   _itemSelected, _comboSelected, _star2, _star3, _rewardItemDetailedView, _commonFrame, _rareFrame,
                   _epicFrame, _tooltipOffset)

private:
    void OnCreate() override;

    void LoadWinView();
    void InitBlueprintButton() const;
    void InitAestheticButton();
    // The press handler keeps a reference to `button`, so the button has to live as long as its
    // handlers do.
    void InitTooltipButton(PointerEvents& button, bool isShown, const std::string& message);
    void SetComboRewardSprites() const;
    void LoadStars() const;
    void BlueprintRewardButtonAction() const;
    void ComboRewardButtonAction() const;
    /// Grades count from 0.
    const Sprite* FrameOf(int grade) const { return std::array{_commonFrame, _rareFrame, _epicFrame}.at(grade); }

    // Checked before use: without it, or without a current quest, the screen logs an error and
    // settles nothing.
    QuestManager* _questManager = nullptr;
    // Has to be set, because LoadStars reads the player's health through it unchecked.
    PlayerModule* _playerModule = nullptr;
    Ref<Label> _totalGoldReward;
    Ref<Image> _chestImage;
    const Sprite *_commonChestArt = nullptr, *_rareChestArt = nullptr, *_epicChestArt = nullptr;
    Ref<Button> _continueRewardButton, _blueprintRewardButton, _comboRewardButton;
    Ref<PointerEvents> _aestheticRewardButton, _mapRewardButton;
    Ref<Image> _comboRewardImage, _comboRewardRankImage, _aestheticImage;
    Ref<Object> _itemSelected, _comboSelected, _star2, _star3;
    Ref<RewardItemDetailedView> _rewardItemDetailedView;
    // FrameOf picks among these by grade, 0 to 2, and throws beyond that.
    const Sprite *_commonFrame = nullptr, *_rareFrame = nullptr, *_epicFrame = nullptr;
    /// In canvas units.
    Vec3 _tooltipOffset{120, 65, 0};

    // A member instead of a local, since the click handlers read it long after the win was
    // settled.
    ChestRewardResult _chestRewardItems;
};

}  // namespace Velmora

/*
 * Settles a won level as the screen is created and shows what it brought: gold, chest, stars and
 * reward buttons. The chest contents that SettleWin returns are kept in _chestRewardItems, which
 * decides what is shown and is read again when the blueprint or combo button is clicked. A reward
 * button without its item is hidden, and the click handlers rely on that, since they dereference
 * the item without a check.
 */
#include "beatemup/level/menu/LevelEndView.h"

#include "beatemup/combat/rules/CharacterDataModel.h"
#include "beatemup/combat/rules/ComboCard.h"
#include "beatemup/combat/rules/PlayerModule.h"
#include "beatemup/level/flow/vGameController_Velmora.h"
#include "beatemup/level/menu/LeaveLevel.h"
#include "beatemup/level/menu/RewardItemDetailedView.h"
#include "beatemup/level/rules/LevelWin.h"
#include "beatemup/level/rules/QuestData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/sound/AudioManager.h"
#include "foundation/widgets/GeneralTooltip.h"
#include "items/rules/EquipmentItem.h"
#include "ship/rules/cosmetics/CosmeticItems.h"

namespace Velmora {
namespace {

constexpr const char* kAesheticButtonMessage = "New aesthetic item unlocked";
constexpr const char* kFogPieceButtonMessage = "New map part unlocked";

}  // namespace

void LevelEndView::OnCreate() {
    _continueRewardButton->onClick.Add(this, [] { LeaveLevel(StoryMissionPart::End, Scenes::Town); });
    // Comes after the continue button is wired, so the player can leave even when the settling
    // stops early for want of a quest.
    LoadWinView();
    _blueprintRewardButton->onClick.Add(this, &LevelEndView::BlueprintRewardButtonAction);
    _comboRewardButton->onClick.Add(this, &LevelEndView::ComboRewardButtonAction);
}

void LevelEndView::LoadWinView() {
    AudioManager::Instance().PlaySound(UISounds::QuestEndPanel);
    if (!_questManager || !_questManager->CurrentQuest)
        return LogError("The level cannot be paid: the quest manager reference is missing, or it has no current quest");

    // The counter of picked-up gold is only an input; the label below shows win.gold, the settled
    // amount.
    const LevelWin win = SettleWin(*_questManager, *vGameController_Velmora::kAccumulatedGold);
    _chestRewardItems = win.chest;
    _totalGoldReward->SetText(std::to_string(win.gold));
    const std::array chests{_commonChestArt, _rareChestArt, _epicChestArt};
    // The difficulty serves as an index, so its values have to run 0, 1, 2 in the order common,
    // rare, epic. Any other value makes at() throw.
    _chestImage->SetSprite(chests.at(static_cast<size_t>(_questManager->CurrentQuest->Dificulty())));
    InitBlueprintButton();
    InitTooltipButton(*_mapRewardButton, win.openedMapPiece, kFogPieceButtonMessage);
    InitAestheticButton();
    SetComboRewardSprites();
    LoadStars();
}

void LevelEndView::InitBlueprintButton() const {
    const Item* const item = _chestRewardItems._equipmentItemRewards;
    _blueprintRewardButton->Owner().SetActive(item != nullptr);
    if (item) Ref(_blueprintRewardButton->Owner().Get<Image>())->SetSprite(FrameOf(static_cast<int>(item->Rarity())));
}

void LevelEndView::InitAestheticButton() {
    const Item* const item = _chestRewardItems._aestheticItemRewards;
    InitTooltipButton(*_aestheticRewardButton, item != nullptr, kAesheticButtonMessage);
    if (item) _aestheticImage->SetSprite(item->Icon().icon);
    // A colour item also tints the icon with its own colour; for other items the image keeps the
    // colour it has.
    if (const auto* paint = dynamic_cast<const AestheticColorItem*>(item))
        _aestheticImage->color = paint->_itemIconColor;
}

void LevelEndView::InitTooltipButton(PointerEvents& button, bool isShown, const std::string& message) {
    button.Owner().SetActive(isShown);
    // The place is worked out at each press, so it follows the button's position and the canvas
    // scale at that moment: at 2 pixels per unit, an offset of 120, 65 becomes 240, 130. The
    // message is captured by value because the handler outlives the argument.
    button.onDown.Add(this, [this, &button, message] {
        const Vec3 place = button.Owner().Position() + _tooltipOffset * Canvas::PixelsPerUnit();
        Ref(GeneralTooltip::Instance())->SetTooltip(place, message, GeneralTooltip::TooltipDirection::Up);
    });
    button.onUp.Add(this, [] { Ref(GeneralTooltip::Instance())->DeactivateTooltip(); });
}

void LevelEndView::SetComboRewardSprites() const {
    const ComboCard* const card = _chestRewardItems._combo;
    _comboRewardButton->Owner().SetActive(card != nullptr);
    if (!card) return;
    _comboRewardImage->SetSprite(card->_comboSprite);
    // Ranks count from 1 and frames from 0, so rank 3 gives index 2, the epic frame.
    _comboRewardRankImage->SetSprite(FrameOf(card->Rank() - 1));
}

void LevelEndView::LoadStars() const {
    const CharacterDataModel& player = *_playerModule->_characterData;
    // Rated by the health she has left. One star leaves both objects off, two show _star2, and
    // three show _star2 and _star3.
    const int stars = StarsFor(player.GetCurrentHealth(), player.GetMaxHealth());
    _star2->SetActive(stars >= 2);
    _star3->SetActive(stars >= 3);
}

void LevelEndView::BlueprintRewardButtonAction() const {
    // A cast to a reference throws if the item is of another type, so the blueprint reward has to
    // be an EquipmentItem.
    _rewardItemDetailedView->LoadDetailsView(
        dynamic_cast<const EquipmentItem&>(*_chestRewardItems._equipmentItemRewards));
    _itemSelected->SetActive(true);
    _comboSelected->SetActive(false);
}

void LevelEndView::ComboRewardButtonAction() const {
    _rewardItemDetailedView->LoadDetailsView(*_chestRewardItems._combo);
    _itemSelected->SetActive(false);
    _comboSelected->SetActive(true);
}

}  // namespace Velmora

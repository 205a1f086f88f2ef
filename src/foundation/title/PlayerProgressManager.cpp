#include "foundation/title/PlayerProgressManager.h"

#include "engine/effects/FeedbackSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextField.h"
#include "foundation/save/GameManager.h"
#include "foundation/services/PlayServices.h"
#include "foundation/services/PopupWrapper.h"
#include "foundation/sound/AudioManager.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {
namespace {

bool IsInUse(const std::string& file) {
    return GameManager::Instance()->FilenameExists(file);
}

bool IsSignedIn() {
    const AchievementService& service = PlayServices::Instance()->Service();
    return service.IsReachable() && service.IsSignedIn();
}

}  // namespace

void PlayerProgressManager::OnCreate() {
    _no->onClick.Add(this, &PlayerProgressManager::DeclineDeleteAction);
    _newSaveSlot->onClick.Add(this, &PlayerProgressManager::NewSlotButtonAction);
    _confirmNewSlot->onClick.Add(this, [this] { ConfirmSlotCreation(false); });
    _closeNewSlotPanel->onClick.Add(this, &PlayerProgressManager::CloseNewSlotAction);

    _usualTextColor = _inputFieldText->color;
    _nameInputSlot->onFocus.Add(this, [this] { PlayerNameEditWarning(); });
    _nameInputSlot->onValueChanged.Add(this, [this] {
        if (!PlayerNameEditWarning()) ClearNameRefused();
    });
    _nameInputSlot->onEndEdit.Add(this, &PlayerProgressManager::HideNameHint);
    _nameInputSlot->onSubmit.Add(this, [this] { ConfirmSlotCreation(false); });
}

void PlayerProgressManager::OnStart() {
    AudioManager::Instance().PlayAmbientSound(AmbientSounds::Login, false, 0.02f);
    for (int index = 0; index < SlotFile::kSlotCount; ++index) _playerSaveFiles.push_back(SlotFile::Name(index));
    UpdateSlots();

    // The service answers at once, so the first visit of a run differs from later ones only by this flag.
    PlayServices& services = *PlayServices::Instance();
    if (services.Service().IsReachable()) services.isFristLogIn = true;
    _openAchievements->Owner().SetActive(IsSignedIn());
    if (_playerSlotCount == 0) NewSlotButtonAction();
    _entryFeedbacks->Play();
}

int PlayerProgressManager::PlayerSlotsCount() const {
    return static_cast<int>(std::ranges::count_if(_playerSaveFiles, IsInUse));
}

void PlayerProgressManager::UpdateSlots() {
    _playerSlotCount = PlayerSlotsCount();
    for (int index = 0; index < SlotFile::kSlotCount; ++index) ShowSlot(index);
    _newSaveSlot->Owner().SetActive(_playerSlotCount < SlotFile::kSlotCount);
}

void PlayerProgressManager::ShowSlot(int index) {
    const bool exists = IsInUse(_playerSaveFiles[index]);
    Button& select = *_selectSlots.at(index);
    select.Owner().Parent()->SetActive(exists);
    select.Owner().Get<Image>()->SetSprite(exists ? _fullSlot : _emptySlot);
    select.onClick.Set(this, [=, this] { SlotButtonFunctionality(exists, index); });
    _deleteSlots.at(index)->onClick.Set(this, [=, this] { DeleteSlotAction(index, exists); });
    if (!exists) return;

    const std::optional<PlayerProgress> saved = GameManager::Instance()->PeekSlot(_playerSaveFiles[index]);
    const std::string name = saved ? saved->_playerName : kSlotNameDamaged;
    select.interactable = saved.has_value();
    select.Owner().GetInChildren<Label>()->SetLiteralText(name.empty() ? kSlotNameOldSave : name);
}

void PlayerProgressManager::SlotButtonFunctionality(bool saveSlotExists, int index) {
    AudioManager::Instance().PlaySound(UISounds::NewOrLoadSlotButton);
    GameManager& saves = *GameManager::Instance();
    saves.EnterPlayerFilename(_playerSaveFiles.at(index));
    if (saveSlotExists && saves.LoadUser()) ShipModule::Current()._finishedTutorial = true;
}

void PlayerProgressManager::DeleteSlotAction(int targetSlot, bool slotExists) {
    if (!slotExists) return;
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
    _confirmPanel->SetActive(true);
    _yes->onClick.Set(this, [=, this] { ConfirmDeleteAction(targetSlot); });
}

void PlayerProgressManager::ConfirmDeleteAction(int targetSlot) {
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
    GameManager::Instance()->EnterPlayerFilename(_playerSaveFiles.at(targetSlot));
    GameManager::Instance()->DeleteUser();
    _confirmPanel->SetActive(false);
    UpdateSlots();
}

void PlayerProgressManager::DeclineDeleteAction() {
    AudioManager::Instance().PlaySound(UISounds::ClickButton);
    _confirmPanel->SetActive(false);
}

void PlayerProgressManager::NewSlotButtonAction() {
    SetActiveStateAdditinonalUI(true);
    _openAchievements->Owner().SetActive(false);
}

void PlayerProgressManager::CloseNewSlotAction() {
    SetActiveStateAdditinonalUI(false);
    EnableAchievementsButton();
}

void PlayerProgressManager::SetActiveStateAdditinonalUI(bool newState) {
    _slotCreationPanel->SetActive(newState);
    _slotsParent->SetActive(!newState);
    _settingsButton->Owner().SetActive(!newState);
    _creditsButton->Owner().SetActive(!newState);
}

void PlayerProgressManager::ActivateAchievementsPanel() {
    PlayServices::ShowAchievementUI();
    if (PlayServices::ShowsRecords()) Start(HideUnderRecords());
}

Routine PlayerProgressManager::HideUnderRecords() {
    std::vector<Ref<Object>> hidden;
    for (const Ref<Object>& object : _underRecords)
        if (object && object->IsActive()) hidden.push_back(object);
    for (const Ref<Object>& object : hidden) object->SetActive(false);
    co_await Until([] { return !PlayServices::ShowsRecords(); });
    for (const Ref<Object>& object : hidden)
        if (object) object->SetActive(true);
}

void PlayerProgressManager::EnableAchievementsButton() {
    if (IsSignedIn()) _openAchievements->Owner().SetActive(true);
}

void PlayerProgressManager::ConfirmSlotCreation(bool saveSlotExists) {
    AudioManager::Instance().PlaySound(UISounds::RenameBtn);
    const auto freeFile = std::ranges::find_if_not(_playerSaveFiles, IsInUse);
    if (freeFile == _playerSaveFiles.end()) {
        // The last slot was taken while the panel was open. The list shows that there is no room.
        CloseNewSlotAction();
        return UpdateSlots();
    }
    if (PlayerNameEditWarning()) return ShowNameRefused();

    GameManager& saves = *GameManager::Instance();
    saves.EnterPlayerFilename(*freeFile);
    if (!saveSlotExists) saves.CreateUser();
    saves.RegisterPlayerName(*freeFile, _nameInputSlot->Text());
}

bool PlayerProgressManager::PlayerNameEditWarning() {
    const std::u32string name = DecodeUtf8(_nameInputSlot->Text());
    const bool isRefused = name.empty() || std::ssize(name) < _nameMinimumCharactersRequired || !IsAlphanumeric(name);
    if (isRefused)
        _popupWrapper->OnMenuActivation.Raise(_nameCharactersPopupText, _nameCharactersPopupSprite);
    else
        HideNameHint();
    return isRefused;
}

void PlayerProgressManager::HideNameHint() {
    _popupWrapper->OnMenuDeactivation.Raise(_nameCharactersPopupText, _nameCharactersPopupSprite);
}

void PlayerProgressManager::ShowNameRefused() {
    _nameInputSlot->Focus();
    _invalidMessage->SetActive(true);
    // Only a wash on the field, or the name could not be read against it.
    _nameInputSlot->Owner().Get<Image>()->color = Lerp(kWhite, _inputFieldInvalidColor, 0.25f);
    _inputFieldText->color = _inputFieldInvalidColor;
}

void PlayerProgressManager::ClearNameRefused() {
    _invalidMessage->SetActive(false);
    _nameInputSlot->Owner().Get<Image>()->color = kWhite;
    _inputFieldText->color = _usualTextColor;
}

}  // namespace Velmora

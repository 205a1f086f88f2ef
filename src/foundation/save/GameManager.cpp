/*
 * Keeps the live game and the slot files in step. Two paths matter: the selected file, set by
 * EnterPlayerFilename, and the file in play, which Restore copies from it and which saves are
 * written to. Reading goes through ReadSlot, which validates before Restore touches the live data.
 * SaveUser only sets a flag, so methods that look at files or change the selection first call
 * WritePendingSave.
 */
#include "foundation/save/GameManager.h"

#include "beatemup/level/rules/QuestManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "engine/services/Analytics.h"
#include "foundation/flow/DataSceneManager.h"
#include "foundation/services/PlayServices.h"
#include "foundation/services/PopupWrapper.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

bool Exists(const Path& file) {
    std::error_code unreachable;
    // With an error code, exists gives false instead of throwing when the file cannot be reached.
    return std::filesystem::exists(file, unreachable);
}

}  // namespace

void GameManager::OnCreate() {
    Singleton::OnCreate();
    if (Owner().IsDoomed()) return;
    Owner().KeepAcrossScenes();
    if (!PlayServices::Instance()) Instantiate(_gameServiceTemplate);
    // kPath ends in a slash, so a file name can be appended to the folder directly.
    _fullDirectory = Device::DataFolder().string().append(kPath);
}

void GameManager::OnStart() {
    DataSceneManager::Instance()->LoadScene(Scenes::Login);
}

bool GameManager::FilenameExists(const std::string& filename) {
    // A slot whose first save is still waiting has no file yet; writing it now lets the check find
    // it.
    WritePendingSave();
    return Exists(_fullDirectory + filename);
}

bool GameManager::IsSlotDamaged(const std::string& filename) {
    return FilenameExists(filename) && !PeekSlot(filename);
}

std::optional<PlayerProgress> GameManager::PeekSlot(const std::string& filename) {
    std::optional<SlotFile> slot = ReadSlot(_fullDirectory + filename);
    return slot ? std::optional(std::move(slot->progress)) : std::nullopt;
}

void GameManager::EnterPlayerFilename(const std::string& filename) {
    WritePendingSave();
    _fullDirectoryAndFile = _fullDirectory + filename;
}

std::optional<PlayerProgress> GameManager::GetPlayerProgress() {
    // PeekSlot adds the folder itself, so only the file name is passed on.
    return PeekSlot(_fullDirectoryAndFile.filename());
}

std::string GameManager::GetUserPlayerName(const std::string& filename) {
    if (!FilenameExists(filename)) return {};
    EnterPlayerFilename(filename);
    return GetPlayerProgress().value_or(PlayerProgress())._playerName;
}

bool GameManager::IsUserUnencrypted() {
    const std::optional<SlotFile> slot = ReadSlot(_fullDirectoryAndFile);
    return slot && slot->isPlain;
}

std::optional<SlotFile> GameManager::ReadSlot(const Path& file) {
    WritePendingSave();
    if (!Exists(file)) return std::nullopt;
    try {
        SlotFile slot = SlotFile::Read(file);
        // Validation needs the live ship, map and fog for comparison. An Error here turns into an
        // empty result, before any progress has been applied.
        slot.progress._shipProgress.Validate(_ship->module);
        slot.progress._mapProgress.Validate(*_map);
        slot.progress._fogProgress.Validate(*_fog);
        return slot;
    } catch (const Error& error) {
        LogWarning("{} is damaged: {}", file.string(), error.what());
        return std::nullopt;
    }
}

bool GameManager::LoadUser() {
    if (!RestoreUser()) return false;
    EnterGame();
    return true;
}

bool GameManager::RestoreUser() {
    std::optional<SlotFile> slot = ReadSlot(_fullDirectoryAndFile);
    if (!slot) {
        _popupWrapper->OnMenuActivation.Raise("This save is damaged and cannot be loaded.", nullptr);
        return false;
    }
    Restore(std::move(slot->progress));
    // A plain file is replaced by the encoded form with the next pending save.
    if (slot->isPlain) SaveUser();
    return true;
}

// The game is entered from memory rather than read back, so that it starts even if its file cannot be written.
void GameManager::CreateUser() {
    // A waiting request belongs to the game still in play. It must be written before Restore
    // replaces that game's data and path.
    WritePendingSave();
    Restore({._shipProgress = _newUser->_playerNew});
    PlayServices::IncrementAchivementOneStep(achievement_citizen);
    SaveUser();
    // Writes at once, before EnterGame starts to change the scene.
    WritePendingSave();
    EnterGame();
}

void GameManager::RegisterPlayerName(const std::string& filename, const std::string& playerName) {
    if (FilenameExists(filename)) {
        EnterPlayerFilename(filename);
        if (!LoadUser()) return;
    }
    // A new game whose first write failed has no file yet, but is in play.
    if (_fileInPlay != _fullDirectory + filename || !PlayerName().empty()) return;
    _playerProgress._playerName = playerName;
    SaveUser();
}

void GameManager::DeleteUser() {
    // Settles a waiting request first, so that it cannot bring the file back after the removal.
    // Removing a missing file is no failure. Clearing the path in play makes later save requests
    // do nothing; after a failed removal it stays, and saves go on.
    WritePendingSave();
    std::error_code failure;
    std::filesystem::remove(_fullDirectoryAndFile, failure);
    if (failure)
        LogError("{} cannot be deleted: {}", _fullDirectoryAndFile.string(), failure.message());
    else if (_fileInPlay == _fullDirectoryAndFile)
        _fileInPlay.clear();
}

void GameManager::Restore(PlayerProgress progress) {
    _playerProgress = std::move(progress);
    _fileInPlay = _fullDirectoryAndFile;
    _map->LoadFromJson();
    _fog->LoadDataFromBalance();
    // Progress goes on last, over the data loaded above: a save may hold fewer ports or fog pieces
    // than the game, and those it lacks keep what they have.
    _playerProgress._shipProgress.LoadProgress(_ship->module);
    _playerProgress._mapProgress.LoadProgress(*_map);
    _playerProgress._fogProgress.LoadProgress(*_fog);
}

void GameManager::EnterGame() const {
    ShipModule& module = _ship->module;
    Analytics::LogEvent(Analytics::kEventScore,
                        {{Analytics::kParameterLevel, module.days}, {Analytics::kParameterScore, module.Gold.Value()}});
    StoryMission* const mission = module._storyManager.GetCurrentStoryMission();
    // The opening story plays only while there is a current mission and Chapter1 is still locked.
    // Otherwise the quest is cleared and the town opens, which needs a current port, or LoadScene
    // throws.
    const bool isOpening = mission && !module._storyManager.IsChapterUnlocked(StoryProgression::Chapter1);
    module._questManager->CurrentQuest = isOpening ? mission->_questData : nullptr;
    if (isOpening) mission->_storyMissionPart = StoryMissionPart::Beginning;
    DataSceneManager::Instance()->LoadScene(isOpening ? Scenes::Story : Scenes::Town);
}

std::string GameManager::EncodeSnapshot() {
    // Copies the live state into the progress first; the player name is already there.
    _playerProgress._shipProgress.SaveProgress(_ship->module);
    _playerProgress._fogProgress.SaveProgress(*_fog);
    _playerProgress._mapProgress.SaveProgress(*_map);
    return SlotFile::Encode(_playerProgress);
}

void GameManager::WritePendingSave() {
    // The flag is cleared before the write, so a failed save is not tried again until the next
    // SaveUser. With no file in play the request is dropped.
    if (!std::exchange(_isSaveRequested, false) || _fileInPlay.empty()) return;
    try {
        WriteFileSafely(_fileInPlay, EncodeSnapshot());
    } catch (const std::exception& error) {
        LogError("The game could not be saved: {}", error.what());
        _popupWrapper->OnMenuActivation.Raise("The game could not be saved.", nullptr);
    }
}

}  // namespace Velmora

#pragma once

#include <optional>

#include "foundation/base/Singleton.h"
#include "foundation/save/SlotFile.h"

namespace Velmora {

class PopupWrapper;

/// Starts the game and looks after the save slots.
///
/// Loading, creating and deleting work on the selected file. Saves always go to the slot in play, so that looking at
/// another slot can never overwrite it.
class GameManager final : public Singleton<GameManager> {
public:
    static constexpr std::string_view kPath = "/PlayerSlots/";

    bool FilenameExists(const std::string& filename);
    /// The file exists but cannot be loaded.
    bool IsSlotDamaged(const std::string& filename);
    /// Nothing for a missing or damaged file. Leaves the selection alone.
    std::optional<PlayerProgress> PeekSlot(const std::string& filename);

    void EnterPlayerFilename(const std::string& filename);
    /// Nothing if the selected file is missing or damaged.
    std::optional<PlayerProgress> GetPlayerProgress();
    /// Selects the file if it exists. Empty for a missing, damaged or unnamed slot.
    std::string GetUserPlayerName(const std::string& filename);
    bool IsUserUnencrypted();

    /// Loads the selected slot and enters the game. If it cannot, it tells the player, changes nothing and gives false.
    bool LoadUser();
    /// The same, but stays in the present scene.
    bool RestoreUser();
    /// Starts a new game in the selected slot.
    void CreateUser();
    /// Loads a slot and names it, unless it has a name.
    void RegisterPlayerName(const std::string& filename, const std::string& playerName);
    void DeleteUser();

    /// Asks for a save. All requests of a frame become one write at its end, so none falls inside a transaction.
    void SaveUser() { _isSaveRequested = true; }
    /// Does the requested save, if there is one. A failure is logged and shown, and leaves the old file whole.
    void WritePendingSave();
    /// The text that a save would write now.
    std::string EncodeSnapshot();

    const std::string& PlayerName() const { return _playerProgress._playerName; }
    /// Empty while no game is loaded.
    const Path& FileInPlay() const { return _fileInPlay; }

    VELMORA_FIELDS(_newUser, _gameServiceTemplate, _ship, _fog, _map, _popupWrapper)

private:
    void OnCreate() override;
    void OnStart() override;

    std::optional<SlotFile> ReadSlot(const Path& file);
    void Restore(PlayerProgress progress);
    void EnterGame() const;

    SO_NewUser* _newUser = nullptr;
    const Template* _gameServiceTemplate = nullptr;
    ShipScriptableObject* _ship = nullptr;
    SO_Fog* _fog = nullptr;
    SO_WorldMapPortsBalance* _map = nullptr;
    PopupWrapper* _popupWrapper = nullptr;

    PlayerProgress _playerProgress;
    std::string _fullDirectory;
    Path _fullDirectoryAndFile;
    Path _fileInPlay;
    bool _isSaveRequested = false;
};

}  // namespace Velmora

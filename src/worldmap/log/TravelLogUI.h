#pragma once

#include "engine/scene/Component.h"
#include "worldmap/rules/EncounterRegistry.h"

namespace Velmora::Engine {
class Button;
class Label;
class Sprite;
class Template;
}  // namespace Velmora::Engine

namespace Velmora {

class CameraFollowWorldMap;
class DebrisLogUI;
class NavMeshManager;
class PirateLogUI;
class SO_Port;
class StormLogUI;

/// What happened on the last voyage: a summary, and behind it a page for each encounter.
class TravelLogUI final : public Component {
public:
    /// Opens the log on these encounters, once the ship has had a moment to tie up.
    void SetRegistredEncounter(const EncounterRegistry& registry);
    void SetNavMeshManager(NavMeshManager* navMeshManager);

    void DisplayLogs();
    void UpdateLog();
    void CloseButtonAction();
    void PreviousLogButtonAction();
    void NexLogButtonACtion();
    void ShorcutButtonAction(int targetIndex);

    VELMORA_FIELDS(_voyageMessage, _noEncounterMessages, _book, _closeButton, _previousLog, _nextLog, _stormLogUI,
                   _debrisLogUI, _pirateLogUI, _pirateEncounterIcon, _debrisEncounterIcon, _stormEncounterIcon,
                   _shortcutPrefab, _shorcutsContainer, _travelSummary, _noEncounterMessageText, _voyageMessageText,
                   _mostWortyEncountersLabel, _cameraFollow)

    SO_Port* _originalPort = nullptr;

private:
    static constexpr int kSummaryPage = -1;

    void OnCreate() override;
    int EncounterCount() const;
    void ShowSummary();
    void ShowEncounter(const EncounterEntryData* entry);
    void DeactivateAllLogs();
    void AddEncounterShortcuts();
    const Sprite* GetEncounterSpriteBasedOnClassType(const EncounterEntryData* entry) const;

    /// {0} is the origin, {1} the destination, {2} the days at sea and {3} the gold paid.
    std::string _voyageMessage;
    std::vector<std::string> _noEncounterMessages;
    /// All that is shown while the log is open.
    Ref<Object> _book;
    Ref<Button> _closeButton, _previousLog, _nextLog;
    Ref<StormLogUI> _stormLogUI;
    Ref<DebrisLogUI> _debrisLogUI;
    Ref<PirateLogUI> _pirateLogUI;
    const Sprite* _pirateEncounterIcon = nullptr;
    const Sprite* _debrisEncounterIcon = nullptr;
    const Sprite* _stormEncounterIcon = nullptr;
    /// A button with an image called "Icon" inside.
    const Template* _shortcutPrefab = nullptr;
    Ref<Object> _shorcutsContainer, _travelSummary;
    Ref<Label> _noEncounterMessageText, _voyageMessageText, _mostWortyEncountersLabel;
    Ref<CameraFollowWorldMap> _cameraFollow;

    Ref<NavMeshManager> _navMeshManager;
    EncounterRegistry _registredEncounter;
    int _currentEncounterIndex = kSummaryPage;
};

}  // namespace Velmora

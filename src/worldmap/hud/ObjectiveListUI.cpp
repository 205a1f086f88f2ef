/*
 * Rebuilds the list of goals from the ship's state, with the story mission first and then one row
 * for each active contract. Load and OnEnable both lead to GenerateElements, which empties the
 * container before it adds rows, so that repeated calls do not pile them up. Each row is filled by
 * one of two LoadData forms, of which only the one for contracts shows a deadline.
 */
#include "worldmap/hud/ObjectiveListUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/parts/ResourceCargo.h"
#include "ship/rules/trade/SO_Resources.h"
#include "town/rules/StoryManager.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {

void QComercialListElement::LoadData(const ComercialQuestData& questData, int currentDate, const Sprite* iconRes) {
    _resourceImage->SetSprite(iconRes);
    _townName->SetText(fmt::format("{} ", questData._currentPortName));
    _resource->SetText(fmt::format("{} {}", questData._wantedQuantity, EnumName(questData._wantedResource)));
    // Undoes the hiding done by the other overload, so a row can be filled by either in any order.
    _days->Owner().SetActive(true);
    // A contract that ends on day 12 reads "3 days left" on day 9.
    _days->SetText(fmt::format("{} days left", questData._endDate - currentDate));
}

void QComercialListElement::LoadData(const std::string& topText, const Sprite* icon) {
    _resourceImage->SetSprite(icon);
    std::string text = topText;
    std::ranges::replace(text, '_', ' ');
    _townName->SetText(text);
    _resource->SetText(kStoryMissionMessage);
    _days->Owner().SetActive(false);
}

void ObjectiveListUI::Load() {
    Owner().SetActive(true);
    // Called outright, so that a list which is already open is rebuilt too.
    GenerateElements();
}

QComercialListElement& ObjectiveListUI::AddRow() {
    return *Instantiate(_questDataElement, _elementsContainer.Get()).Get<QComercialListElement>();
}

void ObjectiveListUI::GenerateElements() {
    _elementsContainer->DestroyChildren();
    ShipModule& ship = ShipModule::Current();
    const StoryMission* mission = ship._storyManager.GetCurrentStoryMission();
    const std::vector<ComercialQuestData>& contracts = ship.comercialQuestManager._activeQuests;
    _noQuestActivePanel->SetActive(contracts.empty() && !mission);
    if (mission) {
        // A fog object set on this component takes precedence over the shared one.
        const SO_Fog& fog = _fogs ? *_fogs : SO_Fog::Instance();
        const bool unlocked = fog.IsPortInUnlockedArea(mission->_town);
        // While the mission's town lies under fog, two rows appear and neither names it: a hint to
        // open more of the map, then a notice that the town is undiscovered.
        if (!unlocked) AddRow().LoadData(_kUnlockFogMessage, _unlockFogIcon);
        AddRow().LoadData(unlocked ? std::string(EnumName(mission->_town)) : _kDiscoverTownMessage, _storyMissionIcon);
    }
    const SO_Resources& resources = *ship.Cargo()._available;
    for (const ComercialQuestData& contract : contracts)
        AddRow().LoadData(contract, ship.days, resources.ExtractResourceSprite(contract._wantedResource));
}

}  // namespace Velmora

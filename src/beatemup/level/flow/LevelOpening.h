#pragma once

#include "engine/scene/Component.h"
#include "town/rules/Journal.h"

namespace Velmora {

/// Fades a story level in, under its chapter's name.
class StoryQuestStartActions final : public Component {
    static constexpr float _centralMessageDuration = 6;

    void OnStart() override;
};

/// Opens pages of the journal as its scene starts.
class JournalSubchapterUnlocker final : public Component {
public:
    VELMORA_FIELDS(_townSubchapters, _shipSubchapters, _travelSubchapters, _combatSubchapters, _storySubchapters)

private:
    void OnStart() override;

    std::vector<TownSubchapter> _townSubchapters;
    std::vector<ShipSubchapter> _shipSubchapters;
    std::vector<TravelSubchapter> _travelSubchapters;
    std::vector<CombatSubchapter> _combatSubchapters;
    std::vector<StorySubchapter> _storySubchapters;
};

}  // namespace Velmora

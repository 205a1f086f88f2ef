/*
 * Stands barrels on randomly picked places as its object is created, and none if there is no
 * current quest.
 */
#include "beatemup/level/flow/BarrelPlacer.h"

#include "beatemup/level/rules/QuestData.h"
#include "beatemup/level/rules/QuestManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Template.h"
#include "ship/rules/ShipModule.h"

namespace Velmora {

void BarrelPlacer::GenerateBarrels() const {
    const QuestData* const quest = ShipModule::Current()._questManager->CurrentQuest;
    if (!quest) return;
    std::vector<Object*> places(_barrelsSpawnTransforms.begin(), _barrelsSpawnTransforms.end());
    if (places.empty()) places = Owner().Children();

    // Each used place is struck off, so none gets two barrels; 5 barrels with 3 places give 3.
    for (int count = 0; count < quest->NumberOfBarrels() && !places.empty(); ++count) {
        Object* const place = Random::Pick(places);
        Instantiate(_barrelTemplate, place->Position(), place->Rotation(), place);
        std::erase(places, place);
    }
}

}  // namespace Velmora

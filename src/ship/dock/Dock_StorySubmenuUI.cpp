/*
 * Fills the dock's page about the docked port: title, description and one icon for each good the
 * port makes. The texts come first, because a port without balance data for its resources ends the
 * method before any icon is made.
 */
#include "ship/dock/Dock_StorySubmenuUI.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ship/rules/ShipModule.h"
#include "ship/rules/ports/PortMapData.h"
#include "ship/rules/trade/SO_Resources.h"
#include "ship/rules/trade/TownResource.h"

namespace Velmora {

void Dock_StorySubmenuUI::LoadDataUI() {
    ShipModule& ship = _ship->module;
    const PortMapData& port = ship.DockedPort();
    _mainTitle->SetLiteralText(port._name + " harbor");
    _resourceProducedText->SetLiteralText("Resources produced in " + port._name);
    _description->SetText(port._balance._description);
    const TownResource* const trade = port.CurrentPortResourcesBalanceData();
    if (!trade) return;
    const SO_Resources& goods = *ship.Cargo()._available;
    // Stops at the end of the shorter list: with 3 saved resources and 5 in the balance list, only
    // the first 3 are looked at.
    for (size_t index = 0; index < port._save._townResources.size() && index < trade->_resourcesList.size(); ++index) {
        const ResourceProperties& good = trade->_resourcesList[index];
        if (good._balance._productionOfCurrentResource <= 0) continue;
        const ResourceType type = good._balance._resourceType;
        Object& icon = Instantiate(_iconTemplate, _resourcesThatAreProducedHolder);
        icon.SetName(EnumName(type));
        if (Image* image = icon.Get<Image>()) image->SetSprite(goods.ExtractResourceSprite(type));
    }
}

}  // namespace Velmora

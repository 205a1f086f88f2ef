/*
 * Runs the port economy through ten years of voyages and checks two things after each: stocks stay
 * between zero and capacity, and every region still offers a trade that pays for a long voyage.
 * The ports are grouped into regions first, then each step advances the shared port data and
 * BestProfit searches each group again.
 */
#include <gtest/gtest.h>

#include "engine/core/Lists.h"
#include "ship/rules/ports/SO_WorldMapPortsBalance.h"
#include "ship/rules/trade/PortEconomy.h"
#include "support/Voyager.h"
#include "worldmap/rules/SO_Fog.h"

namespace Velmora {
namespace {

/// The best that one lot of one good earns between two of the ports.
float BestProfit(const std::vector<SO_Port*>& ports) {
    constexpr int kLot = 30;
    // Starting from zero keeps the result from going negative when every trade would lose.
    float best = 0;
    for (const SO_Port* from : ports) {
        for (const SO_Port* to : ports) {
            const PortMapData &seller = from->_portMapData, &buyer = to->_portMapData;
            for (const ResourceType good : kGoods) {
                // The lot shrinks to what the seller has and the buyer can hold: with 12 in stock
                // and room for 50 it is 12, not 30.
                const int lot =
                    std::min({kLot, seller.GetStockOfSpecificResource(good), buyer.GetLeftSpaceForResource(good)});
                best = std::max(best, buyer.GetTradePrice(good, lot, false) - seller.GetTradePrice(good, lot, true));
            }
        }
    }
    return best;
}

TEST(Economy, StaysInRangeAndWorthSailingForTenYears) {
    Voyager game;
    std::map<std::string, std::vector<SO_Port*>> regions{{"the first piece", SO_Fog::Instance().fogPieces[0]->_ports}};
    // The first piece's ports stand on their own and again under their difficulty zone, so three
    // zones make four regions.
    for (const SO_FogPiece* piece : SO_Fog::Instance().fogPieces)
        Append(regions[EnumName(piece->_fogData._difficultyZone)], piece->_ports);
    ASSERT_EQ(regions.size(), 4u);
    constexpr int kVoyageDays = 5;
    const auto longVoyage = static_cast<float>(Voyager::Sailing().GetTravelCost(15));

    for (int day = 0; day < 10 * ShipModule::kDaysInAYear; day += kVoyageDays) {
        PortEconomy::AdvanceAfterVoyage(*game.ship._worldMapPorts, kVoyageDays - 1);
        for (const SO_Port* port : game.ship._worldMapPorts->_portsListData)
            for (const ResourceTownSaveData& good : port->_portMapData._save._townResources)
                ASSERT_TRUE(good._stock >= 0 && good._stock <= port->_portMapData.MaxCapacity())
                    << port->AssetName() << " on day " << day;
        for (const auto& [name, ports] : regions) ASSERT_GT(BestProfit(ports), longVoyage) << name << " on day " << day;
    }
}

}  // namespace
}  // namespace Velmora

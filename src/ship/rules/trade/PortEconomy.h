#pragma once

namespace Velmora {

class PortMapData;
class SO_WorldMapPortsBalance;

/// How the ports live on while the ship is at sea. No goods pass between towns.
namespace PortEconomy {

/// Grows and advances every port by a voyage's days and one more, then saves.
void AdvanceAfterVoyage(SO_WorldMapPortsBalance& ports, int daysTravelled);

void IncreaseTownsPopulation(SO_WorldMapPortsBalance& ports, int targetDays);

/// A day's production. One that does not fit the market is tried again every day.
void AddDailyAmmountOfResourcesToPorts(PortMapData& port);
/// A day's buying and selling by the town itself.
void ExecuteAISellOrBuyActions(PortMapData& port);
/// Even a chance of 0 succeeds once in a hundred draws.
bool CalculateAiActionChance(int chanceToPerformAction);

}  // namespace PortEconomy
}  // namespace Velmora

#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Velmora::Engine {
class NavAgent;
class SpriteView;
}  // namespace Velmora::Engine

namespace Velmora {

class NewPort;
class SO_FogPiece;
class SO_Port;
class WorldMapWavesController;

/// The player's ship on the chart: measures routes, sails them and counts the days. Nothing of a voyage is saved, so
/// a game left at sea resumes in the port of origin.
class NavMeshManager final : public Component {
public:
    /// 0 if there is no route.
    float GetNavMeshPathDistance(Vec3 destinationPoint) const;
    /// Plans `_daysToTravel` for a route of that length.
    void CalculateTimeForTravel(float distance);
    int GetTravelCost(int daysToTravel) const;
    void SetShipDestination(Vec3 targetPostion);
    /// Puts the ship at a point at once, with no route left to follow.
    void MoorAt(Vec3 point);

    void ChangeShipIconVisibility(bool isVisible);
    void FadeOutShip();

    bool IsTravelling() const { return _isTravelling; }
    Vec3 GetCurrentPortPosition() const { return Owner().Position(); }
    /// The port where the ship lay when the scene opened; null if that port has no piece.
    SO_Port* DestinationPort() const;

    VELMORA_FIELDS(_shipRenderer, _dayPrice, _dayPricePerCrewMember, onPathCompleted, onNewDestinationSet)

    Event<> onPathCompleted;
    Event<> onNewDestinationSet;

    SO_Port* _originialPort = nullptr;
    SO_Port* _targetPort = nullptr;
    /// Counts down while sailing.
    int _daysToTravel = 0;
    /// One fewer than were planned, by the end: the day of arrival is never counted.
    int _daysTravelled = 0;
    int _paidPrice = 0;
    /// The map is idle. Panels that cover it clear this too.
    bool _readyForNewTravel = false;
    SO_FogPiece* _currentMapZone = nullptr;

    std::vector<Ref<NewPort>> _portPieces;
    Ref<NewPort> _destinationPortdata;
    Ref<WorldMapWavesController> _worldMapWavesController;

private:
    static constexpr float kArrivalDistance = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    NavAgent& Agent() const;
    void TravelTimeMove();
    void RegisterTravelZone();
    void StopShipTravelling();
    void CheckPath();
    Routine FadeAndHideShip();

    Ref<SpriteView> _shipRenderer;
    int _dayPrice = 0;
    float _dayPricePerCrewMember = 0;

    bool _isTravelling = false;
    int _travelStartDate = 0;
    float _distanceToPassADay = 0;
    /// The length of route that was left when the last day was counted.
    float _decrementalDistance = 0;
};

}  // namespace Velmora

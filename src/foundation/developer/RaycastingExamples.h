#pragma once

#include "engine/physics/Queries.h"

namespace Velmora {

/// Every kind of physics query, on shapes set in content, for a developer to try out. See scenes/dev/Queries.json.
class RaycastingExamples final : public Component {
public:
    enum class PhysicsRaycast {
        None,
        BoxCast,
        BoxCastAll,
        BoxCastNonAlloc,
        CapsuleCast,
        CapsuleCastAll,
        CapsuleCastNonAlloc,
        CheckBox,
        CheckCapsule,
        CheckSphere,
        Linecast,
        OverlapBox,
        OverlapBoxNonAlloc,
        OverlapSphere,
        OverlapSphereNonAlloc,
        Raycast,
        RaycastAll,
        RaycastNonAlloc,
        SphereCast,
        SphereCastAll,
        SphereCastNonAlloc,
    };

    /// The queries that all shapes share. Each gives what it found; those that log name the collider.
    struct Query {
        virtual ~Query() = default;
        virtual Volume Shape() const = 0;

        /// Logs what it hits.
        std::vector<Hit> Cast() const;
        /// Logs the first hit that is a close-range interactable.
        std::vector<Hit> CastAll() const { return CastAtMost(std::numeric_limits<int>::max()); }
        std::vector<Hit> CastNonAlloc() const { return CastAtMost(nonAllocResultsBuffer); }
        bool Check() const { return !Physics::Overlap(Shape(), {layerMask}).empty(); }
        /// Logs all that it overlaps.
        std::vector<Hit> Overlap() const;
        std::vector<Hit> OverlapNonAlloc() const;

        VELMORA_FIELDS(maxDistance, layerMask, direction, nonAllocResultsBuffer)

        float maxDistance = 10;
        LayerMask layerMask = LayerMask::Of(14);
        Vec3 direction{0};
        /// How many results the limited queries keep.
        int nonAllocResultsBuffer = 0;

    private:
        std::vector<Hit> CastAtMost(int count) const;
    };

    struct BoxCastAll final : Query {
        Volume Shape() const override { return BoxVolume{center, halfExtents, orientation}; }
        VELMORA_FIELDS_WITH(Query, center, halfExtents, orientation)
        Vec3 center{0}, halfExtents{0};
        Quat orientation = kNoRotation;
    };

    struct CapsuleCastAll final : Query {
        Volume Shape() const override { return CapsuleVolume{point1, point2, radius}; }
        VELMORA_FIELDS_WITH(Query, point1, point2, radius)
        Vec3 point1{0}, point2{0};
        float radius = 0;
    };

    struct SphereCastAll final : Query {
        Volume Shape() const override { return SphereVolume{origin, radius}; }
        VELMORA_FIELDS_WITH(Query, origin, radius)
        Vec3 origin{0};
        float radius = 0;
    };

    struct RayCastAll final : Query {
        Volume Shape() const override { return SphereVolume{origin}; }
        VELMORA_FIELDS_WITH(Query, origin)
        Vec3 origin{0};
    };

    struct LineCastAll {
        std::vector<Hit> Cast() const;
        VELMORA_FIELDS(layerMask, start, end)
        LayerMask layerMask = LayerMask::Of(14);
        Vec3 start{0}, end{0};
    };

    /// Chooses a query, runs it, and reports what it found.
    void Try(PhysicsRaycast kind);

    VELMORA_FIELDS(raycast, boxCast, capsuleCast, sphereCast, lineCast, rayCastAll, drawsShape, onResult)
    VELMORA_HANDLERS(Try)

    PhysicsRaycast raycast = PhysicsRaycast::None;
    BoxCastAll boxCast;
    CapsuleCastAll capsuleCast;
    SphereCastAll sphereCast;
    LineCastAll lineCast;
    RayCastAll rayCastAll;
    /// Draws the chosen query's shape in debug lines.
    bool drawsShape = false;
    Event<const std::string&> onResult;

private:
    void OnUpdate() override;
    std::string Run() const;
};

}  // namespace Velmora

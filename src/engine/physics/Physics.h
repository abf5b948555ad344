#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerPlan.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;

// Queries and settings of the current engine's physics world (see PhysicsWorld).
//
// Casts report the shapes they enter: a collider that already contains the ray's start (or overlaps the cast
// sphere at its start) is not hit. `ignore` lists colliders to pass through, such as the caster's own.
class Physics {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    Physics() = delete;

    // The first hit along the ray, if any.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                             std::uint32_t layerMask = kAllLayers,
                                             std::span<Collider* const> ignore = {},
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit along the ray, nearest first (ties in registration order).
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              std::uint32_t layerMask = kAllLayers,
                                              std::span<Collider* const> ignore = {},
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere of `radius` moved along the ray; the hit's distance is how far its centre travelled.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = Mathf::Infinity,
                                                std::uint32_t layerMask = kAllLayers,
                                                std::span<Collider* const> ignore = {},
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = Mathf::Infinity,
                                                 std::uint32_t layerMask = kAllLayers,
                                                 std::span<Collider* const> ignore = {},
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching the sphere or capsule, in registration order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
    // A capsule between the centres of its two end spheres.
    static std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                 std::uint32_t layerMask = kAllLayers,
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    static bool CheckCapsule(Vector3 point0, Vector3 point1, float radius, std::uint32_t layerMask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide);

    // The layer collision matrix.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void ConfigureDefaultMatrix(const LayerPlan& plan);

    static Vector3 gravity();
    static void SetGravity(Vector3 value);
    // Reads every collider's placement now (needed before queries only when auto sync is off).
    static void SyncTransforms();
    static void SetAutoSyncTransforms(bool value);
};

} // namespace eng

/*
 * Forwards each static physics call to the PhysicsWorld of the engine that is current at that
 * moment; no state is held here. Rays and sphere casts share one path, a ray being a cast of
 * radius zero, and spheres and capsules share another, a sphere being a capsule whose two ends
 * coincide. The two check calls run the same overlap search as their listing counterparts and ask
 * whether it found anything. Layer, gravity and sync settings go straight into the world.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Looked up anew on each call rather than kept, so a change of the current engine takes effect at
// once.
PhysicsWorld& World() {
    return Engine::Current().System<PhysicsWorld>();
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask, std::span<Collider* const> ignore,
                                           QueryTriggers triggers) {
    return World().Cast(origin, direction, 0.0f, maxDistance, layerMask, ignore, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, std::span<Collider* const> ignore,
                                            QueryTriggers triggers) {
    return World().CastAll(origin, direction, 0.0f, maxDistance, layerMask, ignore, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask, std::span<Collider* const> ignore,
                                              QueryTriggers triggers) {
    return World().Cast(origin, direction, radius, maxDistance, layerMask, ignore, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask, std::span<Collider* const> ignore,
                                               QueryTriggers triggers) {
    return World().CastAll(origin, direction, radius, maxDistance, layerMask, ignore, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
    return World().OverlapRounded(center, center, radius, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, std::uint32_t layerMask, QueryTriggers triggers) {
    // The last argument asks for the first match only, since just the emptiness of the list
    // matters here.
    return !World().OverlapRounded(center, center, radius, layerMask, triggers, true).empty();
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::uint32_t layerMask,
                                               QueryTriggers triggers) {
    return World().OverlapRounded(point0, point1, radius, layerMask, triggers);
}

bool Physics::CheckCapsule(Vector3 point0, Vector3 point1, float radius, std::uint32_t layerMask,
                           QueryTriggers triggers) {
    return !World().OverlapRounded(point0, point1, radius, layerMask, triggers, true).empty();
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}

void Physics::ConfigureDefaultMatrix(const LayerPlan& plan) {
    World().ConfigureDefaultMatrix(plan);
}

Vector3 Physics::gravity() {
    return World().gravity;
}

void Physics::SetGravity(Vector3 value) {
    // Integrate reads the value at each step, so a change acts on bodies from the next step on and
    // leaves their present velocity alone.
    World().gravity = value;
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool value) {
    // With this off, queries read all placements once per new frame or fixed step; moves made
    // after that reading need SyncTransforms to be seen.
    World().autoSyncTransforms = value;
}

} // namespace eng

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/LayerPlan.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Collider;
class Component;
class GameObject;
class Rigidbody;

// The physics of one engine (get it with Engine::Current().System<PhysicsWorld>(); Physics offers the same as
// static calls). At each fixed step, after the FixedUpdate calls, it reads where every collider is, moves the
// non-kinematic Rigidbodies, finds the touching pairs and sends, in pair order (by registration order of the
// two colliders):
// - OnTriggerEnter, OnTriggerStay (every step while they overlap) and OnTriggerExit for pairs where one side is
//   a trigger;
// - OnCollisionEnter for solid pairs where at least one side is a body, once when they come within the contact
//   offset of each other.
// Each callback goes to the active and enabled components of the first collider's object, then of the second's,
// with the other collider. A collider that leaves the world (disabled, its object deactivated or destroyed)
// while inside a trigger pair ends that pair at once: both objects get OnTriggerExit, where their components are
// still active and enabled, so an object that is being deactivated or destroyed hears nothing itself and the
// one that stays does.
class PhysicsWorld final : public EngineSystem, private TransformWatcher {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedStep(float step) override;

    // The layer collision matrix; every layer meets every layer until told otherwise.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // The layers `layer` meets, as a mask.
    std::uint32_t LayerCollisionMask(int layer) const;
    void ResetLayerMatrix();
    // Every layer meets every other, then: missiles meet only fighters, breakables and scenery (own camp
    // included: the camp filter is the game's); volumes meet only fighters; the dead layer meets only scenery.
    // Out-of-range layers in the plan are logged and skipped.
    void ConfigureDefaultMatrix(const LayerPlan& plan);

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    // Solid pairs closer than this count as touching (bodies rest a little apart).
    float contactOffset = 0.02f;
    // When on, every query first reads where every collider is now. When off, queries see the placements of the
    // last fixed step or frame (or of the last SyncTransforms call), which is cheaper in crowded scenes. A query's
    // read looks only at the colliders whose object or parents were written (or re-parented) since the last read;
    // the fixed step and SyncTransforms look at every collider.
    bool autoSyncTransforms = true;
    void SyncTransforms();

    // Queries. A zero, non-finite or reversed input finds nothing.
    std::optional<RaycastHit> Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                   std::uint32_t layerMask, std::span<Collider* const> ignore, QueryTriggers triggers);
    std::vector<RaycastHit> CastAll(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                    std::uint32_t layerMask, std::span<Collider* const> ignore, QueryTriggers triggers);
    // Colliders overlapping a sphere (a == b) or a capsule, in registration order.
    std::vector<Collider*> OverlapRounded(Vector3 a, Vector3 b, float radius, std::uint32_t layerMask,
                                          QueryTriggers triggers, bool firstOnly = false);

    std::size_t ColliderCount() const { return colliders_.size(); }
    // Pairs touching at the last step (trigger and solid).
    std::size_t PairCount() const { return pairs_.size(); }

    // For colliders and bodies.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // Reads one collider's placement again.
    void Refresh(Collider& collider);
    // Reads it again only when its object or parents hold other local values than its shape was built from (or a
    // body came or went since): the shape it keeps otherwise is the one a read would build.
    void RefreshIfMoved(Collider& collider);
    // Brings every placement up to date when queries need it (see autoSyncTransforms).
    void EnsureSynced();
    // How many colliders a fixed step or SyncTransforms found moved without their transforms telling (one
    // coordinate or a reference written); queries before it saw them where they were.
    std::uint64_t UntoldMoves() const { return untoldMoves_; }
    // Moves `shape` (the mover's volume) by `motion` through the solid colliders its layer meets, other than its
    // own body's. Returns the first hit, or false when the whole motion is free.
    bool SweepSolids(const Collider& mover, const WorldShape& shape, Vector3 motion, float gap, geom::SweepResult& out,
                     Collider** hitCollider = nullptr) const;

    static Placement ReadPlacement(const Transform& transform);
    // The Rigidbody or CharacterBody on the object or its nearest parent that has one, if registered.
    static Component* FindBody(const GameObject& object);
    // FindBody for an object of this world's, from the answers kept for the objects that hold a body registered
    // here (no component is asked).
    Component* BodyOf(const GameObject& object) const;

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr; // lower registration number
        Collider* b = nullptr;
        bool trigger = false;
        bool announced = false; // the enter went out
        geom::Contact contact{};
    };
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        std::uint64_t key;
        Ref<Collider> a;
        Ref<Collider> b;
        geom::Contact contact;
    };
    // One level of the placement a collider was last read from: the local values of its object or of a parent,
    // and that transform (watched while it is in the chain; nullptr once destroyed).
    struct ChainLink {
        Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // Per collider slot: the chain its shape was last built from, own object first; `stale` when it must be read
    // again whatever its chain holds (never read, moved by the world itself, a link destroyed); `deep` when the
    // chain is deeper than a read follows (read at every query, watching nothing).
    struct Reading {
        std::vector<ChainLink> chain;
        bool stale = true;
        bool deep = false;
    };
    struct SweepItem {
        float min;
        float max;
        Aabb bounds;
        Collider* collider;
    };

    // The colliders by grid cell of the ground plane (x and z, kCellSize apart), so that sweeps and queries test
    // only the colliders near them; the tests themselves and the order of results are as over every collider.
    // Bin files a collider again after its shape changed; one whose bounds are too wide or not finite is tested
    // by every query.
    void Bin(Collider& c);
    void Unbin(Collider& c);
    // The colliders whose bounds may overlap `box`, each once, in no set order; every collider for a box too
    // wide to look up by cell or not finite.
    const std::vector<Collider*>& Near(const Aabb& box) const;

    // Every collider; counts those that moved untold when `countUntold`.
    void SyncAll(bool countUntold = false);
    // Only the colliders that may have moved since the last read: those of the transforms that told a change,
    // the stale and the deep ones; every collider when a body came or went.
    void SyncChanged();
    void MarkStale(Collider& c);
    void Watch(Collider& c);
    void Unwatch(Collider& c);
    void OnTransformChanged(Transform& transform) override;
    void OnTransformDestroyed(Transform& transform) override;
    // The collider's object and parents hold the local values its shape was last built from (and in the same
    // chain depth), so reading it again would build the same shape.
    bool PlacementUnchanged(const Collider& c) const;
    void Integrate(float step);
    void FindPairs();
    void Dispatch(const std::vector<Event>& events);
    // Calls `f` on every active and enabled component of the object; components destroyed by an earlier call are
    // skipped. Reentrant: a callback's own deliveries stack their targets above these in deliveries_.
    template <class F> void Deliver(GameObject& object, F f);
    // A body on the object registered (add) or left: counts it and works out the object's answer again.
    void CountBodyHost(const GameObject& object, bool add);
    // FindBody's answer for the object alone, not its parents.
    static Component* OwnBody(const GameObject& object);
    Pair* FindPair(std::uint64_t key);
    bool Accepts(const Collider& c, std::uint32_t layerMask, std::span<Collider* const> ignore,
                 QueryTriggers triggers) const;
    static bool ValidLayer(int layer);
    // A collider's body velocity; a moving body's as it was before this step stopped it.
    static Vector3 BodyVelocity(const Collider& c);

    std::uint32_t matrix_[32];
    std::vector<Collider*> colliders_;
    std::vector<Reading> reads_;
    std::vector<ChainLink> scratchChain_;
    // The colliders whose chain passes through each watched transform.
    std::unordered_map<const Transform*, std::vector<Collider*>> watchers_;
    // Watched transforms that told a change since the last read, and colliders to read again whatever they hold.
    std::vector<Transform*> changed_;
    std::vector<Collider*> stale_;
    std::vector<Collider*> deep_;
    std::vector<Collider*> scratchColliders_;
    std::uint64_t syncedBodyVersion_ = 0;
    std::uint64_t untoldMoves_ = 0;
    std::vector<Rigidbody*> bodies_;
    // The objects holding a Rigidbody or CharacterBody registered here: how many, and the object's own answer
    // (OwnBody) as of the last registration or leave of one of them. Only those change it: a component added later
    // comes after the ones the answer took (an unregistered body destroyed in front of a registered one of its
    // kind, two of a kind on one object, is not seen).
    struct BodyHost {
        std::uint32_t bodies = 0;
        Component* body = nullptr;
    };
    std::unordered_map<const GameObject*, BodyHost> bodyHosts_;
    // The targets of the deliveries under way (Deliver), the innermost last.
    std::vector<Ref<Component>> deliveries_;
    std::vector<Pair> pairs_;
    std::vector<Pair> scratchPairs_;
    std::vector<SweepItem> items_;
    std::unordered_map<std::uint64_t, std::vector<Collider*>> cells_;
    std::vector<Collider*> wideColliders_;
    mutable std::vector<Collider*> near_;
    mutable std::uint32_t nearQuery_ = 0;
    std::uint32_t nextSequence_ = 0;
    std::uint64_t bodyVersion_ = 1;
    std::int64_t syncedFrame_ = -1;
    std::int64_t syncedStep_ = -1;
};

} // namespace eng

/*
 * Keeps a world shape for each registered collider, moves the rigid bodies, finds touching pairs
 * and answers casts and overlaps. Transform notices queue up in changed_, a sync rebuilds the
 * affected shapes through Refresh, and Bin files each one in a grid that Near searches for sweeps
 * and queries. A fixed step must run in order: sync, integrate, find pairs, compare them with the
 * last step's sorted list, then dispatch callbacks. Callbacks may register, unregister or destroy
 * things, so the lists are settled before any is called. Grid and slot order shift as colliders
 * come and go, so results are ordered by sequence_.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

// Bodies keep this gap from what stops them, inside the contact offset so that resting counts as touching.
constexpr float kBodyGap = 0.005f;
// The first pass moves up to an obstacle and the later ones slide along it; motion still left
// after the third pass is dropped for this step.
constexpr int kBodyPasses = 3;

// The same key for either argument order, with the older collider in the high half: PairKey(7, 3)
// and PairKey(3, 7) both give 3 << 32 | 7. Sorting by key therefore sorts by the older collider,
// then the younger.
std::uint64_t PairKey(std::uint32_t sa, std::uint32_t sb) {
    return (static_cast<std::uint64_t>(std::min(sa, sb)) << 32) | std::max(sa, sb);
}

// The grid of the colliders' bounds: cells of 4 m (a power of two, so a cell number is exact), colliders more
// than kWideSpan cells across tested by every query, queries more than kQuerySpan cells across testing every
// collider, coordinates beyond kCellLimit (and NaN) not filed.
constexpr float kCellSize = 4.0f;
constexpr int kWideSpan = 8;
constexpr int kQuerySpan = 16;
constexpr float kCellLimit = 1.0e6f;

// Both ends are included. The grid is flat: it divides x and z only, so colliders at different
// heights share a cell.
struct CellRange {
    int x0, z0, x1, z1;
};

// floor(v / kCellSize) for a coordinate within kCellLimit: the quotient's truncation, one less below zero when it
// was not whole (the quotient is far inside int and float's exact integers).
int CellOf(float v) {
    const float q = v / kCellSize;
    // For v = -5 the quotient is -1.25, which truncates to -1 and is lowered to -2; for v = -8 it
    // is exactly -2 and stays.
    const int t = static_cast<int>(q);
    return t - (static_cast<float>(t) > q ? 1 : 0);
}

// The cells a box covers; false when it is reversed, not finite, too far out or more than `span` cells across.
bool CellsOf(const Aabb& box, int span, CellRange& out) {
    // Each comparison is written so that NaN makes it false. This must come before CellOf, whose
    // cast to int is undefined for values an int cannot hold.
    const bool inside = box.min.x >= -kCellLimit && box.max.x <= kCellLimit && box.min.z >= -kCellLimit &&
                        box.max.z <= kCellLimit && box.min.x <= box.max.x && box.min.z <= box.max.z;
    if (!inside) return false;
    out = {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
    // A box from 1 to 31 covers cells 0 to 7 and fits a span of 8; one from 1 to 33 reaches cell 8
    // and does not.
    return out.x1 - out.x0 < span && out.z1 - out.z0 < span;
}

// The inner casts to 32 bits keep a negative z from spreading its sign over the x half: cell (0,
// -1) becomes 0x00000000FFFFFFFF.
std::uint64_t CellKey(int x, int z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

// Bit for bit, so that a value that reads the same builds the same shape (-0 and +0 differ, NaN equals itself).
template <class V> bool SameBits(const V& a, const V& b) {
    return std::memcmp(&a, &b, sizeof(V)) == 0;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// Calls f on the object's components as they were when delivery began. They are first copied as
// handles, because a callback may add, remove or destroy components; those that died or were
// disabled meanwhile are skipped, and newly added ones are not called. deliveries_ serves as a
// stack shared by nested deliveries, each owning the part from its own base.
template <class F> void PhysicsWorld::Deliver(GameObject& object, F f) {
    const std::size_t base = deliveries_.size();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        deliveries_.emplace_back(object.ComponentAt(i));
    const std::size_t end = deliveries_.size();
    // By index: a nested delivery may grow the list (and move it) before it shrinks it back to `end`.
    for (std::size_t i = base; i < end; ++i)
        if (Component* c = deliveries_[i].Get(); c && c->isActiveAndEnabled()) f(*c);
    deliveries_.resize(base);
}

PhysicsWorld::PhysicsWorld() {
    ResetLayerMatrix();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine destroys objects before its systems, so this list is normally empty by now.
    for (Collider* c : colliders_) {
        c->world_ = nullptr;
        c->binned_ = false;
    }
    for (Rigidbody* b : bodies_)
        b->world_ = nullptr;
    for (auto& [transform, colliders] : watchers_)
        const_cast<Transform*>(transform)->SetWatcher(nullptr);
}

// A moving rigid body reports stepVelocity_, set by Integrate before obstacles take their share,
// so a collision callback sees the speed of the impact and not what was left after it. A collider
// without a body counts as still.
Vector3 PhysicsWorld::BodyVelocity(const Collider& c) {
    Component* body = c.attachedBody();
    if (auto* rb = dynamic_cast<Rigidbody*>(body)) return rb->isKinematic ? rb->velocity : rb->stepVelocity_;
    if (auto* cb = dynamic_cast<CharacterBody*>(body)) return cb->velocity();
    return {};
}

// Layers are bits of a 32-bit mask, and a shift by a number outside this range would be undefined.
bool PhysicsWorld::ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

void PhysicsWorld::ResetLayerMatrix() {
    for (auto& row : matrix_)
        row = kAllLayers;
}

// Both rows change together to keep the matrix symmetric. FindPairs and SweepSolids look at one
// collider's row only and rely on that. Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        log::Error("layer collision {}-{} is out of range 0 to 31", a, b);
        return;
    }
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        matrix_[a] &= ~bitB;
        matrix_[b] &= ~bitA;
    } else {
        matrix_[a] |= bitB;
        matrix_[b] |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer out of range meets nothing, in line with the empty mask from LayerCollisionMask.
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (matrix_[a] & (1u << b)) == 0;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return ValidLayer(layer) ? matrix_[layer] : 0;
}

// Starts from a matrix where all layers meet, so earlier IgnoreLayerCollision calls are lost. The
// order below matters: meetOnly rewrites a layer's pairing with all 32 layers, so a later role
// wins where two overlap.
void PhysicsWorld::ConfigureDefaultMatrix(const LayerPlan& plan) {
    ResetLayerMatrix();
    auto maskOf = [](const std::vector<int>& layers) {
        std::uint32_t m = 0;
        for (int l : layers) {
            if (ValidLayer(l))
                m |= 1u << l;
            else
                log::Error("layer plan names layer {}, outside 0 to 31; skipped", l);
        }
        return m;
    };
    const std::uint32_t fighters = maskOf(plan.fighterLayers);
    const std::uint32_t breakables = maskOf(plan.breakableLayers);
    const std::uint32_t scenery = maskOf(plan.sceneryLayers);
    // A layer meets exactly the `allowed` ones; applied both ways.
    auto meetOnly = [this](int layer, std::uint32_t allowed) {
        for (int other = 0; other < 32; ++other)
            IgnoreLayerCollision(layer, other, (allowed & (1u << other)) == 0);
    };
    // With fighters on layers 8 and 9, a volume on layer 6 ends with the row 0x300: it meets
    // neither scenery, missiles nor its own layer.
    for (int l : plan.volumeLayers)
        if (ValidLayer(l)) meetOnly(l, fighters);
    for (int l : plan.missileLayers)
        if (ValidLayer(l)) meetOnly(l, fighters | breakables | scenery);
    // Comes last so that a dead layer also listed under another role still meets scenery alone.
    if (plan.deadLayer >= 0) {
        if (ValidLayer(plan.deadLayer))
            meetOnly(plan.deadLayer, scenery);
        else
            log::Error("layer plan names dead layer {}, outside 0 to 31; skipped", plan.deadLayer);
    }
}

// Collects the chain up to the root, then composes it downward from local values. Without
// rotation, a parent at x = 10 with scale 2 puts a child at local x = 3 at 10 + 2 * 3 = 16.
// Refresh repeats this arithmetic and must stay in step with it.
Placement PhysicsWorld::ReadPlacement(const Transform& transform) {
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int n = 0;
    for (const Transform* t = &transform; t; t = t->parent()) {
        // Chains of up to 64 transforms fit the array; a longer one falls back on the transform's
        // own world values.
        if (n == kMaxDepth) return {transform.position(), transform.rotation(), transform.lossyScale()};
        chain[n++] = t;
    }
    Placement p;
    for (int i = n - 1; i >= 0; --i) {
        const Transform& t = *chain[i];
        p.position = p.position + p.rotation * Vector3::Scale(p.scale, t.localPosition);
        p.rotation = p.rotation * t.localRotation;
        p.scale = Vector3::Scale(p.scale, t.localScale);
    }
    return p;
}

// A registered Rigidbody takes precedence over a registered CharacterBody on the same object.
Component* PhysicsWorld::OwnBody(const GameObject& object) {
    if (auto* rb = object.GetComponent<Rigidbody>(); rb && rb->IsRegistered()) return rb;
    if (auto* cb = object.GetComponent<CharacterBody>(); cb && cb->IsRegistered()) return cb;
    return nullptr;
}

Component* PhysicsWorld::FindBody(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->parent())
        if (Component* body = OwnBody(*g)) return body;
    return nullptr;
}

// The same upward walk as FindBody, but it reads the choice stored by CountBodyHost instead of
// searching components at each level. It is right only while each registration and removal of a
// body goes through CountBodyHost.
Component* PhysicsWorld::BodyOf(const GameObject& object) const {
    for (const GameObject* g = &object; g; g = g->parent())
        if (const auto it = bodyHosts_.find(g); it != bodyHosts_.end() && it->second.body) return it->second.body;
    return nullptr;
}

// An object can carry more than one registered body, hence the count. From two bodies, one removal
// leaves a count of 1 and picks the body again; the next erases the entry. Callers change world_
// before the call, so the choice reflects the new state.
void PhysicsWorld::CountBodyHost(const GameObject& object, bool add) {
    const auto it = bodyHosts_.try_emplace(&object).first;
    BodyHost& host = it->second;
    if (add) {
        ++host.bodies;
    } else if (host.bodies <= 1) {
        bodyHosts_.erase(it);
        return;
    } else {
        --host.bodies;
    }
    host.body = OwnBody(object);
}

// Registering twice does nothing. slot_ indexes both colliders_ and reads_, which must grow and
// shrink together, while sequence_ records the order of registration and does not change when
// slots are reshuffled.
void PhysicsWorld::Register(Collider& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    c.slot_ = colliders_.size();
    c.sequence_ = ++nextSequence_;
    colliders_.push_back(&c);
    reads_.emplace_back();
    // A CharacterBody is a collider and a body at once. Its host entry must exist before Refresh
    // looks up the body, and the new version makes the other colliders look theirs up again.
    if (dynamic_cast<CharacterBody*>(&c)) {
        ++bodyVersion_;
        CountBodyHost(c.gameObject(), true);
    }
    Refresh(c);
}

void PhysicsWorld::Watch(Collider& c) {
    for (const ChainLink& link : reads_[c.slot_].chain) {
        std::vector<Collider*>& list = watchers_[link.transform];
        // The transform is told of its watcher only with the first collider on its list; further
        // ones share it.
        if (list.empty()) link.transform->SetWatcher(this);
        list.push_back(&c);
    }
}

void PhysicsWorld::Unwatch(Collider& c) {
    for (const ChainLink& link : reads_[c.slot_].chain) {
        // OnTransformDestroyed leaves a null where a link's transform has gone.
        if (!link.transform) continue;
        const auto it = watchers_.find(link.transform);
        if (it == watchers_.end()) continue;
        std::vector<Collider*>& list = it->second;
        if (const auto at = std::find(list.begin(), list.end(), &c); at != list.end()) list.erase(at);
        if (!list.empty()) continue;
        watchers_.erase(it);
        // With no collider left on the list the transform stops reporting, its destruction
        // included, so its queued notice must go too or changed_ could keep a dangling pointer.
        link.transform->SetWatcher(nullptr);
        std::erase(changed_, link.transform);
    }
}

void PhysicsWorld::MarkStale(Collider& c) {
    Reading& reading = reads_[c.slot_];
    // The flag keeps a collider from entering stale_ twice.
    if (reading.stale) return;
    reading.stale = true;
    stale_.push_back(&c);
}

// Only queues the notice. Shapes are rebuilt at the next sync, so setting position, rotation and
// scale in a row does not rebuild a shape three times.
void PhysicsWorld::OnTransformChanged(Transform& transform) {
    changed_.push_back(&transform);
}

void PhysicsWorld::OnTransformDestroyed(Transform& transform) {
    const auto it = watchers_.find(&transform);
    if (it != watchers_.end()) {
        for (Collider* c : it->second) {
            // Nulling the link keeps Unwatch off the dead transform and stops a new one at the
            // same address from passing for it.
            for (ChainLink& link : reads_[c->slot_].chain)
                if (link.transform == &transform) link.transform = nullptr;
            MarkStale(*c);
        }
        watchers_.erase(it);
    }
    std::erase(changed_, &transform);
}

// The grid entry, watches and list entries go first, since finding them needs the collider's slot
// and reading. The last collider then moves into the freed slot, in both arrays alike. Pairs with
// this collider are removed before the exit callbacks run, because a callback may itself change
// the pair list.
void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    Unbin(c);
    Unwatch(c);
    if (reads_[c.slot_].stale) std::erase(stale_, &c);
    if (reads_[c.slot_].deep) std::erase(deep_, &c);
    Collider* last = colliders_.back();
    colliders_[c.slot_] = last;
    std::swap(reads_[c.slot_], reads_.back());
    last->slot_ = c.slot_;
    colliders_.pop_back();
    reads_.pop_back();
    c.world_ = nullptr;
    c.body_ = nullptr;
    if (dynamic_cast<CharacterBody*>(&c)) {
        ++bodyVersion_;
        CountBodyHost(c.gameObject(), false);
    }

    std::vector<Event> exits;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        // Only a trigger pair whose enter was delivered gets an exit; solid contacts end without a
        // callback.
        if (p.trigger && p.announced) exits.push_back({EventKind::TriggerExit, p.key, p.a, p.b, p.contact});
        return true;
    });
    if (!exits.empty()) Dispatch(exits);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ == this) return;
    body.world_ = this;
    bodies_.push_back(&body);
    CountBodyHost(body.gameObject(), true);
    // Raising the version makes the next sync visit all colliders, as the body may own any
    // collider below its object.
    ++bodyVersion_;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    body.world_ = nullptr;
    std::erase(bodies_, &body);
    CountBodyHost(body.gameObject(), false);
    ++bodyVersion_;
}

// Rereads the transform chain, rebuilds the world shape and files it again. The chain is read into
// a scratch buffer and swapped in, which reuses memory between calls.
void PhysicsWorld::Refresh(Collider& c) {
    // As ReadPlacement, keeping the transforms and local values read for PlacementUnchanged.
    constexpr std::size_t kMaxDepth = 64;
    Reading& reading = reads_[c.slot_];
    std::vector<ChainLink>& chain = scratchChain_;
    chain.clear();
    bool tooDeep = false;
    for (Transform* t = &c.transform(); t; t = t->parent()) {
        if (chain.size() == kMaxDepth) {
            tooDeep = true;
            break;
        }
        chain.push_back({t, t->localPosition, t->localRotation, t->localScale});
    }
    // A chain too deep to store is not watched at all. The collider goes on deep_ instead, and
    // each sync rebuilds it.
    if (tooDeep) chain.clear();
    // The watched transforms change only when the chain does (a new parent, a destroyed link).
    const bool sameLinks =
        chain.size() == reading.chain.size() &&
        std::equal(chain.begin(), chain.end(), reading.chain.begin(),
                   [](const ChainLink& a, const ChainLink& b) { return a.transform == b.transform; });
    if (sameLinks) {
        reading.chain.swap(chain);
    } else {
        // Unwatch works from the stored chain, so it must run before the swap, and Watch after it.
        Unwatch(c);
        reading.chain.swap(chain);
        Watch(c);
    }
    if (tooDeep != reading.deep) {
        reading.deep = tooDeep;
        if (tooDeep)
            deep_.push_back(&c);
        else
            std::erase(deep_, &c);
    }
    if (reading.stale) {
        reading.stale = false;
        std::erase(stale_, &c);
    }
    if (tooDeep) {
        c.BuildWorldShape(ReadPlacement(c.transform()), c.shape_);
    } else {
        Placement p;
        // The chain is stored from the collider upward, so the reverse walk starts at the root as
        // the composition needs.
        for (auto it = reading.chain.rbegin(); it != reading.chain.rend(); ++it) {
            p.position = p.position + p.rotation * Vector3::Scale(p.scale, it->position);
            p.rotation = p.rotation * it->rotation;
            p.scale = Vector3::Scale(p.scale, it->scale);
        }
        c.BuildWorldShape(p, c.shape_);
    }
    if (c.bodyVersion_ != bodyVersion_) {
        c.body_ = BodyOf(c.gameObject());
        c.bodyVersion_ = bodyVersion_;
    }
    Bin(c);
}

void PhysicsWorld::Bin(Collider& c) {
    CellRange r{};
    const bool inCells = CellsOf(c.shape_.bounds, kWideSpan, r);
    // Nothing to do when the collider covers the same cells as before, or was and remains wide.
    // Small moves inside a cell end here.
    if (c.binned_ && c.wide_ == !inCells &&
        (!inCells || (c.cellX0_ == r.x0 && c.cellZ0_ == r.z0 && c.cellX1_ == r.x1 && c.cellZ1_ == r.z1)))
        return;
    Unbin(c);
    c.binned_ = true;
    c.wide_ = !inCells;
    if (c.wide_) {
        wideColliders_.push_back(&c);
        return;
    }
    c.cellX0_ = r.x0, c.cellZ0_ = r.z0, c.cellX1_ = r.x1, c.cellZ1_ = r.z1;
    // A box from x = 3 to 9 and z = 1 to 2 goes into three lists: cells 0, 1 and 2 in x, cell 0 in
    // z.
    for (int x = r.x0; x <= r.x1; ++x)
        for (int z = r.z0; z <= r.z1; ++z)
            cells_[CellKey(x, z)].push_back(&c);
}

// Uses the cells stored at filing time, because the shape may have moved since. Entries are
// removed by overwriting with the last one, so lists keep no order, and emptied cells are erased
// so that the map does not grow behind moving colliders.
void PhysicsWorld::Unbin(Collider& c) {
    if (!c.binned_) return;
    c.binned_ = false;
    auto drop = [&c](std::vector<Collider*>& list) {
        const auto it = std::find(list.begin(), list.end(), &c);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (c.wide_) {
        drop(wideColliders_);
        return;
    }
    for (int x = c.cellX0_; x <= c.cellX1_; ++x) {
        for (int z = c.cellZ0_; z <= c.cellZ1_; ++z) {
            const auto cell = cells_.find(CellKey(x, z));
            if (cell == cells_.end()) continue;
            drop(cell->second);
            if (cell->second.empty()) cells_.erase(cell);
        }
    }
}

// Returns candidates without duplicates, in no useful order; callers still test the bounds, as
// sharing a cell does not mean overlapping. The result refers to colliders_ or to the shared near_
// buffer, so it must not be used after another call to Near or a registration.
const std::vector<Collider*>& PhysicsWorld::Near(const Aabb& box) const {
    CellRange r{};
    if (!CellsOf(box, kQuerySpan, r)) return colliders_;
    // The counter has wrapped to zero. Old marks are cleared and counting restarts at 1, or a mark
    // from long ago could match and hide a collider.
    if (++nearQuery_ == 0) {
        for (Collider* c : colliders_)
            c->seen_ = 0;
        nearQuery_ = 1;
    }
    // Wide colliders are in no cell, so the loop below cannot add them again.
    near_.assign(wideColliders_.begin(), wideColliders_.end());
    for (int x = r.x0; x <= r.x1; ++x) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const auto cell = cells_.find(CellKey(x, z));
            if (cell == cells_.end()) continue;
            for (Collider* c : cell->second) {
                if (c->seen_ == nearQuery_) continue;
                c->seen_ = nearQuery_;
                near_.push_back(c);
            }
        }
    }
    return near_;
}

bool PhysicsWorld::PlacementUnchanged(const Collider& c) const {
    const Reading& reading = reads_[c.slot_];
    // A stale shape was moved by Integrate or lost a link, and a deep one has no stored chain;
    // neither can be vouched for by comparing values.
    if (reading.stale || reading.deep) return false;
    const std::vector<ChainLink>& chain = reading.chain;
    // The objects' chain (the same walk as the transforms' parents, without a call per level).
    std::size_t i = 0;
    for (const GameObject* g = &c.gameObject(); g; g = g->parent(), ++i) {
        if (i == chain.size()) return false;
        const Transform& t = g->transform();
        const ChainLink& link = chain[i];
        if (&t != link.transform || !SameBits(t.localPosition.value(), link.position) ||
            !SameBits(t.localRotation.value(), link.rotation) || !SameBits(t.localScale.value(), link.scale))
            return false;
    }
    // A chain now shorter than the stored one means that an ancestor was detached.
    return i == chain.size();
}

void PhysicsWorld::RefreshIfMoved(Collider& c) {
    if (c.world_ != this || (c.bodyVersion_ == bodyVersion_ && PlacementUnchanged(c))) return;
    Refresh(c);
}

// Checks each collider against its transforms, whether or not a change was reported. With
// countUntold it also counts in untoldMoves_ the colliders that moved without a notice.
void PhysicsWorld::SyncAll(bool countUntold) {
    // The told changes first, so that what is left changed is what moved untold.
    if (countUntold) SyncChanged();
    // Rearmed before the colliders are read, so that a later change can be reported again.
    for (Transform* t : changed_)
        t->Rearm();
    changed_.clear();
    for (Collider* c : colliders_) {
        if (PlacementUnchanged(*c)) {
            // A body that came or went changes only which body a collider moves with: its shape stays.
            if (c->bodyVersion_ != bodyVersion_) {
                c->body_ = BodyOf(c->gameObject());
                c->bodyVersion_ = bodyVersion_;
            }
            continue;
        }
        // Stale and deep colliders, and those due for a new body lookup, fail the check for known
        // reasons and are not counted.
        if (countUntold && c->bodyVersion_ == bodyVersion_ && !reads_[c->slot_].stale && !reads_[c->slot_].deep)
            ++untoldMoves_;
        Refresh(*c);
    }
    syncedBodyVersion_ = bodyVersion_;
    if (Engine* e = Engine::TryCurrent()) {
        // EnsureSynced compares these stamps when auto sync is off, to read placements once per
        // frame or fixed step.
        syncedFrame_ = e->time().frameCount;
        syncedStep_ = e->time().fixedStepCount;
    }
}

// The cheap sync: visits only colliders below a reported transform, plus the stale and deep ones.
// A changed body version can concern any collider and calls for the full pass.
void PhysicsWorld::SyncChanged() {
    if (syncedBodyVersion_ != bodyVersion_) {
        SyncAll();
        return;
    }
    // Refresh may add to these lists (a re-parented link is watched anew), so they are taken first.
    std::vector<Collider*>& todo = scratchColliders_;
    todo.clear();
    for (Transform* t : changed_) {
        t->Rearm();
        if (const auto it = watchers_.find(t); it != watchers_.end())
            todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    changed_.clear();
    todo.insert(todo.end(), stale_.begin(), stale_.end());
    todo.insert(todo.end(), deep_.begin(), deep_.end());
    // A collider may be listed several times, once per changed ancestor; after its first refresh
    // the check skips the repeats.
    for (Collider* c : todo)
        if (!PlacementUnchanged(*c)) Refresh(*c);
}

void PhysicsWorld::SyncTransforms() {
    SyncAll(true);
}

void PhysicsWorld::EnsureSynced() {
    Engine* e = Engine::TryCurrent();
    // Reported changes are picked up before each query. Without auto sync the full pass runs at
    // the first query of a new frame or step, and at each query when there is no engine to take
    // the counts from.
    if (autoSyncTransforms)
        SyncChanged();
    else if (!e || e->time().frameCount != syncedFrame_ || e->time().fixedStepCount != syncedStep_)
        SyncAll(true);
}

void PhysicsWorld::OnFixedStep(float step) {
    SyncAll(true);
    Integrate(step);
    FindPairs();

    // Compare with the pairs of the previous step (both lists are sorted by key).
    std::vector<Event> events;
    std::vector<Pair>& now = scratchPairs_;
    std::size_t i = 0, j = 0;
    // Merges the two lists by key. With old keys 5 and 8 and new keys 5 and 9, pair 5 goes on, 8
    // ends and 9 begins.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
            const Pair& old = pairs_[i++];
            if (old.trigger && old.announced)
                events.push_back({EventKind::TriggerExit, old.key, old.a, old.b, old.contact});
            continue;
        }
        Pair& fresh = now[j++];
        const auto enter = fresh.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
        if (i == pairs_.size() || fresh.key < pairs_[i].key) {
            events.push_back({enter, fresh.key, fresh.a, fresh.b, fresh.contact});
            continue;
        }
        const Pair& old = pairs_[i++];
        if (old.trigger != fresh.trigger) {
            // The trigger flag changed while touching: the old kind of contact ends, the new one begins.
            if (old.trigger && old.announced)
                events.push_back({EventKind::TriggerExit, old.key, old.a, old.b, old.contact});
            events.push_back({enter, fresh.key, fresh.a, fresh.b, fresh.contact});
        } else {
            // Carried over so that a trigger pair whose enter was never delivered gets enter now
            // instead of stay.
            fresh.announced = old.announced;
            if (fresh.trigger)
                events.push_back({old.announced ? EventKind::TriggerStay : EventKind::TriggerEnter, fresh.key, fresh.a,
                                  fresh.b, fresh.contact});
        }
    }
    // The new list must be in place before Dispatch, which looks pairs up in pairs_ and marks them
    // there.
    pairs_.swap(now);
    now.clear();
    Dispatch(events);
}

// Moves each active, non-kinematic body by sweeping its solid colliders, stopping at the nearest
// obstacle and sliding on. Bodies go one after another, so a later one meets the earlier ones at
// their new places.
void PhysicsWorld::Integrate(float step) {
    if (bodies_.empty()) return;
    // The solid colliders of each moving body.
    std::vector<std::vector<Collider*>> movers(bodies_.size());
    for (Collider* c : colliders_) {
        // Triggers block nothing, and geom::Sweep does not support box sets as movers.
        if (c->trigger_ || c->shape_.kind == WorldShape::Kind::BoxSet) continue;
        auto* rb = dynamic_cast<Rigidbody*>(c->body_);
        if (!rb) continue;
        auto it = std::find(bodies_.begin(), bodies_.end(), rb);
        if (it != bodies_.end()) movers[static_cast<std::size_t>(it - bodies_.begin())].push_back(c);
    }
    for (std::size_t k = 0; k < bodies_.size(); ++k) {
        Rigidbody& rb = *bodies_[k];
        if (rb.isKinematic || !rb.isActiveAndEnabled()) continue;
        Vector3 v = rb.velocity;
        // Gravity is added before the move: from rest, with gravity -10 and a step of 0.02, the
        // velocity becomes -0.2 and the motion -0.004.
        if (rb.useGravity) v += gravity * step;
        if (!Finite(v)) {
            log::Warning("body \"{}\" has a non-finite velocity; stopped", rb.gameObject().name());
            v = {};
        }
        rb.stepVelocity_ = v;
        Vector3 motion = v * step;
        Vector3 moved{};
        auto& own = movers[k];
        for (int pass = 0; pass < kBodyPasses && motion.SqrMagnitude() > 1e-14f; ++pass) {
            geom::SweepResult best;
            bool blocked = false;
            for (Collider* c : own) {
                geom::SweepResult r;
                // The body moves as one piece, so the collider stopped earliest limits them all.
                if (SweepSolids(*c, c->shape_, motion, kBodyGap, r) && (!blocked || r.fraction < best.fraction))
                    best = r, blocked = true;
            }
            const Vector3 delta = motion * (blocked ? best.fraction : 1.0f);
            moved += delta;
            for (Collider* c : own) {
                // Shapes move at once, ahead of the transform, because the next pass and the other
                // bodies sweep against them.
                c->shape_.Translate(delta);
                MarkStale(*c); // built from the body's placement again at the next read
                Bin(*c);
            }
            if (!blocked) break;
            const Vector3 n = best.normal;
            // Only the part going into the surface is removed: v = (3, -2, 0) against n = (0, 1,
            // 0) becomes (3, 0, 0).
            if (const float vn = Vector3::Dot(v, n); vn < 0.0f) v -= n * vn;
            // The unused motion slides likewise: stopped at a quarter of (4, -4, 0), the rest is
            // (3, -3, 0), and on that floor (3, 0, 0).
            Vector3 rest = motion * (1.0f - best.fraction);
            if (const float rn = Vector3::Dot(rest, n); rn < 0.0f) rest -= n * rn;
            motion = rest;
        }
        rb.velocity = v;
        Transform& t = rb.transform();
        t.SetPosition(t.position() + moved);
        // Colliders of the body without a solid volume (triggers) move along too.
        if (moved.SqrMagnitude() > 0.0f)
            for (Collider* c : colliders_)
                if (c->body_ == &rb) Refresh(*c);
    }
}

// Finds the first solid that stops `shape` along `motion`. The shape is passed apart from its
// collider, which supplies the layer, object and body to filter by. `out` and `hitCollider` are
// written only on a hit.
bool PhysicsWorld::SweepSolids(const Collider& mover, const WorldShape& shape, Vector3 motion, float gap,
                               geom::SweepResult& out, Collider** hitCollider) const {
    if (!Finite(motion)) return false;
    const Aabb swept = Aabb::Union(shape.bounds, {shape.bounds.min + motion, shape.bounds.max + motion}).Expanded(gap);
    const int layer = mover.gameObject().layer();
    const std::uint32_t meets = LayerCollisionMask(layer);
    const GameObject* self = &mover.gameObject();
    bool hit = false;
    std::uint32_t hitSequence = 0;
    for (Collider* c : Near(swept)) {
        if (c == &mover || c->trigger_) continue;
        // Colliders of one object or one body do not block each other. The null test matters: two
        // colliders without a body must not count as sharing one.
        if (&c->gameObject() == self || (mover.body_ && c->body_ == mover.body_)) continue;
        if ((meets & (1u << c->gameObject().layer())) == 0) continue;
        if (!c->shape_.bounds.Overlaps(swept)) continue;
        geom::SweepResult r;
        if (!geom::Sweep(shape, motion, c->shape_, gap, r)) continue;
        // Equal fractions go to the collider registered first, since the order from Near depends
        // on the grid.
        if (!hit || r.fraction < out.fraction || (r.fraction == out.fraction && c->sequence_ < hitSequence)) {
            out = r;
            hit = true;
            hitSequence = c->sequence_;
            if (hitCollider) *hitCollider = c;
        }
    }
    return hit;
}

void PhysicsWorld::FindPairs() {
    std::vector<Pair>& found = scratchPairs_;
    found.clear();
    items_.clear();
    if (colliders_.size() < 2) return;

    // Sweep and prune along the axis where the colliders spread most.
    Vector3 sum{}, sumSq{};
    for (Collider* c : colliders_) {
        const Vector3 m = c->shape_.bounds.center();
        sum += m;
        sumSq += Vector3::Scale(m, m);
    }
    const float n = static_cast<float>(colliders_.size());
    int axis = 0;
    float spread = -1.0f;
    for (int k = 0; k < 3; ++k) {
        // The variance, as mean of squares less square of mean: centres 0, 10 and 20 give 166.7 -
        // 100 = 66.7. A wide spread leaves fewer overlapping intervals to test.
        const float var = sumSq[k] / n - (sum[k] / n) * (sum[k] / n);
        if (var > spread) spread = var, axis = k;
    }
    // Half the offset on each box makes two of them overlap when the gap between them is up to the
    // whole offset.
    const float margin = contactOffset * 0.5f;
    for (Collider* c : colliders_) {
        const Aabb b = c->shape_.bounds.Expanded(margin);
        items_.push_back({b.min[axis], b.max[axis], b, c});
    }
    std::sort(items_.begin(), items_.end(), [](const SweepItem& x, const SweepItem& y) {
        if (x.min != y.min) return x.min < y.min;
        return x.collider->sequence_ < y.collider->sequence_;
    });

    for (std::size_t i = 0; i < items_.size(); ++i) {
        const SweepItem& ia = items_[i];
        Collider* a = ia.collider;
        const std::uint32_t meets = matrix_[a->gameObject().layer()];
        // Items are sorted by their minimum, so the first one starting beyond ia.max ends the
        // search for this item.
        for (std::size_t j = i + 1; j < items_.size() && items_[j].min <= ia.max; ++j) {
            const SweepItem& ib = items_[j];
            Collider* b = ib.collider;
            const bool trigger = a->trigger_ || b->trigger_;
            // Two solids that belong to no body make no pair; a trigger needs no body on either
            // side.
            if (!trigger && !a->body_ && !b->body_) continue;
            if ((meets & (1u << b->gameObject().layer())) == 0) continue;
            if (!ia.bounds.Overlaps(ib.bounds)) continue;
            if (&a->gameObject() == &b->gameObject() || (a->body_ && a->body_ == b->body_)) continue;
            const geom::Contact contact = geom::ShapeContact(a->shape_, b->shape_, contactOffset);
            // Triggers must really touch or overlap, while solids count as touching within the
            // contact offset.
            if (contact.distance > (trigger ? 0.0f : contactOffset)) continue;
            Pair p;
            p.key = PairKey(a->sequence_, b->sequence_);
            p.trigger = trigger;
            // The older collider is stored as a. The normal points from b toward a, so it is
            // negated when the two trade places.
            if (a->sequence_ < b->sequence_) {
                p.a = a, p.b = b, p.contact = contact;
            } else {
                p.a = b, p.b = a;
                p.contact = {contact.distance, -contact.normal, contact.point};
            }
            found.push_back(p);
        }
    }
    // Both the merge in OnFixedStep and the binary search in FindPair depend on this order.
    std::sort(found.begin(), found.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(std::uint64_t key) {
    auto it =
        std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Calls each event's two sides in turn. Events hold handles, so a collider destroyed by an earlier
// callback reads as null and the event is dropped. Exits skip the pair check, as their pair has
// already left the list.
void PhysicsWorld::Dispatch(const std::vector<Event>& events) {
    for (const Event& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        const bool exit = e.kind == EventKind::TriggerExit;
        // Enter and stay need the pair to still be there: a callback may have ended it meanwhile.
        auto live = [&]() { return exit || (a->world_ == this && b->world_ == this && FindPair(e.key)); };
        if (!live()) continue;
        // Marked before the callbacks run, so that if one of them unregisters a collider of a
        // trigger pair, Unregister sends the matching exit.
        if (e.kind == EventKind::TriggerEnter || e.kind == EventKind::CollisionEnter) FindPair(e.key)->announced = true;

        auto side = [&](Collider& self, Collider& other, Vector3 normal) {
            switch (e.kind) {
            case EventKind::TriggerEnter:
                Deliver(self.gameObject(), [&](Component& c) { c.OnTriggerEnter(other); });
                break;
            case EventKind::TriggerStay:
                Deliver(self.gameObject(), [&](Component& c) { c.OnTriggerStay(other); });
                break;
            case EventKind::TriggerExit:
                Deliver(self.gameObject(), [&](Component& c) { c.OnTriggerExit(other); });
                break;
            case EventKind::CollisionEnter: {
                Collision col;
                col.collider = &other;
                col.gameObject = &other.gameObject();
                col.rigidbody = other.attachedRigidbody();
                col.point = e.contact.point;
                col.normal = normal;
                col.relativeVelocity = BodyVelocity(self) - BodyVelocity(other);
                Deliver(self.gameObject(), [&](Component& c) { c.OnCollisionEnter(col); });
                break;
            }
            }
        };
        side(*a, *b, e.contact.normal);
        // The first side's callbacks may have destroyed or unregistered either collider, so both
        // are fetched and checked again.
        a = e.a.Get();
        b = e.b.Get();
        if (!a || !b || !live()) continue;
        // Negated so that each side gets a normal pointing from the other collider toward itself.
        side(*b, *a, -e.contact.normal);
    }
}

bool PhysicsWorld::Accepts(const Collider& c, std::uint32_t layerMask, std::span<Collider* const> ignore,
                           QueryTriggers triggers) const {
    if ((layerMask & (1u << c.gameObject().layer())) == 0) return false;
    if (c.trigger_ && triggers == QueryTriggers::Ignore) return false;
    return std::find(ignore.begin(), ignore.end(), &c) == ignore.end();
}

std::vector<RaycastHit> PhysicsWorld::CastAll(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                              std::uint32_t layerMask, std::span<Collider* const> ignore,
                                              QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    // Written as negated comparisons so that NaN is refused too; a radius of zero is allowed and
    // makes a plain ray.
    if (!Finite(origin) || !Finite(direction) || !(maxDistance > 0.0f) || !(radius >= 0.0f) || !std::isfinite(radius))
        return hits;
    const float len = direction.Magnitude();
    if (len < 1e-6f) return hits;
    // Callers need not pass a unit direction; distances are measured along the normalised one.
    const Vector3 d = direction / len;
    EnsureSynced();
    // The colliders near the segment (widened by the radius and a margin for the ray's rounding).
    const Vector3 end = origin + d * maxDistance;
    const Aabb segment = Aabb{Vector3::Min(origin, end), Vector3::Max(origin, end)}.Expanded(radius + 0.01f);
    for (Collider* c : Near(segment)) {
        if (!Accepts(*c, layerMask, ignore, triggers)) continue;
        // A cheap test against the grown bounds before the exact shape.
        if (!geom::RayAabb(c->shape_.bounds.Expanded(radius), origin, d, maxDistance)) continue;
        geom::RayResult r;
        if (!geom::RayShape(c->shape_, origin, d, radius, maxDistance, r)) continue;
        hits.push_back({r.point, r.normal, r.distance, c});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->sequence_ < y.collider->sequence_;
    });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Cast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                                             std::uint32_t layerMask, std::span<Collider* const> ignore,
                                             QueryTriggers triggers) {
    // Gathers and sorts all hits, so a single cast breaks ties just as CastAll does.
    auto hits = CastAll(origin, direction, radius, maxDistance, layerMask, ignore, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Lists the colliders that touch a capsule from a to b, or a sphere when both are the same point.
// Invalid input gives an empty list.
std::vector<Collider*> PhysicsWorld::OverlapRounded(Vector3 a, Vector3 b, float radius, std::uint32_t layerMask,
                                                    QueryTriggers triggers, bool firstOnly) {
    std::vector<Collider*> found;
    if (!Finite(a) || !Finite(b) || !(radius >= 0.0f) || !std::isfinite(radius)) return found;
    EnsureSynced();
    const WorldShape probe = WorldShape::Rounded(a, b, radius);
    for (Collider* c : Near(probe.bounds)) {
        if (!Accepts(*c, layerMask, {}, triggers) || !c->shape_.bounds.Overlaps(probe.bounds)) continue;
        if (geom::ShapeContact(probe, c->shape_).distance <= 0.0f) found.push_back(c);
    }
    std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->sequence_ < y->sequence_; });
    // Trimmed after sorting, so the one kept is the earliest registered match.
    if (firstOnly && found.size() > 1) found.resize(1);
    return found;
}

} // namespace eng

/*
 * Runs the game loop and owns the scenes, systems, update list and destroy queue. A frame advances
 * the time state first, then goes through starts, fixed steps, updates, routines and late updates,
 * and leaves scene changes and destruction to its end, when no pass is reading the update list.
 * Work requested inside hooks is therefore queued, and looped queues have a round limit. Finds by
 * type read the live component lists but return what a walk of the scene trees would. Engines
 * nest: each remembers the one before it and restores it when destroyed, so the newest must go
 * first.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
constexpr int kMaxStartRounds = 64;
constexpr int kMaxDestroyRounds = 64;
} // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()), activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Null for any other clock; Step then leaves the clock alone and passes only the delta.
    manualClock_ = dynamic_cast<ManualClock*>(clock_.get());
    lastRealSeconds_ = clock_->RealSeconds();
    previous_ = g_current;
    g_current = this;
    detail::SetCurrentTimeState(&time_);
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still reach systems), then the systems.
    ClearScene(*activeScene_);
    // This engine is still the current one here, so OnDestroy hooks can reach it through Current.
    ClearScene(*persistentScene_);
    destroyQueue_.clear();
    pendingStarts_.clear();
    updateList_.clear();
    // The raw pointers to systems are dropped before the systems they point to.
    systemOrder_.clear();
    systemsByType_.clear();
    systems_.clear();
    g_current = previous_;
    detail::SetCurrentTimeState(previous_ ? &previous_->time() : nullptr);
}

Engine& Engine::Current() {
    if (!g_current) {
        log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

RoutineScheduler::Clock Engine::RoutineClock() const {
    RoutineScheduler::Clock c;
    c.frame = time_.frameCount;
    c.fixedStep = time_.fixedStepCount;
    c.time = time_.time;
    // Read live, not taken from the frame's sample, so two passes of one frame may see different
    // real times.
    c.realTime = clock_->RealSeconds();
    return c;
}

void Engine::Frame(float unscaledDelta) {
    // The negated comparison also catches NaN, which fails every comparison.
    if (!(unscaledDelta >= 0.0f) || !std::isfinite(unscaledDelta)) unscaledDelta = 0.0f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    // With a maximum of 0.1 and a scale of 0.5, a frame of 0.4 s moves game time by 0.05 s, while
    // unscaledTime gains the full 0.4.
    time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup = clock_->RealSeconds();
    lastRealSeconds_ = time_.realtimeSinceStartup;

    ForSystems([](EngineSystem& s) { s.OnFrameBegin(); });
    RunPendingStarts();
    RunFixedSteps();
    ForSystems([](EngineSystem& s) { s.OnBeforeUpdate(); });
    // Components enabled since the first call, by fixed steps for instance, get their Start before
    // this frame's updates.
    RunPendingStarts();
    RunUpdates(false);
    RunRoutines(RoutineScheduler::Phase::Update);
    ProcessSceneLoad();
    ForSystems([](EngineSystem& s) { s.OnAfterUpdate(); });
    RunUpdates(true);
    ForSystems([](EngineSystem& s) { s.OnAfterLateUpdate(); });
    RunRoutines(RoutineScheduler::Phase::EndOfFrame);
    ForSystems([](EngineSystem& s) { s.OnEndOfFrame(); });
    ActivatePendingScene();
    // Runs after the scene switch, so requests for objects that went with the old scene are simply
    // dropped, and those made by its OnDestroy hooks are served in this frame.
    ProcessDestroyQueue();
    CompactUpdateList();
    // Routines started between frames count from the update phase of the frame just run.
    routines_.SetPosition(RoutineScheduler::Phase::Update, RoutineClock());
}

void Engine::Step(float delta, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, because Frame samples it.
        if (manualClock_) manualClock_->Advance(delta);
        Frame(delta);
    }
}

bool Engine::StepUntil(const std::function<bool()>& condition, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each frame and once after the last: a condition that already holds costs
        // no frame, and a limit of 3 gives at most 3 frames and 4 tests.
        if (condition()) return true;
        Step(delta);
    }
    return condition();
}

void Engine::RunPendingStarts() {
    for (int round = 0; round < kMaxStartRounds && !pendingStarts_.empty(); ++round) {
        // Taken out of the member first: a Start that enables other components queues them for the
        // next round instead of growing the vector being walked. What is left after the last round
        // waits for the next call.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the checks, so a component disabled ahead of its Start can be queued
            // again when it is next enabled.
            c->startQueued_ = false;
            if (c->startCalled_ || !c->isActiveAndEnabled()) continue;
            c->startCalled_ = true;
            c->Start();
        }
    }
}

void Engine::RunFixedSteps() {
    // The step must be above zero, or the loop below would not end.
    const float step = time_.fixedDeltaTime;
    const float savedDelta = time_.deltaTime;
    // The time is clamped by maximumDeltaTime, so the count of steps in one frame is bounded.
    while (time_.fixedTime + step <= time_.time + 1e-7) {
        // With a step of 0.02 and the game time at 0.05, steps run to 0.02 and 0.04; the remaining
        // 0.01 carries over to later frames. The small tolerance lets a step that is due run
        // despite rounding.
        time_.fixedTime += step;
        ++time_.fixedStepCount;
        time_.inFixedTimeStep = true;
        // FixedUpdate code that reads deltaTime gets the step length; the frame's value is put
        // back after the loop.
        time_.deltaTime = step;
        const std::size_t n = updateList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Read by index each time, since a hook may append and move the storage. An entry is
            // null once its component has been disabled.
            Component* c = updateList_[i];
            if (c && c->startCalled_) c->FixedUpdate();
        }
        ForSystems([step](EngineSystem& s) { s.OnFixedStep(step); });
        RunRoutines(RoutineScheduler::Phase::FixedStep);
        time_.inFixedTimeStep = false;
    }
    time_.deltaTime = savedDelta;
}

void Engine::RunUpdates(bool late) {
    routines_.SetPosition(RoutineScheduler::Phase::Update, RoutineClock());
    // Components enabled during the pass are appended and wait for the next frame.
    const std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        // A component without its Start yet is passed over until RunPendingStarts has reached it.
        if (!c || !c->startCalled_) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::RunRoutines(RoutineScheduler::Phase phase) {
    routines_.RunPass(phase, RoutineClock());
}

void Engine::OnComponentEnabled(Component& c) {
    if (c.WantsUpdate() && c.updateSlot_ < 0) {
        // A component enabled again goes to the back, so its place in the update order can change.
        c.updateSlot_ = static_cast<int>(updateList_.size());
        updateList_.push_back(&c);
    }
    // Queued even when the component takes no updates, since Start is due all the same.
    if (!c.startCalled_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void Engine::OnComponentDisabled(Component& c) {
    if (c.updateSlot_ >= 0 && static_cast<std::size_t>(c.updateSlot_) < updateList_.size() &&
        updateList_[static_cast<std::size_t>(c.updateSlot_)] == &c) {
        // The slot is emptied, not erased: a pass may be running over the list, and the other
        // components' slots must stay true.
        updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
        updateListDirty_ = true;
    }
    c.updateSlot_ = -1;
}

void Engine::CompactUpdateList() {
    if (!updateListDirty_) return;
    // [A, null, B] becomes [A, B], so B's slot has to change from 2 to 1.
    std::erase(updateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateSlot_ = static_cast<int>(i);
    updateListDirty_ = false;
}

void Engine::MakePersistent(GameObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child was given, because a scene owns its roots.
    GameObject* root = object->root();
    if (root->scene_ == persistentScene_.get()) return;
    auto owned = root->DetachFromOwner();
    if (!owned) return;
    // ReachedActive and WalkPosition read the scene at the root, so the root's field is the one
    // they need.
    root->scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(owned));
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

void Engine::SetSceneResolver(std::function<SceneBuilder(const std::string&)> resolver) {
    sceneResolver_ = std::move(resolver);
}

bool Engine::HasScene(const std::string& name) const {
    if (scenes_.count(name)) return true;
    // The resolver is called just to see whether it has a builder; registered scenes are looked up
    // before it.
    return sceneResolver_ && sceneResolver_(name) != nullptr;
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName_ = name;
    SceneBuilder builder;
    if (auto it = scenes_.find(name); it != scenes_.end())
        builder = it->second;
    else if (sceneResolver_)
        builder = sceneResolver_(name);
    if (!builder) {
        log::Error("scene \"{}\" is not known", name);
        // The caller still gets an operation, already completed and marked failed. A load in
        // progress is not disturbed.
        op->failed_ = true;
        op->Complete();
        return op;
    }
    if (sceneLoad_) {
        log::Warning("scene \"{}\" requested while \"{}\" is loading; the later request wins", name,
                     sceneLoad_->sceneName_);
        sceneLoad_->failed_ = true;
        sceneLoad_->Complete();
    }
    // The count drops once per frame, after Update. Requested in Update of frame N, it is 1 at N
    // (progress 0.45) and 0 at N+1 (0.9), and the switch comes at the end of N+1. A request from
    // LateUpdate takes one frame longer.
    op->framesLeft_ = 2;
    sceneLoad_ = op;
    sceneLoadBuilder_ = std::move(builder);
    return op;
}

void Engine::ProcessSceneLoad() {
    if (!sceneLoad_) return;
    if (sceneLoad_->framesLeft_ > 0) --sceneLoad_->framesLeft_;
    sceneLoad_->SetProgress(sceneLoad_->framesLeft_ > 0 ? 0.45f : 0.9f);
}

void Engine::ActivatePendingScene() {
    if (!sceneLoad_ || sceneLoad_->framesLeft_ > 0 || !sceneLoad_->allowSceneActivation) return;
    // Both are moved to locals first, so that an OnDestroy hook or the builder can request another
    // load without this one overwriting it.
    auto op = std::move(sceneLoad_);
    auto builder = std::move(sceneLoadBuilder_);
    sceneLoad_.reset();
    ClearScene(*activeScene_);
    // The new scene is in place before the builder runs, so the builder finds it as the active
    // one. The old scene is gone by then, even when building fails.
    activeScene_ = std::make_unique<Scene>(op->sceneName_);
    time_.sceneLoadTime = time_.time;
    bool ok = builder(op->sceneName_);
    if (!ok) {
        log::Error("scene \"{}\" could not be built", op->sceneName_);
        op->failed_ = true;
    }
    op->Complete();
}

bool Engine::LoadScene(const std::string& name) {
    SceneBuilder builder;
    if (auto it = scenes_.find(name); it != scenes_.end())
        builder = it->second;
    else if (sceneResolver_)
        builder = sceneResolver_(name);
    if (!builder) {
        log::Error("scene \"{}\" is not known", name);
        return false;
    }
    // Happens inside the call: pointers to objects of the old scene are dead on return. A pending
    // asynchronous load is kept and will still replace this scene.
    ClearScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(name);
    time_.sceneLoadTime = time_.time;
    return builder(name);
}

void Engine::ClearScene(Scene& scene) {
    // Roots may create or destroy others in OnDestroy; take them one by one from the back.
    for (int guard = 0; !scene.roots_.empty() && guard < 100000; ++guard) {
        GameObject* root = scene.roots_.back().get();
        root->DestroyTreeNow();
        // Takes the root out of the scene, which lets the loop advance, and frees it at the end of
        // the turn. The guard ends the loop if hooks keep adding roots.
        auto owned = root->DetachFromOwner();
    }
}

void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // Only an immediate request marks the object now; a delayed one leaves it unmarked while it
    // waits.
    if (delay <= 0) object->MarkDestroyRequested();
    // Due in scaled game time: a delay of 0.5 asked at time 2 falls due at 2.5, and does not come
    // nearer while the time scale is zero.
    destroyQueue_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object* object) {
    if (object && object->IsAlive()) DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        go->DestroyTreeNow();
        // Holds the tree until the return, so the object outlives its own teardown.
        auto owned = go->DetachFromOwner();
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            log::Error("a Transform cannot be destroyed on its own; destroy its object \"{}\"", c->gameObject().name());
            return;
        }
        GameObject& owner = c->gameObject();
        owner.DeactivateComponent(*c);
        routines_.StopAll(c);
        // A component that was never awake gets no OnDestroy.
        if (c->awakeCalled_) c->OnDestroy();
        c->MarkDead();
        owner.RemoveComponentNow(c);
    }
}

void Engine::ProcessDestroyQueue() {
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<Ref<Object>> due;
        std::vector<PendingDestroy> later;
        for (auto& p : destroyQueue_) {
            // The object may have gone by another way, or through an earlier request for the same
            // one.
            if (!p.target) continue;
            if (p.due <= time_.time)
                due.push_back(p.target);
            else
                later.push_back(p);
        }
        // Stored before anything is destroyed, so that requests made by OnDestroy hooks land in
        // the member and are handled by the next round, still in this frame.
        destroyQueue_ = std::move(later);
        if (due.empty()) return;
        for (auto& r : due)
            if (Object* o = r.Get()) DestroyNow(o);
    }
}

GameObject* Engine::FindObject(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    if (slash != std::string_view::npos) {
        // "A/B/C" looks for an active root "A" and asks it for "B/C". If that finds nothing
        // active, the next root of the same name is tried.
        auto rootName = nameOrPath.substr(0, slash);
        for (Scene* s : {activeScene_.get(), persistentScene_.get()})
            for (auto& r : s->roots_)
                if (!found && r->activeInHierarchy() && r->name() == rootName) {
                    GameObject* g = r->Find(nameOrPath.substr(slash + 1));
                    if (g && g->activeInHierarchy()) found = g;
                }
        return found;
    }
    ForEachObject(
        [&](GameObject& g) {
            // ForEachObject goes on to the next root whatever the visitor returned, so this test
            // keeps the first match.
            if (found) return false;
            if (g.name() == nameOrPath) found = &g;
            return found == nullptr;
        },
        false);
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
            if (found) return false;
            if (g.tag() == tag) found = &g;
            return found == nullptr;
        },
        false);
    return found;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            if (g.tag() == tag) out.push_back(&g);
            return true;
        },
        false);
    return out;
}

void Engine::ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    // The active scene comes before the persistent one; WalkPosition must number them the same
    // way.
    for (Scene* s : {activeScene_.get(), persistentScene_.get()})
        for (std::size_t i = 0; i < s->roots_.size(); ++i)
            s->roots_[i]->Walk(visit, includeInactive);
}

int Engine::ListOf(const void* key, ComponentLists::Matches matches) {
    if (int list = typeLists_.Find(key); list >= 0) return list;
    const int list = typeLists_.Make(key, matches);
    // Inactive objects are visited too, as a component can still be listed while a parent is being
    // deactivated. AddMade goes by the component's own flag.
    ForEachObject(
        [&](GameObject& g) {
            for (auto& c : g.components_)
                typeLists_.AddMade(list, *c);
            return true;
        },
        true);
    return list;
}

bool Engine::ReachedActive(const GameObject& object) const {
    // An object's own flag can still be set while a parent's deactivation goes on; the walk skips it then.
    const GameObject* g = &object;
    // Climbs to the root, whose scene must be one of this engine's two; an object in a detached
    // tree does not count.
    for (; g->parent_; g = g->parent_)
        if (!g->activeInHierarchy_) return false;
    return g->activeInHierarchy_ && (g->scene_ == activeScene_.get() || g->scene_ == persistentScene_.get());
}

void Engine::WalkPosition(const GameObject& object, std::vector<int>& out) const {
    out.clear();
    const GameObject* root = &object;
    for (const GameObject* g = &object; g; g = g->parent_) {
        // Collected from the object upwards and reversed at the end. The third child of the second
        // root in the active scene gives 2, 1, 0 and so [0, 1, 2].
        out.push_back(g->SiblingIndex());
        root = g;
    }
    out.push_back(root->scene_ == activeScene_.get() ? 0 : 1);
    std::reverse(out.begin(), out.end());
}

// Picks the component that a walk would meet first. The lists are unordered, so the candidates'
// positions in the tree are compared instead. IsOf may fill the type cache but leaves the members
// alone, so the loop over them stays valid.
Component* Engine::FirstListed(int list) {
    Component* first = nullptr;
    std::vector<int> firstAt, at;
    for (Component* c : typeLists_.Members(list)) {
        GameObject& g = *c->gameObject_;
        if (!c->enabled_ || !ReachedActive(g)) continue;
        // The walk takes an object's first component of the type, enabled or not.
        bool firstOnObject = true;
        for (auto& other : g.components_) {
            if (other.get() == c) break;
            if (typeLists_.IsOf(*other, list)) {
                // When an object's first component of the type is disabled, a later enabled one
                // does not stand in for it.
                firstOnObject = false;
                break;
            }
        }
        if (!firstOnObject) continue;
        if (!first) {
            first = c;
            continue;
        }
        // Paths are built only from the second candidate on; the common case of a single one needs
        // none.
        if (firstAt.empty()) WalkPosition(*first->gameObject_, firstAt);
        WalkPosition(g, at);
        // A parent comes before its children: a shorter path that is the start of a longer one orders first.
        if (at < firstAt) {
            first = c;
            firstAt.swap(at);
        }
    }
    return first;
}

namespace {
template <class F> void ForActiveComponents(Engine& e, F f) {
    // Gathered before any call, because a hook may create or destroy objects during the walk;
    // those gone by their turn are skipped.
    std::vector<Ref<Component>> targets;
    e.ForEachObject(
        [&](GameObject& g) {
            for (Component* c : g.AllComponents())
                targets.emplace_back(c);
            return true;
        },
        false);
    for (auto& r : targets)
        if (Component* c = r.Get()) f(*c);
}
} // namespace

void Engine::SendApplicationPause(bool paused) {
    ForActiveComponents(*this, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForActiveComponents(*this, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    if (quitting_) return;
    // Set before the hooks, so a quit requested from inside one does not send them again.
    quitting_ = true;
    ForActiveComponents(*this, [](Component& c) { c.OnApplicationQuit(); });
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system, std::type_index type) {
    EngineSystem* raw = system.get();
    systems_.push_back(std::move(system));
    // A second system of the same type takes over the lookup, but both stay owned and keep
    // running.
    systemsByType_[type] = raw;
    systemOrder_.push_back(raw);
    // Stable, so systems of equal order run in the order they were added.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

void Destroy(Object* object, float delay) {
    // Without an engine the request does nothing.
    if (auto* e = Engine::TryCurrent()) e->Destroy(object, delay);
}

} // namespace eng

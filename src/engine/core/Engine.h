#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentLists.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"

namespace eng {

class Component;

// A scene load in progress. Progress goes from 0 to 0.9 while loading and to 1 once the scene is active;
// with allowSceneActivation false it waits at 0.9.
class SceneLoadOperation : public AsyncOperation {
public:
    bool allowSceneActivation = true;
    bool Failed() const { return failed_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    bool failed_ = false;
    int framesLeft_ = 0;
};

// Builds a scene's content into the (empty, already active) scene. Returns false when it cannot.
using SceneBuilder = std::function<bool(const std::string& sceneName)>;

// The world: scenes and their objects, the frame loop with the component life cycle, routines, time,
// deferred destruction and the engine systems. One engine is current at a time (`Current()`); tests make a
// fresh one per test.
class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame with the given unscaled delta (seconds). Order: systems' frame begin; pending Starts;
    // fixed steps (FixedUpdate, systems' fixed step, fixed-step routines) as the scaled time asks; systems'
    // before-update; pending Starts; Update; routines; systems' after-update; LateUpdate; systems'
    // after-late-update; end-of-frame routines; systems' end of frame; scene activation; deferred destruction.
    void Frame(float unscaledDelta);
    // For tests and headless runs: advances a manual clock by `delta` and runs `frames` frames.
    void Step(float delta = 1.0f / 60.0f, int frames = 1);
    // Frames until the condition holds or `maxFrames` ran; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000, float delta = 1.0f / 60.0f);

    TimeState& time() { return time_; }
    const Clock& clock() const { return *clock_; }
    // The clock as a manual one, when the engine was made with it (tests); nullptr otherwise.
    ManualClock* manualClock() const { return manualClock_; }
    RoutineScheduler& routines() { return routines_; }

    // Scenes.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    const std::string& ActiveSceneName() const { return activeScene_->name(); }
    // Moves an object's root into the persistent scene, so that scene changes keep it.
    void MakePersistent(GameObject* object);
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Consulted for names not registered (the template scene loader sets it).
    void SetSceneResolver(std::function<SceneBuilder(const std::string&)> resolver);
    bool HasScene(const std::string& name) const;
    // Loads over a few frames; the old scene's objects (not the persistent ones) are destroyed when the new one
    // becomes active. An unknown scene is logged and the operation completes failed.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Replaces the active scene at once.
    bool LoadScene(const std::string& name);

    // Destruction is deferred to the end of the frame (or the first end of frame after `delay` scaled seconds).
    void Destroy(Object* object, float delay = 0);
    // Destroys now; for tools and tear-down, not for game code inside updates.
    void DestroyImmediate(Object* object);

    // Scene-wide finds over the active and persistent scenes. The first component of the type in depth-first
    // order (the active scene's roots, then the persistent scene's), taking each object's first component of the
    // type; without includeInactive the object must be active in the hierarchy and that component enabled, and
    // the answer comes from the live list of the type (no walk).
    template <class T> T* FindObjectOfType(bool includeInactive = false) {
        if (!includeInactive) return dynamic_cast<T*>(FirstListed(ListOf<T>()));
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& g) {
                if (found) return false;
                found = g.GetComponent<T>();
                return found == nullptr;
            },
            true);
        return found;
    }
    // The components of the type on objects whose own activeInHierarchy is set, in no set order, from the live
    // list of the type (no walk). Read it at once: the next change to the scenes or the next list made may move
    // it.
    template <class T> const std::vector<Component*>& ActiveComponentsOfType() {
        return typeLists_.Members(ListOf<T>());
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& g) {
                if (!includeInactive && !g.activeInHierarchy()) return false;
                for (T* t : g.GetComponents<T>())
                    if (includeInactive || t->enabled()) out.push_back(t);
                return true;
            },
            true);
        return out;
    }
    // An active object by name, or by a root-relative path "Root/Child".
    GameObject* FindObject(std::string_view nameOrPath);
    GameObject* FindWithTag(std::string_view tag);
    std::vector<GameObject*> FindAllWithTag(std::string_view tag);
    // Visits every object of the active and persistent scenes, depth first.
    void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = true);

    // Application notifications, sent to every component of active objects.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool IsQuitting() const { return quitting_; }

    // Systems.
    template <class T> T& System() {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::move(sys), std::type_index(typeid(T)));
        return ref;
    }
    template <class T> T* FindSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    std::size_t UpdateListSize() const { return updateList_.size(); }

private:
    friend class GameObject;
    friend class Component;

    void AddSystem(std::unique_ptr<EngineSystem> system, std::type_index type);
    // The live list of a type, made (and filled from the scenes) on first use.
    template <class T> int ListOf() {
        // Every component is a T when T is Component or one of its bases (a cast that cannot fail).
        if constexpr (std::is_base_of_v<T, Component>)
            return ListOf(&typeid(T), [](const Component&) { return true; });
        else
            return ListOf(&typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    int ListOf(const void* key, ComponentLists::Matches matches);
    // The list's member that a walk over the scenes finds first (see FindObjectOfType), or null.
    Component* FirstListed(int list);
    // Whether the walk reaches the object as active: it and every parent active, its root in one of the scenes.
    bool ReachedActive(const GameObject& object) const;
    // The object's place in the walk's order: its scene, then the sibling index of each object from the root.
    void WalkPosition(const GameObject& object, std::vector<int>& out) const;
    void OnComponentEnabled(Component& c);
    void OnComponentDisabled(Component& c);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates(bool late);
    void RunRoutines(RoutineScheduler::Phase phase);
    void ProcessSceneLoad();
    void ActivatePendingScene();
    void ProcessDestroyQueue();
    void DestroyNow(Object* object);
    void ClearScene(Scene& scene);
    void CompactUpdateList();
    RoutineScheduler::Clock RoutineClock() const;
    template <class F> void ForSystems(F f) {
        // A snapshot: a hook may create a system (System<T>() on first use), which reorders the list. Systems
        // are never removed, so the pointers stay valid; a system created now takes part from the next phase.
        const std::vector<EngineSystem*> order = systemOrder_;
        for (auto* s : order)
            f(*s);
    }

    std::unique_ptr<Clock> clock_;
    ManualClock* manualClock_ = nullptr;
    TimeState time_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;

    ComponentLists typeLists_;
    std::vector<Component*> updateList_;
    bool updateListDirty_ = false;
    std::vector<Ref<Component>> pendingStarts_;

    struct PendingDestroy {
        Ref<Object> target;
        double due = 0;
    };
    std::vector<PendingDestroy> destroyQueue_;

    std::map<std::string, SceneBuilder> scenes_;
    std::function<SceneBuilder(const std::string&)> sceneResolver_;
    std::shared_ptr<SceneLoadOperation> sceneLoad_;
    SceneBuilder sceneLoadBuilder_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::map<std::type_index, EngineSystem*> systemsByType_;

    double lastRealSeconds_ = 0;
    bool quitting_ = false;
    Engine* previous_ = nullptr;
};

// Shorthands for the current engine.
void Destroy(Object* object, float delay = 0);
inline void Destroy(GameObject& object, float delay = 0) {
    Destroy(&object, delay);
}

} // namespace eng

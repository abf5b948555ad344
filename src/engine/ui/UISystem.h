#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace eng {
class Component;
}

namespace eng::ui {

class Canvas;
class EventSystem;
class LayoutController;

// The UI's per-frame service: runs the current event system before Update, lays out the enabled layout groups
// and size fitters after LateUpdate, and runs work deferred to the end of the frame (list refills).
// Holds the registries of enabled canvases, layout controllers and event systems.
class UISystem : public EngineSystem {
public:
    // The running engine's UI system, created on first use.
    static UISystem& Get();
    // The running engine's UI system if it exists (for unregistering during tear-down).
    static UISystem* Find();

    int Order() const override { return -100; }
    void OnBeforeUpdate() override;
    void OnAfterLateUpdate() override;
    void OnEndOfFrame() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    void AddLayoutController(LayoutController* controller);
    void RemoveLayoutController(LayoutController* controller);
    // Runs every enabled layout group and size fitter now: deepest objects first, a fitter before the group on
    // the same object, so that a group positions children whose sizes are already final.
    void RebuildLayout();

    void AddEventSystem(EventSystem* system);
    void RemoveEventSystem(EventSystem* system);
    // The first enabled event system; the others stay idle.
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

    // Runs `work` at this frame's end, unless `owner` is gone by then.
    void AtEndOfFrame(Component* owner, std::function<void()> work);

private:
    std::vector<Canvas*> canvases_;
    std::vector<LayoutController*> layouts_;
    std::vector<EventSystem*> eventSystems_;
    struct Deferred {
        Ref<Component> owner;
        std::function<void()> work;
    };
    std::vector<Deferred> endOfFrame_;
    struct LayoutEntry {
        int depth;
        int kind;
        LayoutController* controller;
    };
    std::vector<LayoutEntry> scratch_;
};

} // namespace eng::ui

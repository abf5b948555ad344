#pragma once

namespace eng {

// A per-frame service of the engine (physics, animation, UI events, input). Systems are called at fixed
// points of the frame; see Engine::Frame for the order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each point.
    virtual int Order() const { return 0; }
    // Before anything else in the frame (input state).
    virtual void OnFrameBegin() {}
    // After the FixedUpdate calls of one fixed step (physics simulation, then trigger and contact callbacks).
    virtual void OnFixedStep(float /*step*/) {}
    // After the fixed steps, before Update (UI events).
    virtual void OnBeforeUpdate() {}
    // After Update and the frame's routines, before LateUpdate (animators).
    virtual void OnAfterUpdate() {}
    // After LateUpdate.
    virtual void OnAfterLateUpdate() {}
    // At the end of the frame, after end-of-frame routines, before deferred destruction.
    virtual void OnEndOfFrame() {}
};

} // namespace eng

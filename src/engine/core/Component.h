#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The argument of a named message (SendMessage, animation events).
using MessageArg = std::variant<std::monostate, std::string, int, float, Object*>;

// A behaviour attached to a scene object. The engine calls the virtual hooks in this order:
// Awake (once, when the object is first active), OnEnable (every activation), Start (once, before the
// component's first frame update), FixedUpdate (per fixed step), Update, LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type name (templates, logs); the C++ type's name when not registered.
    virtual std::string_view TypeName() const;

    // Starts a routine owned by this component. Its first step runs before this call returns. It ends without
    // another step when this component is destroyed or its object is deactivated. Refused (logged, returns an
    // empty handle) when the object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics callbacks.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    // A named message (SendMessage, animation events). Return true when handled.
    virtual bool OnMessage(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

    // Whether the per-frame hooks run for this type. Components that never update can return false to stay off
    // the engine's update list.
    virtual bool WantsUpdate() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLists;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool startCalled_ = false;
    bool startQueued_ = false;
    bool listed_ = false; // in the engine's lists by type: its object is active in the hierarchy
    int updateSlot_ = -1; // index in the engine's update list, -1 when not listed
};

} // namespace eng

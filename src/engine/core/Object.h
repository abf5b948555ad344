#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AliveFlag.h"

namespace eng {

// Base of everything the engine can destroy (scene objects and components).
// Each object carries a shared alive token, so that weak references (`Ref`) read as none once the object has
// been destroyed instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique per process, never reused.
    std::uint64_t InstanceId() const { return instanceId_; }
    // True once Destroy was asked for (the object lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    // False once the object has really been destroyed; only visible through a Ref after that.
    bool IsAlive() const { return *alive_; }
    const AliveFlag& AliveToken() const { return alive_; }

protected:
    friend class Engine;
    friend class GameObject;
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void MarkDead() { alive_.Set(false); }

private:
    AliveFlag alive_;
    std::uint64_t instanceId_;
    bool destroyRequested_ = false;
};

} // namespace eng

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorStateInfo.h"

namespace eng {

class Animator;

// Code attached to an animator state. Each animator has its own instances. Enter runs when the state begins
// (at the start of a transition into it, or on the first update after it was set), update on every animator
// update while the state plays (also as the destination of a transition), exit when it is left (at the end of
// a transition out of it, or at once on Play and zero-length transitions).
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    // Designer fields from the controller's behaviour entry (an object, possibly empty).
    virtual void Configure(const nlohmann::ordered_json& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // The default does nothing and notes so: the animator then calls it no more (nor builds the state's info for
    // it). An override is called every update.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {
        updateUnused_ = true;
    }
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}

    // Types named by controllers ("behaviours": [{"type": "..."}]).
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    static void Register(std::string typeName, Factory factory);
    template <class T> static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Null (logged) for an unregistered type.
    static std::unique_ptr<StateBehaviour> Create(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);

    // False once the default OnStateUpdate ran: the behaviour has nothing to do on updates.
    bool UsesUpdates() const { return !updateUnused_; }

private:
    bool updateUnused_ = false;
};

} // namespace eng

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace eng {

// What a routine waits for. A routine says it with `co_yield`:
//   co_yield nullptr;                      the next frame
//   co_yield WaitEndOfFrame{};             the end of this frame, after every update
//   co_yield WaitFixedStep{};              the next fixed step
//   co_yield WaitSeconds{1.5f};            scaled game time (stops while the time scale is 0)
//   co_yield WaitRealSeconds{1.5f};        real time
//   co_yield WaitFrames{3};                a number of frames
//   co_yield WaitUntil{[&] { return x; }}; a condition polled once per frame
//   co_yield OtherRoutine();               another routine, started at once, until it ends
//   co_yield someAsyncOperation;           a std::shared_ptr to a CustomYield (asset, scene or web request)
//
// g++ 12 destroys a lambda written inside a co_yield operand twice, so a condition that captures anything with
// a destructor (a shared_ptr, a string) must be built before the co_yield:
//   WaitUntil ready{[state] { return state->done; }};
//   co_yield ready;
// Lambdas capturing only references or plain values are safe inline.
struct WaitEndOfFrame {};
struct WaitFixedStep {};
struct WaitSeconds {
    float seconds = 0;
};
struct WaitRealSeconds {
    float seconds = 0;
};
struct WaitFrames {
    int frames = 1;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A wait whose end is decided by an object: asynchronous operations and the client's own wait kinds.
class CustomYield {
public:
    virtual ~CustomYield() = default;
    // Polled once per frame; the routine goes on when it returns false.
    virtual bool KeepWaiting() = 0;
};

// An operation that completes later (asset load, scene load, web request). Progress runs from 0 to 1.
class AsyncOperation : public CustomYield {
public:
    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    void SetProgress(float p) { progress_ = p; }
    void Complete();
    // Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);
    bool KeepWaiting() override { return !done_; }

private:
    bool done_ = false;
    float progress_ = 0;
    std::vector<std::function<void()>> callbacks_;
};

namespace detail {
struct RoutineState;
class RoutinePromise;
} // namespace detail

// A routine waiting for another one.
struct NestedRoutine {
    std::shared_ptr<detail::RoutineState> state;
};

using YieldValue = std::variant<std::monostate, WaitEndOfFrame, WaitFixedStep, WaitSeconds, WaitRealSeconds, WaitFrames,
                                WaitUntil, NestedRoutine, std::shared_ptr<CustomYield>>;

// A resumable routine (a C++20 coroutine returning Routine). It does nothing until stepped: the engine's
// scheduler steps it (Component::StartCoroutine), or a scheduler of the caller's own steps it by hand and reads
// the value it last yielded.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    // Runs the routine up to its next yield or its end. Returns true while it has not finished.
    // An exception escaping the body ends the routine; Error() then holds it.
    bool Step();
    bool Done() const;
    bool Started() const;
    // The value of the last co_yield (none before the first step and after the end).
    const YieldValue& Current() const;
    std::exception_ptr Error() const;
    bool Valid() const { return state_ != nullptr; }
    explicit operator bool() const { return Valid(); }

    const std::shared_ptr<detail::RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

namespace detail {

struct RoutineState {
    std::coroutine_handle<RoutinePromise> handle;
    bool started = false;
    bool running = false; // inside Step, so it must not be destroyed now
    ~RoutineState();
};

class RoutinePromise {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept { current = std::monostate{}; }
    void unhandled_exception() noexcept {
        error = std::current_exception();
        current = std::monostate{};
    }

    std::suspend_always yield_value(std::nullptr_t) noexcept { return Set(std::monostate{}); }
    std::suspend_always yield_value(WaitEndOfFrame w) noexcept { return Set(w); }
    std::suspend_always yield_value(WaitFixedStep w) noexcept { return Set(w); }
    std::suspend_always yield_value(WaitSeconds w) noexcept { return Set(w); }
    std::suspend_always yield_value(WaitRealSeconds w) noexcept { return Set(w); }
    std::suspend_always yield_value(WaitFrames w) noexcept { return Set(w); }
    std::suspend_always yield_value(WaitUntil w) noexcept { return Set(std::move(w)); }
    std::suspend_always yield_value(WaitWhile w) noexcept {
        return Set(WaitUntil{[c = std::move(w.condition)] { return !c(); }});
    }
    std::suspend_always yield_value(Routine r) noexcept { return Set(NestedRoutine{r.State()}); }
    template <class T, class = std::enable_if_t<std::is_base_of_v<CustomYield, T>>>
    std::suspend_always yield_value(std::shared_ptr<T> y) noexcept {
        return Set(std::shared_ptr<CustomYield>(std::move(y)));
    }

    YieldValue current;
    std::exception_ptr error;

private:
    std::suspend_always Set(YieldValue v) noexcept {
        current = std::move(v);
        return {};
    }
};

} // namespace detail

class Component;
struct RoutineEntry;

// Identifies a routine started on a component; used to stop that one routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> entry) : entry_(std::move(entry)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    const std::weak_ptr<RoutineEntry>& Entry() const { return entry_; }

private:
    std::weak_ptr<RoutineEntry> entry_;
};

} // namespace eng

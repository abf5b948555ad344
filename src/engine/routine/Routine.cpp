/*
 * Implements the stepping of coroutines and the completion of asynchronous operations. Copies of a
 * Routine share one RoutineState, which owns the coroutine frame; Step resumes that frame, and the
 * yielded value or the error is then read from its promise.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace eng {

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // The list is moved out before the calls, so a callback may call OnCompleted again without
    // disturbing the loop; as done_ is already set, the new callback runs at once.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks)
        cb();
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

namespace detail {

RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

// The state made here owns the frame. The body has not run yet, and the frame stays after its end,
// so Done and Error can still ask it.
Routine RoutinePromise::get_return_object() {
    auto state = std::make_shared<RoutineState>();
    state->handle = std::coroutine_handle<RoutinePromise>::from_promise(*this);
    return Routine(std::move(state));
}

} // namespace detail

bool Routine::Step() {
    // Resuming a finished frame, or one that is already running, is undefined behaviour, so both
    // cases are refused with false.
    if (!state_ || !state_->handle || state_->handle.done() || state_->running) return false;
    // Keep the frame alive while it runs, even if its owner drops the last reference from inside.
    auto keep = state_;
    keep->started = true;
    keep->running = true;
    keep->handle.resume();
    keep->running = false;
    return !keep->handle.done();
}

bool Routine::Done() const {
    return !state_ || !state_->handle || state_->handle.done();
}

bool Routine::Started() const {
    return state_ && state_->started;
}

const YieldValue& Routine::Current() const {
    static const YieldValue none;
    if (!state_ || !state_->handle) return none;
    return state_->handle.promise().current;
}

std::exception_ptr Routine::Error() const {
    if (!state_ || !state_->handle) return nullptr;
    return state_->handle.promise().error;
}

bool RoutineHandle::IsRunning() const {
    auto e = entry_.lock();
    return e && !e->stopped && !e->routine.Done();
}

} // namespace eng

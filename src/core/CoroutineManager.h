#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace Game {

// A wait condition of a routine stepped by a CoroutineManager. It is also a CustomYield, so the same routine
// can run on the engine's scheduler.
class ICoroutineNext : public eng::CustomYield {
public:
    // True when the routine that yielded it may take its next step.
    virtual bool CanNext() = 0;
    bool KeepWaiting() override { return !CanNext(); }
};

// Waits until a moment of real time. Measured on the monotonic clock, so that changing the device clock
// neither freezes nor skips a wait; the delay is rounded to the nearest millisecond.
class WaitForTime : public ICoroutineNext {
public:
    WaitForTime();
    explicit WaitForTime(float inTime);
    bool CanNext() override;
    std::int64_t WaitTime() const { return waitTimeMs_; }

private:
    std::int64_t waitTimeMs_;
};

class CoroutineManager;

// Waits until a task of a CoroutineManager is neither running nor pending.
class WaitForCoroutine : public ICoroutineNext {
public:
    WaitForCoroutine(CoroutineManager* inCoroutineManager, eng::Routine inWaitCoroutine);
    bool CanNext() override;

private:
    CoroutineManager* coroutineManager_;
    eng::Routine waitCoroutine_;
};

// A scheduler of routines that its owner steps itself (once per frame, with Update). One sweep steps every
// running task at most once; tasks started during or between sweeps are admitted at the end of the next
// sweep. Errors of a step go to ErrorCallback and end only that task.
class CoroutineManager {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    CoroutineManager() = default;

    // Records the routine as pending; returns a wait condition for its end.
    std::shared_ptr<WaitForCoroutine> StartCoroutine(eng::Routine inEnumerator);
    // Drops every running and pending task without another step.
    void StopAllCoroutine();
    bool IsContain(const eng::Routine& inIEnumerator) const;
    // One sweep.
    void Update();

    ErrorHandler ErrorCallback;

    std::size_t RunningCount() const { return CoroutineTaskMap.size(); }
    std::size_t PendingCount() const { return NewCoroutineTaskMap.size(); }

private:
    struct Task {
        eng::Routine routine;
        std::shared_ptr<ICoroutineNext> wait;
    };
    using TaskMap = std::vector<Task>; // insertion order; a routine appears at most once

    static Task* Find(TaskMap& map, const eng::detail::RoutineState* key);
    static void Put(TaskMap& map, Task task);
    static std::shared_ptr<ICoroutineNext> WaitOf(const eng::Routine& routine);

    TaskMap CoroutineTaskMap;
    TaskMap NewCoroutineTaskMap;
    std::vector<eng::Routine> TempNowList;
};

} // namespace Game

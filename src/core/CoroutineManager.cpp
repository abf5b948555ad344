/*
 * Steps routines in sweeps driven by the owner. StartCoroutine puts a routine in the pending list;
 * Update steps the running list and then moves the pending one over, so a new routine gets its
 * first step in the second Update after its start. A routine is known by the address of its state,
 * which its copies share, and WaitForCoroutine asks the manager whether that state is still
 * listed.
 */
#include "core/CoroutineManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace Game {

namespace {
std::int64_t NowMs() {
    return eng::CurrentClock().MonotonicMilliseconds();
}
} // namespace

WaitForTime::WaitForTime() : waitTimeMs_(NowMs()) {}

// Takes seconds: 1.5 gives now + 1500 ms. A NaN or infinite delay counts as 0, since llround has
// no usable result for it, and a zero or negative delay is over at the first check.
WaitForTime::WaitForTime(float inTime)
    : waitTimeMs_(NowMs() + (std::isfinite(inTime) ? static_cast<std::int64_t>(std::llround(inTime * 1000.0)) : 0)) {}

bool WaitForTime::CanNext() {
    return waitTimeMs_ <= NowMs();
}

WaitForCoroutine::WaitForCoroutine(CoroutineManager* inCoroutineManager, eng::Routine inWaitCoroutine)
    : coroutineManager_(inCoroutineManager), waitCoroutine_(std::move(inWaitCoroutine)) {}

// The manager is held by plain pointer and must outlive this wait. A null manager or a routine
// without state ends the wait at once.
bool WaitForCoroutine::CanNext() {
    return !coroutineManager_ || !coroutineManager_->IsContain(waitCoroutine_);
}

CoroutineManager::Task* CoroutineManager::Find(TaskMap& map, const eng::detail::RoutineState* key) {
    for (auto& t : map)
        if (t.routine.State().get() == key) return &t;
    return nullptr;
}

// Replaces a listed routine in its place, so that starting it again neither doubles it nor changes
// the order.
void CoroutineManager::Put(TaskMap& map, Task task) {
    if (Task* existing = Find(map, task.routine.State().get()))
        *existing = std::move(task);
    else
        map.push_back(std::move(task));
}

// Only an ICoroutineNext can hold a routine back here; after any other yielded value the result is
// null and the next sweep steps the routine again.
std::shared_ptr<ICoroutineNext> CoroutineManager::WaitOf(const eng::Routine& routine) {
    if (auto* custom = std::get_if<std::shared_ptr<eng::CustomYield>>(&routine.Current()))
        return std::dynamic_pointer_cast<ICoroutineNext>(*custom);
    return nullptr;
}

std::shared_ptr<WaitForCoroutine> CoroutineManager::StartCoroutine(eng::Routine inEnumerator) {
    if (!inEnumerator.Valid()) return std::make_shared<WaitForCoroutine>(this, inEnumerator);
    Put(NewCoroutineTaskMap, Task{inEnumerator, WaitOf(inEnumerator)});
    return std::make_shared<WaitForCoroutine>(this, std::move(inEnumerator));
}

void CoroutineManager::StopAllCoroutine() {
    CoroutineTaskMap.clear();
    NewCoroutineTaskMap.clear();
}

bool CoroutineManager::IsContain(const eng::Routine& inIEnumerator) const {
    auto key = inIEnumerator.State().get();
    if (!key) return false;
    auto has = [key](const TaskMap& m) {
        return std::any_of(m.begin(), m.end(), [key](const Task& t) { return t.routine.State().get() == key; });
    };
    return has(CoroutineTaskMap) || has(NewCoroutineTaskMap);
}

void CoroutineManager::Update() {
    if (CoroutineTaskMap.empty() && NewCoroutineTaskMap.empty()) return;
    TempNowList.clear();
    // The sweep walks copies, because a step may call StopAllCoroutine and empty the list under
    // the loop. The copy also keeps the routine's state alive until its own step returns.
    for (auto& t : CoroutineTaskMap)
        TempNowList.push_back(t.routine);

    for (auto& routine : TempNowList) {
        auto key = routine.State().get();
        Task* task = Find(CoroutineTaskMap, key);
        // An earlier step of this sweep may have removed the task since the copy was taken.
        if (!task) continue;
        if (task->wait && !task->wait->CanNext()) continue;
        const bool more = routine.Step();
        auto removeTask = [this, key] {
            std::erase_if(CoroutineTaskMap, [key](const Task& t) { return t.routine.State().get() == key; });
        };
        if (auto error = routine.Error()) {
            // Removed before the callback runs, so the callback already finds the running list
            // without the failed task.
            removeTask();
            if (ErrorCallback) ErrorCallback(error);
            continue;
        }
        if (!more) {
            removeTask();
            continue;
        }
        // The step may have stopped every task (and so removed this one); then it stays removed.
        if (Task* still = Find(CoroutineTaskMap, key)) still->wait = WaitOf(routine);
    }
    TempNowList.clear();

    for (auto& t : NewCoroutineTaskMap)
        Put(CoroutineTaskMap, std::move(t));
    NewCoroutineTaskMap.clear();
}

} // namespace Game

/*
 * Holds the started routines in one list and steps each when the wait it last yielded has ended.
 * Start runs the first step at once; after that RunPass asks Ready about the entries for the given
 * phase and calls StepEntry, which records where the new wait began. A nested routine becomes an
 * entry of its own, which its parent watches through child. Stopping only sets a flag; Compact
 * drops stopped, finished and ownerless-by-death entries at the end of a pass.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Component.h"

namespace eng {

namespace {

// Joins several lambdas into one visitor for std::visit; a lambda taking const auto& catches the
// kinds without one of their own.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

bool OwnerAlive(const RoutineEntry& e) {
    return e.ownerAlive && *e.ownerAlive;
}

} // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto entry = std::make_shared<RoutineEntry>();
    entry->routine = std::move(routine);
    entry->owner = owner;
    // A routine started without an owner gets a flag of its own set to true, so OwnerAlive does
    // not end it.
    entry->ownerAlive = owner ? owner->AliveToken() : AliveFlag::Make(true);
    // Listed before its first step, so a StopAll called from inside that step finds it.
    entries_.push_back(entry);
    // The first step runs inside the start call.
    StepEntry(entry, currentPhase_, clock_);
    return RoutineHandle(entry);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.Entry().lock()) {
        // Only marks the entry: the call may come from inside a routine while RunPass walks the
        // list. A handle whose entry is gone does nothing.
        e->stopped = true;
        if (e->child) e->child->stopped = true;
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Nested routines carry the owner of their parent, so they are stopped here as well.
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
}

std::size_t RoutineScheduler::Count() const {
    // A parent and the nested routine it waits for count as two.
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->stopped && OwnerAlive(*e) && !e->routine.Done();
    }));
}

void RoutineScheduler::StepEntry(const std::shared_ptr<RoutineEntry>& entry, Phase phase, const Clock& clock) {
    // The previous wait is over, so its nested routine is let go before a new one can be yielded.
    entry->child.reset();
    bool running = entry->routine.Step();
    // An error also finishes the routine, so it is not stepped again and the error is logged once.
    if (auto err = entry->routine.Error()) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            log::Error("routine of {} ended by an error: {}",
                       entry->owner ? std::string(entry->owner->TypeName()) : std::string("(none)"), ex.what());
        } catch (...) {
            log::Error("routine ended by an unknown error");
        }
    }
    // A routine can be stopped from inside its own step; what it yielded then starts no wait and
    // no nested routine.
    if (!running || entry->stopped) return;
    // These marks let Ready tell a later point from the current one. For the timed waits the end
    // is fixed now: WaitSeconds{1.5f} yielded at time 10 sets resumeAt to 11.5.
    entry->yieldFrame = clock.frame;
    entry->yieldPhase = static_cast<int>(phase);
    entry->yieldFixedStep = clock.fixedStep;
    std::visit(Overloaded{
                   [&](const WaitSeconds& w) { entry->resumeAt = clock.time + w.seconds; },
                   [&](const WaitRealSeconds& w) { entry->resumeAt = clock.realTime + w.seconds; },
                   [&](const NestedRoutine& n) {
                       if (!n.state) return;
                       Routine nested(n.state);
                       if (nested.Started()) {
                           // Already run elsewhere: wait for its end without stepping it here.
                           auto watcher = std::make_shared<RoutineEntry>();
                           watcher->routine = nested;
                           // Marked as stopped and given no owner, the watcher is told apart from
                           // a real child in Ready. It is not added to entries_, so the routine
                           // keeps being stepped only where it was started.
                           watcher->stopped = true;
                           entry->child = watcher;
                           return;
                       }
                       auto child = std::make_shared<RoutineEntry>();
                       child->routine = nested;
                       child->owner = entry->owner;
                       child->ownerAlive = entry->ownerAlive;
                       entry->child = child;
                       // In the list the child gets its own waits checked by later passes; the
                       // parent's pointer keeps the entry readable after Compact has dropped it.
                       entries_.push_back(child);
                       StepEntry(child, phase, clock);
                   },
                   [](const auto&) {},
               },
               entry->routine.Current());
}

bool RoutineScheduler::Ready(RoutineEntry& e, Phase phase, const Clock& clock) const {
    const bool laterFrame = clock.frame > e.yieldFrame;
    return std::visit(
        Overloaded{
            [&](const std::monostate&) { return phase == Phase::Update && laterFrame; },
            [&](const WaitEndOfFrame&) {
                // Yielded during Update of frame 7, this ends at the end of frame 7; yielded
                // during the end-of-frame pass itself, it ends at that of frame 8, so a loop
                // cannot run twice in one pass.
                return phase == Phase::EndOfFrame && (laterFrame || e.yieldPhase < static_cast<int>(Phase::EndOfFrame));
            },
            [&](const WaitFixedStep&) { return phase == Phase::FixedStep && clock.fixedStep > e.yieldFixedStep; },
            [&](const WaitSeconds&) { return phase == Phase::Update && laterFrame && clock.time >= e.resumeAt; },
            [&](const WaitRealSeconds&) {
                return phase == Phase::Update && laterFrame && clock.realTime >= e.resumeAt;
            },
            [&](const WaitFrames& w) {
                // WaitFrames{3} yielded in frame 10 goes on in frame 13; a count of 0 or less is
                // taken as 1.
                return phase == Phase::Update && clock.frame >= e.yieldFrame + std::max(1, w.frames);
            },
            [&](const WaitUntil& w) { return phase == Phase::Update && laterFrame && (!w.condition || w.condition()); },
            [&](const NestedRoutine&) {
                // There is no later-frame test here: the parent goes on in the first Update pass
                // that finds the child ended. For a watcher only the routine's own end counts, as
                // its stopped flag comes without an owner.
                return phase == Phase::Update &&
                       (!e.child || e.child->routine.Done() || (e.child->stopped && e.child->owner != nullptr));
            },
            [&](const std::shared_ptr<CustomYield>& y) {
                return phase == Phase::Update && laterFrame && (!y || !y->KeepWaiting());
            },
        },
        e.routine.Current());
}

void RoutineScheduler::RunPass(Phase phase, const Clock& clock) {
    SetPosition(phase, clock);
    // Routines started during the pass wait for a later point; only those present at its start are looked at.
    const std::size_t count = entries_.size();
    // Walks by index because a step may add entries, which can move the vector's storage and would
    // break iterators.
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A copy of the pointer keeps the entry alive through its step, whatever happens to the
        // list meanwhile.
        auto entry = entries_[i];
        if (entry->stopped || !OwnerAlive(*entry) || entry->routine.Done()) continue;
        if (entry->routine.State()->running) continue; // a routine waiting on itself through a nested one
        if (!Ready(*entry, phase, clock)) continue;
        StepEntry(entry, phase, clock);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<RoutineEntry>& e) {
        return e->stopped || !OwnerAlive(*e) || e->routine.Done();
    });
}

} // namespace eng

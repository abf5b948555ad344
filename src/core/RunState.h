#pragma once

#include <functional>

namespace Game {

// The state a run keeps in process-wide stores (the design tables' rows, the short-key maps, the texts, the
// once-per-session notices): each store registers how to put itself back to its start, and every registered
// reset runs whenever another set of client services becomes current or stops being current (ClientServices::Scope),
// so that a new run, or a test with its fresh set, starts from nothing and no run leaves its state to the next.
// A shipped run makes its set current once, before it reads anything, so it never sees a reset.
class RunState {
public:
    RunState() = delete;

    // Registers `reset` under `owner` (the store's address). Any thread; a store made on the table worker
    // registers itself there. Returns true, for a static initialiser.
    static bool AtNewRun(const void* owner, std::function<void()> reset);
    // Forgets the resets of `owner` (a store that ends before the process does).
    static void Forget(const void* owner);
    // Runs every registered reset, in the order registered. Main thread.
    static void NewRun();
};

} // namespace Game

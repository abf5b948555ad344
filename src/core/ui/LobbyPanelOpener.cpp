/*
 * Forwards pushes and reopen actions to the current LobbyLinks service, wrapping each recorded
 * action so that its finish cannot run twice.
 */
#include "core/ui/LobbyPanelOpener.h"

#include <memory>

#include "core/ClientServices.h"

namespace Game {

void LobbyPanelOpener::Push(eng::Component& panel, bool hidePrevious) {
    ClientServices::Current().Get<LobbyLinks>().Push(panel, hidePrevious);
}

namespace {

// The callback, run at most once (later calls do nothing).
std::function<void()> Once(std::function<void()> callback) {
    // Shared, so that all copies of the returned function use up the same callback.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        if (!*pending) return;
        // Moved out and cleared before the call, so a callback that re-enters finds nothing left
        // to run.
        auto run = std::move(*pending);
        *pending = nullptr;
        run();
    };
}

} // namespace

void LobbyPanelOpener::Record(LobbyLinks::ReopenAction action) {
    ClientServices::Current().Get<LobbyLinks>().Record(FinishingOnce(std::move(action)));
}

LobbyLinks::ReopenAction LobbyPanelOpener::FinishingOnce(LobbyLinks::ReopenAction action) {
    return [action = std::move(action)](std::function<void()> finish) {
        auto done = Once(std::move(finish));
        // An empty action finishes at once, so its caller is not left waiting.
        if (action)
            action(done);
        else
            done();
    };
}

} // namespace Game

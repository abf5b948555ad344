#pragma once

#include <functional>
#include <utility>

#include "core/ui/LobbyLinks.h"
#include "core/ui/Panel.h"

namespace eng {
class Component;
}

namespace Game {

// How a lobby panel's opener joins the top bar's history through the lobby's links (LobbyLinks): the opened panel is
// pushed (the panel below hidden), its title's enable handling runs again, and one reopen action is recorded that opens
// the same panel with the same arguments after a battle. A recorded action calls its finish exactly once: once
// the panel is up, and also when it cannot be opened (the registry or the canvas gives none).
class LobbyPanelOpener {
public:
    // An opener of T that calls back with the panel, or with null when it cannot open.
    template <class T> using Opener = std::function<void(std::function<void(T*)>)>;

    // Opens T by its Name on the canvas; once it is up, pushes it, calls `then` with it and records `reopen` (the
    // same opening with the same arguments; none records nothing). When it cannot open, `then` gets null.
    template <class T>
    static void Open(std::function<void(T*)> then, Opener<T> reopen, PanelCanvas where = PanelCanvas::Main) {
        T::OpenOrNull(where, [then = std::move(then), reopen = std::move(reopen)](T* panel) {
            if (panel) Push(*panel);
            if (then) then(panel);
            if (panel && reopen) Record(AsAction<T>(reopen));
        });
    }

    // Open for a panel that keeps a CloseCallback: the panel gets onClose before `then` runs, and `reopen` opens it
    // again with a callback and the same onClose.
    template <class T>
    static void OpenClosable(std::function<void(T*)> then, std::function<void()> onClose,
                             std::function<void(std::function<void(T*)>, std::function<void()>)> reopen) {
        Open<T>(
            [then = std::move(then), onClose](T* panel) {
                if (panel) panel->CloseCallback = onClose;
                if (then) then(panel);
            },
            [reopen = std::move(reopen), onClose](std::function<void(T*)> reopened) {
                if (reopen) reopen(std::move(reopened), onClose);
            });
    }

    // Pushes the panel on the bar's history (when a bar exists), hiding the one below unless told otherwise, and
    // runs its title's enable handling again.
    static void Push(eng::Component& panel, bool hidePrevious = true);
    // Appends a reopen action whose finish runs exactly once, however often the action calls it.
    static void Record(LobbyLinks::ReopenAction action);
    // The reopen action of an opener: it finishes once the opener calls back, with the panel or with null, and only
    // once however often the opener answers.
    template <class T> static LobbyLinks::ReopenAction ReopenWith(Opener<T> open) {
        return FinishingOnce(AsAction<T>(std::move(open)));
    }

private:
    // The opener as a reopen action that finishes when the opener calls back (at once without an opener).
    template <class T> static LobbyLinks::ReopenAction AsAction(Opener<T> open) {
        return [open = std::move(open)](std::function<void()> finish) {
            if (!open) {
                if (finish) finish();
                return;
            }
            open([finish = std::move(finish)](T*) {
                if (finish) finish();
            });
        };
    }
    // The action with its finish run at most once.
    static LobbyLinks::ReopenAction FinishingOnce(LobbyLinks::ReopenAction action);
};

} // namespace Game

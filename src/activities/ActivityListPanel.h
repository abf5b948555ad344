#pragma once

#include <functional>
#include <utility>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"
#include "lobby/LobbyPanelOpener.h"

namespace Game {

// The event list panel. So far its registry name, under which screens find it, and its opening from the lobby.
class ActivityListPanel final : public Panel<ActivityListPanel> {
public:
    static constexpr const char* Name = "UI/Activity/ActivityListPanel";

    // Opens the list, pushes it on the lobby's history and records its reopening; the callback (may be empty) gets
    // it, or null when it cannot open.
    static void ShowPanel(std::function<void(ActivityListPanel*)> inCallback) {
        LobbyPanelOpener::Open<ActivityListPanel>(
            std::move(inCallback),
            [](std::function<void(ActivityListPanel*)> reopened) { ShowPanel(std::move(reopened)); });
    }
};
ENG_RECORD(ActivityListPanel)
ENG_REGISTER_HEADER_COMPONENT(ActivityListPanel)

} // namespace Game

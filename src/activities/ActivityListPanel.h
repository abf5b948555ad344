#pragma once

#include <functional>
#include <utility>

#include "core/ui/CanvasControl.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "lobby/LobbyPanelOpener.h"

namespace Game {

// The event hub. So far its registry name, under which screens find it, its presence on the top canvas (event
// pages ask it after a claim) and its opening from the lobby.
class ActivityListPanel final : public Panel<ActivityListPanel> {
public:
    static constexpr const char* Name = "UI/Event/EventList";

    // Whether the hub is shown on the top canvas.
    static bool IsShow() {
        CanvasControl* top = CanvasControl::TopCanva();
        return top && top->IsPanelShow(Name);
    }
    // Hides the hub of the top canvas, if it is there.
    static void HidePanel() {
        if (CanvasControl* top = CanvasControl::TopCanva())
            if (eng::Component* hub = top->FindPanel(Name)) hub->gameObject().SetActive(false);
    }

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

#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "core/ui/PanelLookup.h"

namespace Game {

namespace GNET {
class PVELobbyControlContext;
}

// The co-operative room box on the top canvas: the room of a lobby context, its start question and auto-match.
// So far what the lobby context asks of it: opening for a context (it registers itself there), a redraw, the
// yes to the start question and stopping auto-match; the member rows land with the room screens.
class PVENetMessageBox final : public Panel<PVENetMessageBox> {
public:
    static constexpr const char* Name = "UI/GNet/PVENetMessageBox";

    // The context whose room the box shows.
    std::weak_ptr<GNET::PVELobbyControlContext> Context;
    // Redraws since it opened (the member rows land with the room screens).
    int RefreshCount = 0;
    bool IsAutoMatching = false;

    // Opens the box on the top canvas for the context.
    static void ShowBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext);
    // Shows on the top canvas.
    static bool IsShow() { return ShownOnTopCanvas<PVENetMessageBox>() != nullptr; }
    // Closes the box.
    static void CancelPanel() { HideOnTopCanvas<PVENetMessageBox>(); }

    void RefreshData();
    // Answers the room master's start question with yes.
    void OnConfirm();
    void StopAutoMatch();
};
ENG_RECORD(PVENetMessageBox)
ENG_REGISTER_HEADER_COMPONENT(PVENetMessageBox)

} // namespace Game

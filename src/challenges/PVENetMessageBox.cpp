/*
 * Ties the room box to a lobby context and sends the player's yes back through it. The box holds
 * the context weakly, so it locks it before use and does nothing once it is gone.
 */
#include "challenges/PVENetMessageBox.h"

#include "core/ui/CanvasControl.h"
#include "rooms/LobbyControl.h"
#include "rooms/PVELobbyControlContext.h"

namespace Game {

void PVENetMessageBox::ShowBox(const std::shared_ptr<GNET::PVELobbyControlContext>& inContext) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas || !inContext) return;
    // Weak, so that a pending open does not keep the context alive.
    std::weak_ptr<GNET::PVELobbyControlContext> weak = inContext;
    canvas->ShowPanelAsync<PVENetMessageBox>(Name, [weak](PVENetMessageBox* box) {
        auto context = weak.lock();
        if (!box || !context) return;
        box->Context = context;
        context->PVENetMessageBox = box;
        box->RefreshData();
    });
}

void PVENetMessageBox::RefreshData() {
    ++RefreshCount;
}

void PVENetMessageBox::OnConfirm() {
    auto context = Context.lock();
    GNET::LobbyControl* lobby = context ? context->GetLobbyControl() : nullptr;
    if (lobby) lobby->ResponseRoomStart(true);
}

void PVENetMessageBox::StopAutoMatch() {
    IsAutoMatching = false;
}

} // namespace Game

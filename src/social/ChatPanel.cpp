/*
 * Keeps the last awoken chat panel reachable through Instance until that panel is destroyed.
 */
#include "social/ChatPanel.h"

#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<ChatPanel>& Current() {
    static eng::Ref<ChatPanel> current;
    return current;
}
} // namespace

ChatPanel* ChatPanel::Instance() {
    return Current().Get();
}

void ChatPanel::OnAwake() {
    Current().Reset(this);
}

void ChatPanel::OnDestroy() {
    // A newer panel may already hold the slot, and an older one must not empty it.
    if (Current().Get() == this) Current().Reset();
}

void ChatPanel::ShowPanel() {
    Open(PanelCanvas::Top, nullptr);
}

ENG_RECORD_DEFINE(ChatPanel)

} // namespace Game

/*
 * Finds the open reward popup and closes it. IsShow and HidePanel share one lookup, which gives
 * null without a top canvas or while the panel is not shown.
 */
#include "items/ExtraRewardUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {
ExtraRewardUIControl* OpenPopup() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas || !canvas->IsPanelShow(ExtraRewardUIControl::Name)) return nullptr;
    return dynamic_cast<ExtraRewardUIControl*>(canvas->FindPanel(ExtraRewardUIControl::Name));
}
} // namespace

bool ExtraRewardUIControl::IsShow() {
    return OpenPopup() != nullptr;
}

void ExtraRewardUIControl::HidePanel() {
    if (ExtraRewardUIControl* popup = OpenPopup()) popup->Close();
}

void ExtraRewardUIControl::Close() {
    gameObject().SetActive(false);
    // Taken out and cleared before it runs, so the callback may set a new CallBack or call Close
    // again without being run twice.
    auto callback = std::move(CallBack);
    CallBack = nullptr;
    if (callback) callback();
}

} // namespace Game

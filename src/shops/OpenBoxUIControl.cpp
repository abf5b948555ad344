/*
 * Opens the summon result show with a purchase's results and closes it again, recording how it was
 * closed.
 */
#include "shops/OpenBoxUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Game {

void OpenBoxUIControl::ShowPanel(const std::string& inTitle, bool inFree, bool inTicket, const std::string& inStoreID,
                                 ItemList inItems, ItemList inFragments, bool inCallByStoreUI,
                                 std::function<void()> inCloseCallback) {
    // Captures by value, so the lambda owns copies of the arguments and does not depend on the
    // caller's strings if it runs after ShowPanel returns.
    Open(PanelCanvas::Main, [=](OpenBoxUIControl& show) {
        show.TitleText = inTitle;
        show.IsFree = inFree;
        show.IsTicket = inTicket;
        show.StoreID = inStoreID;
        show.Items = inItems;
        show.Fragments = inFragments;
        show.IsCallByStoreUI = inCallByStoreUI;
        show.CloseCallback = inCloseCallback;
    });
}

void OpenBoxUIControl::OnClose(std::function<void()> callback, eCloseType type) {
    // Stored before the callback runs, so the callback can already read it through LastCloseType.
    lastCloseType_ = type;
    gameObject().SetActive(false);
    if (callback) callback();
}

void OpenBoxUIControl::CloseShownAsConfirmed() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas || !canvas->IsPanelShow(Name)) return;
    // The cast gives null when no panel is found or it has another type, and then nothing is
    // closed.
    if (auto* show = dynamic_cast<OpenBoxUIControl*>(canvas->FindPanel(Name))) show->OnClose([] {}, eCloseType::OK);
}

void OpenBoxUIControl::Register() {
    eng::ComponentRegistry::Instance().Register<OpenBoxUIControl>();
}

ENG_RECORD_DEFINE(OpenBoxUIControl)

} // namespace Game

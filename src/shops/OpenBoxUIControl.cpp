#include "shops/OpenBoxUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Game {

void OpenBoxUIControl::OnClose(std::function<void()> callback, eCloseType type) {
    lastCloseType_ = type;
    gameObject().SetActive(false);
    if (callback) callback();
}

void OpenBoxUIControl::CloseShownAsConfirmed() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas || !canvas->IsPanelShow(Name)) return;
    if (auto* show = dynamic_cast<OpenBoxUIControl*>(canvas->FindPanel(Name))) show->OnClose([] {}, eCloseType::OK);
}

void OpenBoxUIControl::Register() {
    eng::ComponentRegistry::Instance().Register<OpenBoxUIControl>();
}

ENG_RECORD_DEFINE(OpenBoxUIControl)

} // namespace Game

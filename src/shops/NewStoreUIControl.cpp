/*
 * Opens the shop screen on the main canvas, handing the caller's callback to the panel base, and
 * registers the screen's component type.
 */
#include "shops/NewStoreUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"

namespace Game {

void NewStoreUIControl::ShowPanel(std::function<void(NewStoreUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Main, std::move(callback));
}

void NewStoreUIControl::Register() {
    eng::ComponentRegistry::Instance().Register<NewStoreUIControl>();
}

ENG_RECORD_DEFINE(NewStoreUIControl)

} // namespace Game

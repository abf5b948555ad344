#include "shops/NewStoreUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "items/ItemScreenLinks.h"

namespace Game {

void NewStoreUIControl::ShowPanel(std::function<void(NewStoreUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Main, std::move(callback));
}

void NewStoreUIControl::InstallItemLinks() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<NewStoreUIControl>();
    ItemScreenLinks::Current().ShowStore = [] { ShowPanel([](NewStoreUIControl*) {}); };
}

} // namespace Game

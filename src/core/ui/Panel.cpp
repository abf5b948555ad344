#include "core/ui/Panel.h"

#include "core/GameControl.h"
#include "engine/base/Log.h"

namespace Game::panel_detail {

CanvasControl* CanvasFor(PanelCanvas where, std::string_view templateName) {
    CanvasControl* canvas = nullptr;
    switch (where) {
    case PanelCanvas::Main:
        canvas = CanvasControl::Instance();
        break;
    case PanelCanvas::Top:
        canvas = CanvasControl::TopCanva();
        break;
    case PanelCanvas::MainAtLogin: {
        GameControl* control = GameControl::Existing();
        const bool login = !control || control->CurrentGameState() == GameControl::GameState::LoginState;
        canvas = login ? CanvasControl::Instance() : CanvasControl::TopCanva();
        break;
    }
    }
    if (!canvas) canvas = CanvasControl::TopCanva();
    if (!canvas) eng::log::Error("\"{}\": no canvas in the scene; the panel cannot open", templateName);
    return canvas;
}

void ReportNotOpened(std::string_view templateName) {
    eng::log::Error("the panel \"{}\" could not be opened", templateName);
}

} // namespace Game::panel_detail

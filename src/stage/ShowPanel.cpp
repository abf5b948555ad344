#include "stage/ShowPanel.h"

#include "core/ui/CanvasControl.h"

namespace Game {

bool ShowPanel::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

} // namespace Game

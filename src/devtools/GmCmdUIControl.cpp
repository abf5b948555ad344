#include "devtools/GmCmdUIControl.h"

namespace Game {

void GmCmdUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

ENG_RECORD_DEFINE(GmCmdUIControl)

} // namespace Game

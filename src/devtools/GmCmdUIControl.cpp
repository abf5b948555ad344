#include "devtools/GmCmdUIControl.h"

namespace Game {

void GmCmdUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

} // namespace Game

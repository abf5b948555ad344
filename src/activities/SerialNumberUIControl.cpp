#include "activities/SerialNumberUIControl.h"

namespace Game {

void SerialNumberUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

} // namespace Game

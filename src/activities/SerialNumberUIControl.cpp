/*
 * Opens the gift-code panel on the main canvas.
 */
#include "activities/SerialNumberUIControl.h"

namespace Game {

void SerialNumberUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

ENG_RECORD_DEFINE(SerialNumberUIControl)

} // namespace Game

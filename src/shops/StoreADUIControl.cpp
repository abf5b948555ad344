/*
 * Opens the popup on the main canvas with no setup callback.
 */
#include "shops/StoreADUIControl.h"

namespace Game {

void StoreADUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

} // namespace Game

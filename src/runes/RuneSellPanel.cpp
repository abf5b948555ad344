/*
 * Ends a run by hiding the panel before notifying its opener.
 */
#include "runes/RuneSellPanel.h"

namespace Game {

void RuneSellPanel::Finish() {
    Hide();
    // Runs a copy, so the callback may reassign Callback meanwhile.
    if (auto done = Callback) done();
}

} // namespace Game

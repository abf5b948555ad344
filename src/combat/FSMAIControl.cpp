#include "combat/FSMAIControl.h"

namespace Game {

// The machines share nothing yet.
void FSMAIControl::ClearStaticData() {}

// The machines themselves land with the AI; starting marks the machine running over fresh routines.
void FSMAIControl::StartAI() {
    StopAllCoroutines();
    IsStarted = true;
}

void FSMAIControl::StopAI() {
    StopAllCoroutines();
    IsStarted = false;
}

void FSMAIControl::ProcessTransfer() {}

} // namespace Game

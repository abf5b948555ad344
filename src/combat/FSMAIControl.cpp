#include "combat/FSMAIControl.h"

namespace Game {

// The machines share nothing yet.
void FSMAIControl::ClearStaticData() {}

} // namespace Game

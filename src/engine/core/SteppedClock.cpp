#include "engine/core/SteppedClock.h"

namespace eng {

double WallSeconds() {
    const Clock& clock = CurrentClock();
    if (const auto* stepped = dynamic_cast<const SteppedClock*>(&clock)) return stepped->WallSeconds();
    return clock.RealSeconds();
}

} // namespace eng

#pragma once

#include "engine/math/Vector3.h"

namespace Game {

// The straight-line prediction of a networked fighter's movement from its last update: the receiver steers its
// copy along it, and the owner keeps the same prediction of its own updates to know when the others' has drifted.
// Times are game seconds (scaled).
class SmoothMoveHelper {
public:
    float Speed = 1;
    eng::Vector3 BeginPosition{};
    eng::Vector3 Direction{};
    float BeginTime = 0;

    // A new start: the speed, the point and the direction (normalized; zero stays zero), from now.
    void SetSyncInfo(float inSpeed, eng::Vector3 inPosition, eng::Vector3 inDirection);
    // Where the prediction is now; it runs on without limit until the next update.
    eng::Vector3 NowPosition() const;
    // The wanted direction, bent towards the prediction when the fighter lags it by more than about 0.7: the
    // larger the lag, the harder the pull.
    eng::Vector3 GetNewDirection(eng::Vector3 inCurrent, eng::Vector3 inWanted) const;
};

} // namespace Game

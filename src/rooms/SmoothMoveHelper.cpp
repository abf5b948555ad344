/*
 * Predicts a position from the last update's point, direction and speed, and steers towards it; at
 * speed 2, 1.5 seconds predict 3 units of travel.
 */
#include "rooms/SmoothMoveHelper.h"

#include "engine/core/Time.h"

namespace Game {

void SmoothMoveHelper::SetSyncInfo(float inSpeed, eng::Vector3 inPosition, eng::Vector3 inDirection) {
    Speed = inSpeed;
    BeginPosition = inPosition;
    Direction = inDirection.Normalized();
    BeginTime = static_cast<float>(eng::Time::time());
}

eng::Vector3 SmoothMoveHelper::NowPosition() const {
    const float elapsed = static_cast<float>(eng::Time::time()) - BeginTime;
    return BeginPosition + Direction * (elapsed * Speed);
}

eng::Vector3 SmoothMoveHelper::GetNewDirection(eng::Vector3 inCurrent, eng::Vector3 inWanted) const {
    const eng::Vector3 lag = NowPosition() - inCurrent;
    // Compares the squared length, so 0.5 means a distance of about 0.71.
    if (lag.SqrMagnitude() < 0.5f) return inWanted;
    return (inWanted.Normalized() + lag).Normalized();
}

} // namespace Game

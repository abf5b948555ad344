/*
 * Drains the main thread's queue before updating the video, so a completion that starts a movie
 * affects this frame's update.
 */
#include "engine/device/DeviceSystem.h"

#include "engine/core/Time.h"
#include "engine/device/Services.h"
#include "engine/device/Video.h"

namespace eng::device {

void DeviceSystem::OnFrameBegin() {
    Services& services = Services::Get();
    services.mainThread().Drain();
    services.video().Update(Time::unscaledDeltaTime());
}

} // namespace eng::device

/*
 * Fails each advert operation through the main-thread queue. Initialize and FetchAdvertisingId
 * answer the callback they are given, while Load and Show report to the handlers registered in
 * events().
 */
#include "engine/device/sdk/DesktopRewardedAdverts.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {

void DesktopRewardedAdverts::Initialize(const std::string& appId, SdkDone done) {
    log::Info("Adverts initialise for app {}: {}", appId, kUnavailable);
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable); });
}

void DesktopRewardedAdverts::Load(const std::string& unitId, const AdvertRequest& request) {
    log::Info("Advert load {} ({} test devices): {}", unitId, request.testDeviceIds.size(), kUnavailable);
    // Takes a copy of the handler, so moving it into the queue leaves the registered one in place
    // for the next load. A handler changed before the queue is drained does not affect this
    // failure.
    if (auto failed = events().failedToLoad) {
        Services::Get().mainThread().Post([failed = std::move(failed)] { failed(kUnavailable); });
    }
}

// Fails whether or not Load was called before, and copies its handler in the same way.
void DesktopRewardedAdverts::Show() {
    log::Info("Advert show: {}", kUnavailable);
    if (auto failed = events().failedToShow) {
        Services::Get().mainThread().Post([failed = std::move(failed)] { failed(kUnavailable); });
    }
}

void DesktopRewardedAdverts::FetchAdvertisingId(SdkCallback<AdvertisingId> done) {
    log::Info("Advertising id: {}", kUnavailable);
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable, AdvertisingId{}); });
}

} // namespace eng::device

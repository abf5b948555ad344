/*
 * Imitates an advert SDK with a single loaded flag: a posted Load answer sets it and Show uses it
 * up. Outcomes and event handlers are copied when the call is made, so later changes to the script
 * or to SetEvents leave waiting answers alone.
 */
#include "engine/device/sdk/FakeRewardedAdverts.h"

#include "engine/device/Services.h"

namespace eng::device {

void FakeRewardedAdverts::Initialize(const std::string& appId, SdkDone done) {
    appIds_.push_back(appId);
    if (done) Services::Get().mainThread().Post([done = std::move(done), e = initError] { done(e); });
}

void FakeRewardedAdverts::Load(const std::string& unitId, const AdvertRequest& request) {
    loads_.push_back(unitId);
    requests_.push_back(request);
    Services::Get().mainThread().Post([this, error = loadError, events = events()] {
        // Set only when the answer runs, so a Show straight after Load still fails. A failed load
        // also clears an advert loaded earlier.
        loaded_ = error.empty();
        if (loaded_ && events.loaded) events.loaded();
        if (!loaded_ && events.failedToLoad) events.failedToLoad(error);
    });
}

void FakeRewardedAdverts::Show() {
    // Counts failed attempts too.
    ++shows_;
    if (!loaded_) {
        if (auto failed = events().failedToShow) {
            Services::Get().mainThread().Post([failed] { failed("no advert loaded"); });
        }
        return;
    }
    // A shown advert is used up; the next one must be loaded again.
    loaded_ = false;
    Services::Get().mainThread().Post(
        [events = events(), watched = watchedToEnd, type = rewardType, amount = rewardAmount] {
            if (watched && events.rewarded) events.rewarded(type, amount);
            if (events.closed) events.closed();
        });
}

void FakeRewardedAdverts::FetchAdvertisingId(SdkCallback<AdvertisingId> done) {
    if (!done) return;
    // With an error scripted, the answer carries a default id: empty text and limitTracking true.
    const AdvertisingId result = advertisingIdError.empty() ? advertisingId : AdvertisingId{};
    Services::Get().mainThread().Post([done = std::move(done), e = advertisingIdError, result] { done(e, result); });
}

} // namespace eng::device

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/sdk/SdkCallback.h"

namespace eng::device {

// What the advert SDK reports, on the main thread. Any member may be empty.
struct AdvertEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const std::string& rewardType, double amount)> rewarded;
    std::function<void()> closed;
};

// What goes with a load beyond the unit: the devices that must be served test adverts only (the SDK's own
// hashed device ids).
struct AdvertRequest {
    std::vector<std::string> testDeviceIds;
    bool operator==(const AdvertRequest&) const = default;
};

struct AdvertisingId {
    std::string id;            // empty when there is none
    bool limitTracking = true; // the player asked not to be tracked
};

// Rewarded video adverts and the advertising id. Called on the main thread.
class RewardedAdverts {
public:
    // The SDK's published unit that always serves test adverts.
    static constexpr const char* kTestRewardedUnit = "test-rewarded-video";

    virtual ~RewardedAdverts() = default;

    void SetEvents(AdvertEvents events) { events_ = std::move(events); }

    // Initialises the SDK for the application's advertising app id.
    virtual void Initialize(const std::string& appId, SdkDone done) = 0;
    // Loads an advert of the unit; the outcome comes as loaded or failedToLoad.
    virtual void Load(const std::string& unitId, const AdvertRequest& request) = 0;
    void Load(const std::string& unitId) { Load(unitId, AdvertRequest{}); }
    virtual bool IsLoaded() const = 0;
    // Shows the loaded advert: rewarded (when watched to the end) and closed follow, or failedToShow.
    virtual void Show() = 0;
    virtual void FetchAdvertisingId(SdkCallback<AdvertisingId> done) = 0;

protected:
    const AdvertEvents& events() const { return events_; }

private:
    AdvertEvents events_;
};

} // namespace eng::device

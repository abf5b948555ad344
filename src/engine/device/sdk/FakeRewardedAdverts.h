#pragma once

#include <string>
#include <vector>

#include "engine/device/sdk/RewardedAdverts.h"

namespace eng::device {

// Adverts answering what the test scripts, on the next frame: a load succeeds unless loadError is set; a shown
// advert is watched to the end (rewarded, then closed) unless watchedToEnd is false (closed only).
class FakeRewardedAdverts final : public RewardedAdverts {
public:
    std::string initError;
    std::string loadError;
    bool watchedToEnd = true;
    std::string rewardType = "coins";
    double rewardAmount = 1;
    std::string advertisingIdError;
    AdvertisingId advertisingId{"00000000-0000-4000-8000-000000000000", false};

    // The units loaded and the request of each load, in order.
    const std::vector<std::string>& loads() const { return loads_; }
    const std::vector<AdvertRequest>& loadRequests() const { return requests_; }
    int showCount() const { return shows_; }

    // The app ids the SDK was initialised with, in order.
    const std::vector<std::string>& initializedAppIds() const { return appIds_; }

    void Initialize(const std::string& appId, SdkDone done) override;
    using RewardedAdverts::Load;
    void Load(const std::string& unitId, const AdvertRequest& request) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    void FetchAdvertisingId(SdkCallback<AdvertisingId> done) override;

private:
    bool loaded_ = false;
    std::vector<std::string> appIds_;
    std::vector<std::string> loads_;
    std::vector<AdvertRequest> requests_;
    int shows_ = 0;
};

} // namespace eng::device

#pragma once

#include "engine/device/sdk/RewardedAdverts.h"

namespace eng::device {

// No adverts on the desktop: loading fails and showing fails (kUnavailable, on the next frame); there is no
// advertising id.
class DesktopRewardedAdverts final : public RewardedAdverts {
public:
    void Initialize(const std::string& appId, SdkDone done) override;
    using RewardedAdverts::Load;
    void Load(const std::string& unitId, const AdvertRequest& request) override;
    bool IsLoaded() const override { return false; }
    void Show() override;
    void FetchAdvertisingId(SdkCallback<AdvertisingId> done) override;
};

} // namespace eng::device

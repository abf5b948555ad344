#pragma once

#include <string>
#include <string_view>

namespace Game {

// What the client object's quit question and level-up check hand to the platform: the channel SDK (which may
// take the quit question over and is told the account's role info) and analytics. A client service
// (ClientServices); the account folder installs the channel controller's and the analytics events'. Main
// thread only.
class PlatformBridge {
public:
    static constexpr std::string_view ServiceName = "PlatformBridge";
    class Default;

    virtual ~PlatformBridge() = default;
    // The channel SDK takes the quit question over; true when it did.
    virtual bool ChannelQuitGame() = 0;
    // Reports the account's role info to the channel SDK under a key.
    virtual void ChannelSendRoleInfo(const std::string& key) = 0;
    // Reports a level-up from the old to the new level to analytics.
    virtual void LevelUpEvent(int oldLevel, int newLevel) = 0;
};

// No channel edition: the quit question stays with the client and no role info goes out; a level-up is one
// analytics event "level_up" with the parameter "level" for every level after the old one up to the new one.
// Tests derive their doubles from it.
class PlatformBridge::Default : public PlatformBridge {
public:
    bool ChannelQuitGame() override { return false; }
    void ChannelSendRoleInfo(const std::string&) override {}
    void LevelUpEvent(int oldLevel, int newLevel) override;
};

} // namespace Game

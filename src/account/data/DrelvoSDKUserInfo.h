#pragma once

#include <string>

namespace Game {

// A user signed in through the channel SDK, with the sub-channel it came through. The token is never logged.
class DrelvoSDKUserInfo {
public:
    std::string ChannelID;
    std::string DrelvoID;
    std::string Token;
    std::string Channel;
};

} // namespace Game

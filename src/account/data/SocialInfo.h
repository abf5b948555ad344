#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class LoginInfo;

// The ids bound to an account (social network, platform sign-ins, channel), inside the account summary.
class SocialInfo {
public:
    static constexpr const char* DeviceIDKey = "DeviceID";

    std::string _id;
    std::string FBID;
    std::string FBName;
    std::string GoogleAdsID;
    std::string AppleIDFA;
    std::string GoogleID;
    std::string AppleID;
    std::string DrelvoID;
    std::string CNChannel;
    std::string CNChannelID;
    std::string CNVrid;
    std::string Token;

    // Any of the platform, channel or social-network ids is bound.
    bool HasBind() const;
    // Copies each id (and the token) that is not empty in the login request.
    void Parse(const LoginInfo& info);
    // Fills each id that is empty here from the other's, when that one is set; the record id and token stay.
    void Parse(const SocialInfo& other);
};

ENG_RECORD_DECLARE(SocialInfo)

} // namespace Game

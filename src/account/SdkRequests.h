#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "SdkHandler.SaveGoogleAdsID": the account and its advertising id.
class GoogleAdsIdRequest {
public:
    std::string AID;
    std::string GoogleAdsID;
};

ENG_RECORD(GoogleAdsIdRequest, ENG_FIELD(AID), ENG_FIELD(GoogleAdsID))

// The body of "SdkHandler.SaveAppleIDFA": the account and its advertising id.
class AppleIdfaRequest {
public:
    std::string AID;
    std::string AppleIDFA;
};

ENG_RECORD(AppleIdfaRequest, ENG_FIELD(AID), ENG_FIELD(AppleIDFA))

// The body of "PushNotificationHandler.SavePushID": the account, its push id and the platform.
class PushIdRequest {
public:
    std::string AID;
    std::string PushID;
    std::string Platform;
};

ENG_RECORD(PushIdRequest, ENG_FIELD(AID), ENG_FIELD(PushID), ENG_FIELD(Platform))

} // namespace Game

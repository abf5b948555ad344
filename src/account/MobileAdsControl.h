#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Game {

// The advertising-id reader: a component without fields on the persistent scene object "_MobileAds", made once
// by the login driver when the build setting UseEngineAD is on, and kept for the process. When it awakes it asks
// the platform plug-in for the advertising id (not in the editor nor in the channel edition); the plug-in answers
// with the message "OnGoogleAdsId" to this object, and the id goes to the game server through SdkManager.
class MobileAdsControl : public eng::Component {
public:
    // The name of its scene object; the platform plug-in sends the advertising id to the object of this name.
    static constexpr const char* ObjectName = "_MobileAds";
    // The plug-in's class and method.
    static constexpr const char* PluginClass = "com.ovik.googleadsid.GoogleAdsAdvertisingId";
    static constexpr const char* QueryMethod = "queryAdsId";
    static constexpr const char* AnswerMessage = "OnGoogleAdsId";

    // Makes a plug-in instance, asks it with the application context and lets it go.
    void QueryAdsId();
    // Saves the id on the game server (the account model of the client object).
    void OnGoogleAdsId(const std::string& inAdsId);

    void Awake() override;
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;
    bool WantsUpdate() const override { return false; }
};

} // namespace Game

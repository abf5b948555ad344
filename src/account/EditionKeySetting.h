#pragma once

#include <memory>
#include <string>

#include "account/AdMobKey.h"
#include "account/AnalyticsKey.h"
#include "account/AttributionKey.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The settings asset "EditionKeySetting" among the built-in resources: the hosts, client credentials and ids of
// the outside services that differ per edition (the portal's three deployments, the portal's game slug, the
// channel SDK's application id) and the SDK identifier tables. The built-in demo asset leaves every value empty;
// a deployment supplies its own. None of these values is ever written to the log. A blank record stands in when
// the asset is missing or invalid.
class EditionKeySetting {
public:
    static constexpr const char* AssetName = "EditionKeySetting";

    // The portal's web host per deployment ("https://host", no trailing slash). The production host also serves
    // the registration, terms-of-use, password-reset and tracking addresses.
    std::string PortalDevHost;
    std::string PortalStageHost;
    std::string PortalOfficialHost;
    // The portal's OAuth client id and client secret per deployment.
    std::string PortalDevClientID;
    std::string PortalStageClientID;
    std::string PortalOfficialClientID;
    std::string PortalDevClientSecret;
    std::string PortalStageClientSecret;
    std::string PortalOfficialClientSecret;
    // The game's name on the portal (lowercase, hyphenated), part of each tracking-goal address.
    std::string PortalGameSlug;
    // The channel SDK's application id.
    std::string ChannelAppID;
    // Reference tables of the SDK identifiers per edition.
    Game::AttributionKey AttributionKey;
    Game::AnalyticsKey AnalyticsKey;
    Game::AdMobKey AdMobKey;

    // Loads the asset at first use.
    static EditionKeySetting& Instance();
};

ENG_RECORD_DECLARE(EditionKeySetting)

} // namespace Game

#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The game-server and patch-server addresses: the settings asset "NetworkSetting" of the built-in resources.
// Addresses are host and port without a scheme (plain HTTP).
class NetworkSetting {
public:
    // The game-server address used when the asset does not name one.
    static constexpr const char* DefaultAddress = "127.0.0.1:8088";
    static constexpr const char* AssetName = "NetworkSetting";

    // Loads the asset at first use; a blank instance with the defaults below when it is missing or malformed.
    static NetworkSetting& Instance();

    std::string IP = DefaultAddress;
    int Port = 8088; // kept for the request layer; not used to build addresses
    std::string CallPath = "Router/RouterHandler.ashx";
    std::string PatchIP = DefaultAddress;
    int PatchPort = 8088; // not used to build addresses
    std::string PatchAndroidPath = "GamePatch/android/";
    std::string PatchIOSPath = "GamePatch/ios/";
    // Set when the command line names the patch address: the patch list's redirect and the address override
    // file then leave PatchIP as it is. Not part of the asset.
    bool PatchIPFixed = false;

    // PatchIP, "/", PatchAndroidPath.
    std::string PatchURL() const { return PatchIP + "/" + PatchAndroidPath; }
};

ENG_RECORD_DECLARE(NetworkSetting)

} // namespace Game

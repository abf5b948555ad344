#pragma once

#include <optional>
#include <string>

namespace Game {

// The login choices the device keeps between runs (the server last chosen and, per server, the account last logged
// in) and the server highlighted in the server list during this run. The login driver, the login screens and the
// account settings read and change them here. Main thread only.
class SavedLogin {
public:
    SavedLogin() = delete;

    // The stored keys: the chosen server's id, and the account id on a server ("AID_" + the server id).
    static constexpr const char* DBIDKey = "DBID";
    static constexpr const char* IDKey = "AID";

    // A game server of the server list.
    struct ServerInfo {
        std::string id;
        std::string Name;
    };

    // The stored server id last chosen (empty when never chosen).
    static std::string SavedDBID();
    static void SetSavedDBID(const std::string& id);
    // The account id last logged in on the saved server (empty when none).
    static std::string SavedID();
    static void SetSavedID(const std::string& id);
    static std::string SavedIDKey();

    // The server highlighted in the server list; none until one is. It belongs to the run: a new run starts
    // without one.
    static inline std::optional<ServerInfo> SelectDBInfo;
};

} // namespace Game

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class ExpeditionData;
class WWWError;

// The expedition manager: the day's run as the server last answered it, and the HP a role carries into a fight of
// a scene that keeps role HP. Main thread only.
class ExpeditionManager {
public:
    static constexpr const char* QueryDataRoute = "ExpeditionHandler.QueryData";

    explicit ExpeditionManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ExpeditionManager(const ExpeditionManager&) = delete;
    ExpeditionManager& operator=(const ExpeditionManager&) = delete;

    // Asks for the run; a reply replaces ExpeditionData, an error leaves it. The callback (may be empty) gets
    // (null, the new record) or (error, null).
    void QueryData(std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inCallback);

    // The HP rate (0 to 1) a role brings into a fight of the scene type: the abyss record's for type 17, the
    // expedition run's for type 16; 0 for any other type or when the mode's record is missing.
    float GetRoleHPRateByScene(int inSceneType, const std::string& inCharacterID) const;

    // The account model that owns this manager.
    AccountManager& Account;
    // The last successful reply; none before it.
    std::shared_ptr<Game::ExpeditionData> ExpeditionData;
};

} // namespace Game

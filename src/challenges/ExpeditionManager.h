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
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    static constexpr const char* QueryDataRoute = "ExpeditionHandler.QueryData";
    static constexpr const char* GMSetLevelRoute = "ExpeditionHandler.GMSetLevel";
    static constexpr const char* GMReStartLevelRoute = "ExpeditionHandler.GMReStartLevel";
    static constexpr const char* GMEndGameRoute = "ExpeditionHandler.GMEndLevel";

    explicit ExpeditionManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ExpeditionManager(const ExpeditionManager&) = delete;
    ExpeditionManager& operator=(const ExpeditionManager&) = delete;

    // Asks for the run; a reply replaces ExpeditionData, an error leaves it. The callback (may be empty) gets
    // (null, the new record) or (error, null).
    void QueryData(std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inCallback);

    // Developer commands; the callback (may be empty) gets the error or null, and a failure changes nothing.
    // Sets the run's stage; the held run takes the level when the server accepted it.
    void GMSetLevel(int inLevel, ErrorCallback inCallback);
    // Starts the current stage over; the reply replaces the held run.
    void GMReStartLevel(ErrorCallback inCallback);
    // Wins the current stage; the reply replaces the held run.
    void GMEndGame(ErrorCallback inCallback);

    // The HP rate (0 to 1) a role brings into a fight of the scene type: the abyss record's for type 17, the
    // expedition run's for type 16; 0 for any other type or when the mode's record is missing.
    float GetRoleHPRateByScene(int inSceneType, const std::string& inCharacterID) const;

    // The account model that owns this manager.
    AccountManager& Account;
    // The last successful reply; none before it.
    std::shared_ptr<Game::ExpeditionData> ExpeditionData;

private:
    // Sends an empty request whose reply is the run: a reply replaces the held run, an error or an unreadable
    // reply leaves it; inDone gets (null, the run) or (error, null).
    void SendForData(const char* inRoute,
                     std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ExpeditionData>)> inDone);
};

} // namespace Game

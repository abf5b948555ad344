#pragma once

#include <functional>
#include <memory>

#include "challenges/data/AbyssPlayerData.h"

namespace Game {

class AbyssPlayerContainer;
class AccountManager;
class WWWError;

// The abyss manager: the player's set as the server last answered it, ranked, and the player's own record. Main
// thread only.
class AbyssManager {
public:
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;
    using QueryCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AbyssPlayerContainer>)>;

    static constexpr const char* QueryAbyssDataRoute = "AbyssHandler.QueryAbyssData";
    static constexpr const char* GMResetRoute = "AbyssHandler.GMReset";
    static constexpr const char* GMNextWeekRoute = "AbyssHandler.GMChangeSetToNextWeek";
    static constexpr const char* GMEndStageRoute = "AbyssHandler.GMSetSceneLevel";

    explicit AbyssManager(AccountManager& inAccountManager);
    AbyssManager(const AbyssManager&) = delete;
    AbyssManager& operator=(const AbyssManager&) = delete;
    ~AbyssManager();

    // Asks for the set. A reply is stored with its players in rank order, hands out its week reward, and takes the
    // player's own record when it holds one; an error keeps everything. The callback (may be empty) gets
    // (null, the reply) or (error, null).
    void QueryAbyssData(QueryCallback inCallback);
    // Puts a reply into the model as QueryAbyssData does.
    void ApplyAbyssData(const std::shared_ptr<Game::AbyssPlayerContainer>& inReply);
    // Developer commands; the callback (may be empty) gets the error or null.
    void GMReset(ErrorCallback inCallback);
    void GMNextWeek(ErrorCallback inCallback);
    // Passes the next scene. Without an own record nothing is sent and the callback gets an error.
    void GMEndStage(ErrorCallback inCallback);

    // Progress first; on equal progress the earlier pass first.
    static bool RanksBefore(const AbyssPlayerData& inA, const AbyssPlayerData& inB);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last reply, its players ranked; none before it.
    std::shared_ptr<Game::AbyssPlayerContainer> AbyssPlayerContainer;
    // The player's own abyss record; none before it is known.
    std::shared_ptr<AbyssPlayerData> MyPlayerData;
};

} // namespace Game

#pragma once

#include <functional>
#include <memory>

namespace Game {

class AccountManager;
class EndPointData;
class RankDataList;
class WWWError;

// The one-against-one manager: matching to a room server, the weekly ladder as the server last answered it, and
// the developer commands. Main thread only.
class PVP1V1Manager {
public:
    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    // The entry ticket, the stored-team fights' as well.
    static constexpr const char* EnterItemID = "70";
    static constexpr const char* MatchPVP1V1RoomRoute = "MatchRoomHandler.MatchPVP1V1Room";
    static constexpr const char* QueryPVP1V1RankRankDatasRoute = "MatchRoomHandler.QueryPVP1V1RankRankDatas";
    static constexpr const char* GMPVP1V1AddScoreRoute = "MatchRoomHandler.GMPVP1V1AddScore";
    static constexpr const char* GMPVP1V1NextWeekRoute = "MatchRoomHandler.GMPVP1V1NextWeek";

    explicit PVP1V1Manager(AccountManager& inAccountManager);
    ~PVP1V1Manager();
    PVP1V1Manager(const PVP1V1Manager&) = delete;
    PVP1V1Manager& operator=(const PVP1V1Manager&) = delete;

    // Asks for a room server in the best region: an empty ID in the reply means create a room there, else join
    // room ID. An error or an empty reply gives (error, null).
    void MatchPVP1V1Room(Callback<EndPointData> inCallback);
    // Asks for the ladder. A reply replaces RankDataList, reports the player's score level to the quests and
    // updates the items it carries; a reply without the player's row reports nothing. An error keeps the held list
    // and gives (error, null).
    void QueryPVP1V1RankRankDatas(Callback<Game::RankDataList> inCallback);
    // Puts a ladder reply into the model as QueryPVP1V1RankRankDatas does.
    void ApplyRankDataList(const std::shared_ptr<Game::RankDataList>& inList);
    // Developer commands; the callback (may be empty) gets the error or null.
    void GMPVP1V1AddScore(int inScore, ErrorCallback inCallback);
    void GMPVP1V1NextWeek(ErrorCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The last ladder reply; empty before it.
    std::shared_ptr<Game::RankDataList> RankDataList;
};

} // namespace Game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/http/WWWError.h"
#include "rooms/data/MatchRoomSizes.h"

namespace Game {

class AccountManager;
class EndPointData;
class KingRankDataList;
class QueryRoomInfo;
class RoomDBInfoContainer;
class ServerInfos;

// The room broker on the game server ("MatchRoomHandler"): where to create a room, where a room is, the room
// and region lists, matching, the world king ranking and the GM score routes. Every request carries the region
// as BestRegion holds it when it is sent (1 until the region test sets it). Replies that carry neither an error
// nor data give (none, none). Main thread.
class MatchRoomManager {
public:
    template <class Reply> using Callback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    static constexpr const char* FightValueNotEnoughError = "FightValueNotEnoughError";
    static constexpr const char* RoomNotFoundError = "RoomNotFoundError";
    static constexpr const char* RoomIDKey = "RoomID";
    static constexpr const char* SceneIDKey = "SceneID";
    static constexpr const char* LastRoomIDKey = "LastRoom";
    static constexpr const char* ScoreKey = "Score";
    static constexpr const char* RoleIDsKey = "RoleIDs";
    static constexpr const char* AutoMatchKey = "AutoMatch";
    static constexpr const char* GetAIKey = "GetAI";
    static constexpr const char* AIDatasKey = "AIData";
    static constexpr int PVECount = MatchRoomSizes::PVECount;
    static constexpr int PVPCount = MatchRoomSizes::PVPCount;
    static constexpr int BestScoreCount = 6;
    static constexpr const char* KingEnterItemID = "65";

    static constexpr const char* GetServerIPRoute = "MatchRoomHandler.GetServerIP";
    static constexpr const char* GetRoomServerIPRoute = "MatchRoomHandler.GetRoomServerIP";
    static constexpr const char* GetRoomServerInfoRoute = "MatchRoomHandler.GetRoomServerInfo";
    static constexpr const char* QueryRoomListRoute = "MatchRoomHandler.QueryRoomList";
    static constexpr const char* QueryRegionsInfoRoute = "MatchRoomHandler.QueryRegionsInfo";
    static constexpr const char* DeleteRoomInfoServerIDRoute = "MatchRoomHandler.DeleteRoomInfoServerID";
    static constexpr const char* MatchPVPRoomRoute = "MatchRoomHandler.MatchPVPRoom";
    static constexpr const char* MatchPVERoomRoute = "MatchRoomHandler.MatchPVERoom";
    static constexpr const char* QueryWorldKingRankDatasRoute = "MatchRoomHandler.QueryWorldKingRankDatas";
    static constexpr const char* GMSetKingScoreRoute = "MatchRoomHandler.GMSetKingScore";
    static constexpr const char* GMKingPVPEndGameRoute = "MatchRoomHandler.GMKingPVPEndGame";
    static constexpr const char* GMPVP1V1EndGameRoute = "MatchRoomHandler.GMPVP1V1EndGame";

    explicit MatchRoomManager(AccountManager& inAccountManager);
    ~MatchRoomManager();
    MatchRoomManager(const MatchRoomManager&) = delete;
    MatchRoomManager& operator=(const MatchRoomManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    int BestRegion = 1;
    // The last world king ranking, the player's own row sorted in.
    std::shared_ptr<KingRankDataList> WorldKingRankDatas;

    void GetServerIP(Callback<EndPointData> inCallback);
    void GetRoomServerIP(const std::string& inRoomID, Callback<EndPointData> inCallback);
    void GetRoomServerInfo(Callback<ServerInfos> inCallback);
    void QueryRoomList(const QueryRoomInfo& inQuery, Callback<RoomDBInfoContainer> inCallback);
    void QueryRegionsInfo(Callback<ServerInfos> inCallback);
    void DeleteRoomInfoServerID(const ServerInfos& inServers, Callback<ServerInfos> inCallback);
    // An empty ID in the reply: create a room on that server; else join room ID there.
    void MatchPVPRoom(Callback<EndPointData> inCallback);
    void MatchPVERoom(const std::string& inSceneID, const std::string& inLastRoomID, Callback<EndPointData> inCallback);
    void QueryWorldKingRankDatas(Callback<KingRankDataList> inCallback);
    void GMSetKingScore(int inScore, ErrorCallback inCallback);
    void GMKingPVPEndGame(int inScore, const std::vector<std::string>& inRoleIDs, ErrorCallback inCallback);
    void GMPVP1V1EndGame(int inScore, const std::vector<std::string>& inRoleIDs, ErrorCallback inCallback);

    // A ranking reply put into the model: the own row named (and its guild), sorted into the list by rank, the
    // list kept, its items given to the inventory.
    void ApplyWorldKingRankDatas(KingRankDataList& inList);

    // The broker requests the game server refused so far, and the last refusal as "route: ID_message", for a
    // run that has to say why a room could not be made or joined.
    std::uint64_t RefusalCount() const { return refusals_->count; }
    const std::string& LastRefusal() const { return refusals_->last; }

private:
    struct Refusals {
        std::uint64_t count = 0;
        std::string last;
    };
    // Shared with the replies on their way, which may outlive this manager.
    std::shared_ptr<Refusals> refusals_ = std::make_shared<Refusals>();
    static void NoteRefusal(const std::weak_ptr<Refusals>& inRecord, const std::string& inRoute,
                            const WWWError& inError);

    template <class Reply>
    void Send(const char* inRoute, const nlohmann::ordered_json& inBody, Callback<Reply> inCallback);
    void SendForError(const char* inRoute, const nlohmann::ordered_json& inBody, ErrorCallback inCallback);
    // The body with "Region".
    nlohmann::ordered_json WithRegion(nlohmann::ordered_json inBody) const;
};

} // namespace Game

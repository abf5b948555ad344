/*
 * Turns each broker call into a JSON body, a route and a typed callback. Requests that want data
 * go through Send, which reads the reply into its type; the GM score routes go through
 * SendForError, which passes on the error alone. Both note refusals in one record owned by the
 * manager. The ranking query also changes state: its reply is merged with the player's own row,
 * kept in WorldKingRankDatas, and its items are handed to BattleItems.
 */
#include "rooms/MatchRoomManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildData.h"
#include "net/json/JsonSerializer.h"
#include "rooms/KingRankDataList.h"
#include "rooms/RoomDBInfoContainer.h"
#include "rooms/ServerInfos.h"
#include "rooms/data/EndPointData.h"
#include "rooms/data/QueryRoomInfo.h"
#include "rooms/data/ServerInfo.h"
#include "stage/BattleItems.h"

namespace Game {

using nlohmann::ordered_json;

MatchRoomManager::MatchRoomManager(AccountManager& inAccountManager)
    : Account(inAccountManager), WorldKingRankDatas(std::make_shared<KingRankDataList>()) {}

MatchRoomManager::~MatchRoomManager() = default;

// Works on its own copy of the body and reads BestRegion at the call. With BestRegion 3, an empty
// object becomes one whose region key holds 3.
ordered_json MatchRoomManager::WithRegion(ordered_json inBody) const {
    inBody[ServerInfo::RegionKey] = BestRegion;
    return inBody;
}

void MatchRoomManager::NoteRefusal(const std::weak_ptr<Refusals>& inRecord, const std::string& inRoute,
                                   const WWWError& inError) {
    // Replies hold the record weakly: once the manager is gone the lock fails and the refusal is
    // dropped.
    const auto record = inRecord.lock();
    if (!record) return;
    ++record->count;
    record->last = inRoute + ": " + inError.ToString();
}

// The callback sees one of three outcomes: (error, none) for a refusal, (none, none) for missing,
// null or unreadable data, (none, reply) otherwise. A null error alone therefore does not prove
// that there is a reply.
template <class Reply>
void MatchRoomManager::Send(const char* inRoute, const ordered_json& inBody, Callback<Reply> inCallback) {
    const std::string route = inRoute;
    Account.Request(route, inBody,
                    [route, record = std::weak_ptr<Refusals>(refusals_), callback = std::move(inCallback)](
                        std::shared_ptr<WWWError> error, std::shared_ptr<ordered_json> data) {
                        // Noted before the callback is tested and called, so a request without a
                        // callback counts too, and a callback that asks for LastRefusal finds its
                        // own.
                        if (error) NoteRefusal(record, route, *error);
                        if (!callback) return;
                        if (error || !data || data->is_null()) return callback(std::move(error), nullptr);
                        auto reply = JsonSerializer::Deserialize<Reply>(*data);
                        if (!reply) eng::log::Error("{}: a reply that does not read: {}", route, data->dump());
                        callback(nullptr, std::move(reply));
                    });
}

// Reply data is ignored; a null error is the sign of success.
void MatchRoomManager::SendForError(const char* inRoute, const ordered_json& inBody, ErrorCallback inCallback) {
    Account.Request(inRoute, inBody,
                    [route = std::string(inRoute), record = std::weak_ptr<Refusals>(refusals_),
                     callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<ordered_json>) {
                        if (error) NoteRefusal(record, route, *error);
                        if (callback) callback(std::move(error));
                    });
}

void MatchRoomManager::GetServerIP(Callback<EndPointData> inCallback) {
    Send<EndPointData>(GetServerIPRoute, WithRegion(ordered_json::object()), std::move(inCallback));
}

void MatchRoomManager::GetRoomServerIP(const std::string& inRoomID, Callback<EndPointData> inCallback) {
    // A single key and value in nested braces makes an object, not an array: for room "12" the
    // body is {"RoomID":"12"}.
    Send<EndPointData>(GetRoomServerIPRoute, ordered_json{{RoomIDKey, inRoomID}}, std::move(inCallback));
}

void MatchRoomManager::GetRoomServerInfo(Callback<ServerInfos> inCallback) {
    Send<ServerInfos>(GetRoomServerInfoRoute, ordered_json::object(), std::move(inCallback));
}

void MatchRoomManager::QueryRoomList(const QueryRoomInfo& inQuery, Callback<RoomDBInfoContainer> inCallback) {
    Send<RoomDBInfoContainer>(QueryRoomListRoute, JsonSerializer::SerializeToJson(inQuery), std::move(inCallback));
}

void MatchRoomManager::QueryRegionsInfo(Callback<ServerInfos> inCallback) {
    Send<ServerInfos>(QueryRegionsInfoRoute, ordered_json::object(), std::move(inCallback));
}

void MatchRoomManager::DeleteRoomInfoServerID(const ServerInfos& inServers, Callback<ServerInfos> inCallback) {
    Send<ServerInfos>(DeleteRoomInfoServerIDRoute, JsonSerializer::SerializeToJson(inServers), std::move(inCallback));
}

void MatchRoomManager::MatchPVPRoom(Callback<EndPointData> inCallback) {
    Send<EndPointData>(MatchPVPRoomRoute, WithRegion(ordered_json::object()), std::move(inCallback));
}

void MatchRoomManager::MatchPVERoom(const std::string& inSceneID, const std::string& inLastRoomID,
                                    Callback<EndPointData> inCallback) {
    Send<EndPointData>(MatchPVERoomRoute,
                       WithRegion(ordered_json{{SceneIDKey, inSceneID}, {LastRoomIDKey, inLastRoomID}}),
                       std::move(inCallback));
}

void MatchRoomManager::QueryWorldKingRankDatas(Callback<KingRankDataList> inCallback) {
    Send<KingRankDataList>(QueryWorldKingRankDatasRoute, ordered_json::object(),
                           [this, callback = std::move(inCallback)](std::shared_ptr<WWWError> error,
                                                                    std::shared_ptr<KingRankDataList> list) {
                               // Runs first, so the callback gets the merged list held by the
                               // manager, not the raw reply. Without a list the ranking kept from
                               // before stays and the callback gets null.
                               if (list) ApplyWorldKingRankDatas(*list);
                               if (callback) callback(std::move(error), list ? WorldKingRankDatas : nullptr);
                           });
}

void MatchRoomManager::ApplyWorldKingRankDatas(KingRankDataList& inList) {
    // The own row must exist, since it is filled and pushed into the list below.
    if (!inList.MyData) inList.MyData = std::make_shared<KingRankData>();
    if (const auto& data = Account.AccountData) {
        if (data->Info) inList.MyData->Name = data->Info->Name;
        if (data->Guild) inList.MyData->Guild = data->Guild->GuildName;
    }
    // The list and MyData share this one row, so a change through either shows in both.
    inList.RankList.push_back(inList.MyData);
    // The sort below dereferences the rows, so null ones have to go first.
    std::erase(inList.RankList, nullptr);
    // Stable, with the own row pushed last: it lands behind others of equal rank. Ranks 1, 2, 3
    // and an own 2 give 1, 2, own 2, 3.
    std::stable_sort(inList.RankList.begin(), inList.RankList.end(),
                     [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
    // A new list object replaces the old one, so a holder of the previous ranking keeps that one;
    // the rows are still shared with inList.
    WorldKingRankDatas = std::make_shared<KingRankDataList>(inList);
    ClientServices::Current().Get<BattleItems>().UpdateItems(Account, inList.Items);
}

void MatchRoomManager::GMSetKingScore(int inScore, ErrorCallback inCallback) {
    SendForError(GMSetKingScoreRoute, ordered_json{{ScoreKey, inScore}}, std::move(inCallback));
}

void MatchRoomManager::GMKingPVPEndGame(int inScore, const std::vector<std::string>& inRoleIDs,
                                        ErrorCallback inCallback) {
    SendForError(GMKingPVPEndGameRoute, ordered_json{{ScoreKey, inScore}, {RoleIDsKey, inRoleIDs}},
                 std::move(inCallback));
}

void MatchRoomManager::GMPVP1V1EndGame(int inScore, const std::vector<std::string>& inRoleIDs,
                                       ErrorCallback inCallback) {
    SendForError(GMPVP1V1EndGameRoute, ordered_json{{ScoreKey, inScore}, {RoleIDsKey, inRoleIDs}},
                 std::move(inCallback));
}

} // namespace Game

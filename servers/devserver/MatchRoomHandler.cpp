#include "devserver/MatchRoomHandler.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "challenges/PVP1V1Manager.h"
#include "challenges/data/PVP1V1Score.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevRankedState.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomManager.h"

namespace devserver {

using Game::MatchRoomManager;
using Game::PVP1V1Manager;
using Game::PVP1V1Score;
using nlohmann::ordered_json;

namespace {

DevReply NoRoomServer() {
    return DevReply::Error("RoomError", "no room server");
}

// The room server's address as host and port; false when none is set or it does not read.
bool HostAndPort(const std::string& address, std::string& host, int& port) {
    const auto colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = address.substr(0, colon);
    try {
        port = std::stoi(address.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    return port > 0 && port < 65536;
}

bool HostAndPort(const DevStore& store, std::string& host, int& port) {
    return HostAndPort(store.roomServerAddress, host, port);
}

std::int64_t Now() {
    return static_cast<std::int64_t>(DevClock::UnixSeconds());
}

// The live rooms' reports ("ID", "SceneID", "Size", "Phase", "Master", "Members"), in id order.
std::vector<ordered_json> LiveRooms(const DevStore& store) {
    std::vector<ordered_json> rooms;
    const std::int64_t now = Now();
    for (const auto& [id, report] : store.roomReports) {
        if (report.expires <= now) continue;
        auto room = ordered_json::parse(report.room, nullptr, false);
        if (room.is_object()) rooms.push_back(std::move(room));
    }
    return rooms;
}

// A lobby-phase room with a free place.
bool Open(const ordered_json& room) {
    const auto members = room.value("Members", ordered_json::array());
    return room.value("Phase", "") == "Lobby" && members.is_array() &&
           static_cast<int>(members.size()) < room.value("Size", 0);
}

ordered_json EndPoint(const std::string& roomId, const std::string& host, int port) {
    return {{"ID", roomId}, {"IP", host}, {"Domain", ""}, {"Port", port}};
}

// "MatchRoomHandler.GetServerIP": "Region". The room server to create a room on: that of the region, else (an
// unknown region) the one server.
DevReply GetServerIP(const DevReader&, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return NoRoomServer();
    return DevReply::Object(EndPoint("", host, port));
}

// The minimum fight value of the reported room's scene; 0 for a report or scene that does not read.
int MinFightValueOf(const DevStore::RoomReport& report) {
    const auto room = ordered_json::parse(report.room, nullptr, false);
    if (!room.is_object()) return 0;
    const auto row = Game::SceneStaticData::GetStaticData(room.value("SceneID", ""));
    return row ? row->MinFightValue : 0;
}

// "MatchRoomHandler.GetRoomServerIP": "RoomID". The room server that holds a live room whose scene's minimum fight
// value the account reaches.
DevReply GetRoomServerIP(const DevReader& request, DevAccount& account, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return NoRoomServer();
    const std::string id = request.Text(MatchRoomManager::RoomIDKey);
    const auto held = store.roomReports.find(id);
    if (held == store.roomReports.end() || held->second.expires <= Now())
        return DevReply::Error(MatchRoomManager::RoomNotFoundError, "no such room");
    if (account.fightValue < MinFightValueOf(held->second))
        return DevReply::Error(MatchRoomManager::FightValueNotEnoughError, "the fight value is below the room's");
    return DevReply::Object(EndPoint(id, host, port));
}

// "MatchRoomHandler.QueryRegionsInfo" and "GetRoomServerInfo": the one room server, its id the region's number.
DevReply ServerList(const DevReader&, DevStore& store) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return DevReply::Object({{"InfoList", ordered_json::array()}});
    const auto rooms = LiveRooms(store);
    return DevReply::Object({{"InfoList", ordered_json::array({{{"_id", MatchRoomHandler::Region},
                                                                {"IP", host},
                                                                {"Port", port},
                                                                {"Region", MatchRoomHandler::Region},
                                                                {"Count", rooms.size()}}})}});
}

// "MatchRoomHandler.QueryRegionsInfo": the region servers when set (one entry each, its id its region's number),
// else the one room server as "GetRoomServerInfo" lists it.
DevReply RegionList(const DevReader& request, DevStore& store) {
    if (store.regionServers.empty()) return ServerList(request, store);
    ordered_json list = ordered_json::array();
    for (const auto& server : store.regionServers) {
        std::string host;
        int port = 0;
        if (!HostAndPort(server.address, host, port)) continue;
        list.push_back(
            {{"_id", server.region}, {"IP", host}, {"Port", port}, {"Region", server.region}, {"Count", server.count}});
    }
    return DevReply::Object({{"InfoList", list}});
}

// "MatchRoomHandler.QueryRoomList": "SceneId" and/or "ActivityId". The live lobby rooms with a free place.
DevReply QueryRoomList(const DevReader& request, DevStore& store) {
    std::string host;
    int port = 0;
    ordered_json infos = ordered_json::array();
    if (!HostAndPort(store, host, port)) return DevReply::Object({{"Infos", infos}});
    const std::string scene = request.Text("SceneId");
    const std::string activity = request.Text("ActivityId");
    for (const auto& room : LiveRooms(store)) {
        if (!Open(room)) continue;
        const std::string sceneId = room.value("SceneID", "");
        if (!scene.empty() && sceneId != scene) continue;
        if (!activity.empty()) {
            const auto row = Game::SceneStaticData::GetStaticData(sceneId);
            if (!row || row->Activity != activity) continue;
        }
        ordered_json players = ordered_json::array();
        for (const auto& member : room.value("Members", ordered_json::array()))
            players.push_back({{"_id", member.value("AID", "")}});
        infos.push_back({{"_id", room.value("ID", "")},
                         {"ServerID", MatchRoomHandler::Region},
                         {"SceneID", sceneId},
                         {"IP", host},
                         {"Domain", ""},
                         {"Port", port},
                         {"Count", players.size()},
                         {"Master", room.value("Master", "")},
                         {"Players", players}});
    }
    return DevReply::Object({{"Infos", infos}});
}

// A live lobby room with a free place among the scenes `accepts` takes, other than `skip`; else a create on the
// one server.
template <class Accepts> DevReply Match(DevStore& store, Accepts accepts, const std::string& skip) {
    std::string host;
    int port = 0;
    if (!HostAndPort(store, host, port)) return NoRoomServer();
    for (const auto& room : LiveRooms(store)) {
        const std::string id = room.value("ID", "");
        if (id != skip && Open(room) && accepts(room.value("SceneID", "")))
            return DevReply::Object(EndPoint(id, host, port));
    }
    return DevReply::Object(EndPoint("", host, port));
}

// "MatchRoomHandler.MatchPVERoom": "SceneID", "LastRoom", "Region".
DevReply MatchPVERoom(const DevReader& request, DevStore& store) {
    const std::string scene = request.Text(MatchRoomManager::SceneIDKey);
    return Match(
        store, [&](const std::string& id) { return id == scene; }, request.Text(MatchRoomManager::LastRoomIDKey));
}

// A room of a scene of the kind the row's predicate names.
DevReply MatchKind(DevStore& store, bool (Game::SceneStaticData::*kind)() const) {
    return Match(store,
                 [kind](const std::string& id) {
                     const auto row = Game::SceneStaticData::GetStaticData(id);
                     return row && ((*row).*kind)();
                 },
                 {});
}

// "MatchRoomHandler.MatchPVPRoom": "Region". A king fight room.
DevReply MatchPVPRoom(const DevReader&, DevStore& store) {
    return MatchKind(store, &Game::SceneStaticData::IsKingPVP);
}

ordered_json RankRow(int rank, const DevStore::KingScore& score) {
    return {{"Rank", rank},
            {"Score", score.score},
            {"Name", score.name},
            {"HeadPic", score.headPic},
            {"HeadFrame", score.headFrame}};
}

// "MatchRoomHandler.QueryWorldKingRankDatas": the other players' rows by score, best first, and the account's own
// row ("MyData", rank 0 while it has no score).
DevReply QueryWorldKingRankDatas(const DevReader&, DevAccount& account, DevStore& store) {
    std::vector<std::pair<std::string, DevStore::KingScore>> rows(store.kingScores.begin(), store.kingScores.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.score > b.second.score; });
    ordered_json list = ordered_json::array();
    ordered_json mine = {{"Rank", 0}, {"Score", 0}, {"HeadPic", account.headPic}, {"HeadFrame", account.headFrame}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        if (rows[i].first == account.id) {
            mine = RankRow(rank, rows[i].second);
        } else {
            list.push_back(RankRow(rank, rows[i].second));
        }
    }
    return DevReply::Object({{"MyData", mine}, {"RankList", list}, {"Items", ordered_json::array()}});
}

DevStore::KingScore& ScoreOf(DevAccount& account, DevStore& store) {
    auto& score = store.kingScores[account.id];
    score.name = account.name;
    score.headPic = account.headPic;
    score.headFrame = account.headFrame;
    return score;
}

// "MatchRoomHandler.GMSetKingScore": "Score".
DevReply GMSetKingScore(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto value = request.CheckedInt(MatchRoomManager::ScoreKey, {0, 10'000'000});
    if (!value) return value.Refusal();
    ScoreOf(account, store).score = static_cast<int>(*value);
    return DevReply::Empty();
}

// "MatchRoomHandler.GMKingPVPEndGame": "Score", "RoleIDs". A king fight ends with that score gained.
DevReply GMKingPVPEndGame(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto value = request.CheckedInt(MatchRoomManager::ScoreKey, {-10'000'000, 10'000'000});
    if (!value) return value.Refusal();
    MatchRoomHandler::AddKingScore(store, account, static_cast<int>(*value));
    return DevReply::Empty();
}

// ---- the one-against-one ladder (DevRankedState "PVP1V1": "Score" and "Week") ----

constexpr const char* kPVP1V1Mode = "PVP1V1";

// "MatchRoomHandler.MatchPVP1V1Room": "Region". A one-against-one room.
DevReply MatchPVP1V1Room(const DevReader&, DevStore& store) {
    return MatchKind(store, &Game::SceneStaticData::IsPVP1V1);
}

// The account's ladder record of its current week (the GM next-week route moves the week on); a new week starts at
// 0.
ordered_json LadderOf(const DevStore& store, const DevAccount& account) {
    auto ladder = DevRankedState::Load(store, account, kPVP1V1Mode);
    if (!ladder.contains(PVP1V1Score::ScoreKey)) ladder[PVP1V1Score::ScoreKey] = 0;
    if (!ladder.contains(PVP1V1Score::WeekKey)) ladder[PVP1V1Score::WeekKey] = 0;
    return ladder;
}

int AddLadderScore(DevStore& store, const DevAccount& account, std::int64_t score) {
    auto ladder = LadderOf(store, account);
    const auto now = ladder.value(PVP1V1Score::ScoreKey, 0);
    const auto after = std::clamp<std::int64_t>(now + score, 0, 10'000'000);
    ladder[PVP1V1Score::ScoreKey] = after;
    DevRankedState::Save(store, account, kPVP1V1Mode, ladder);
    return static_cast<int>(after);
}

// "MatchRoomHandler.GMPVP1V1EndGame": "Score", "RoleIDs". A one-against-one fight ends with that score gained.
DevReply GMPVP1V1EndGame(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto value = request.CheckedInt(MatchRoomManager::ScoreKey, {-10'000'000, 10'000'000});
    if (!value) return value.Refusal();
    AddLadderScore(store, account, *value);
    return DevReply::Empty();
}

ordered_json LadderRow(int rank, const DevAccount& account, int score) {
    return {{"_id", account.id},          {"Rank", rank},  {"Name", account.name}, {"Icon", account.headPic},
            {"Frame", account.headFrame}, {"Value", score}};
}

// "MatchRoomHandler.QueryPVP1V1RankRankDatas": every account with a ladder score, best first, and the account's own
// row (rank 0 while it has none).
DevReply QueryPVP1V1RankRankDatas(const DevReader&, DevAccount& account, DevStore& store) {
    std::vector<std::pair<int, DevAccount*>> rows;
    for (const auto& [id, text] : store.rankedModes) {
        DevAccount* other = store.Find(id);
        if (!other) continue;
        const auto ladder = DevRankedState::Load(store, *other, kPVP1V1Mode);
        if (ladder.contains(PVP1V1Score::ScoreKey)) rows.emplace_back(ladder.value(PVP1V1Score::ScoreKey, 0), other);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ordered_json ranks = ordered_json::array();
    ordered_json mine = LadderRow(0, account, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = LadderRow(static_cast<int>(i) + 1, *rows[i].second, rows[i].first);
        if (rows[i].second->id == account.id) mine = row;
        ranks.push_back(row);
    }
    return DevReply::Object({{"Ranks", ranks}, {"PlayerData", mine}, {"Items", ordered_json::array()}});
}

// "MatchRoomHandler.GMPVP1V1AddScore": "Score" added to the ladder score (never below 0).
DevReply GMPVP1V1AddScore(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto value = request.CheckedInt(PVP1V1Score::ScoreKey, {-10'000'000, 10'000'000});
    if (!value) return value.Refusal();
    AddLadderScore(store, account, *value);
    return DevReply::Empty();
}

// "MatchRoomHandler.GMPVP1V1NextWeek": the ladder's next week: the score starts again at 0.
DevReply GMPVP1V1NextWeek(const DevReader&, DevAccount& account, DevStore& store) {
    auto ladder = LadderOf(store, account);
    ladder[PVP1V1Score::WeekKey] = ladder.value(PVP1V1Score::WeekKey, 0) + 1;
    ladder[PVP1V1Score::ScoreKey] = 0;
    DevRankedState::Save(store, account, kPVP1V1Mode, ladder);
    return DevReply::Empty();
}

} // namespace

int MatchRoomHandler::AddKingScore(DevStore& store, DevAccount& account, int points) {
    auto& score = ScoreOf(account, store);
    score.score = std::max(0, score.score + points);
    return score.score;
}

int MatchRoomHandler::AddLadderScore(DevStore& store, DevAccount& account, int change) {
    return devserver::AddLadderScore(store, account, change);
}

void MatchRoomHandler::Register(DevRouteTable& table) {
    table.Add(MatchRoomManager::GetServerIPRoute, GetServerIP);
    table.Add(MatchRoomManager::GetRoomServerIPRoute, WithAccount(&GetRoomServerIP));
    table.Add(MatchRoomManager::QueryRegionsInfoRoute, RegionList);
    table.Add(MatchRoomManager::GetRoomServerInfoRoute, ServerList);
    table.Add(MatchRoomManager::QueryRoomListRoute, QueryRoomList);
    table.Add(MatchRoomManager::MatchPVERoomRoute, MatchPVERoom);
    table.Add(MatchRoomManager::MatchPVPRoomRoute, MatchPVPRoom);
    table.Add(MatchRoomManager::QueryWorldKingRankDatasRoute, WithAccount(&QueryWorldKingRankDatas));
    table.Add(MatchRoomManager::GMSetKingScoreRoute, WithAccount(GmOnly(&GMSetKingScore)));
    table.Add(MatchRoomManager::GMKingPVPEndGameRoute, WithAccount(GmOnly(&GMKingPVPEndGame)));
    table.Add(MatchRoomManager::GMPVP1V1EndGameRoute, WithAccount(GmOnly(&GMPVP1V1EndGame)));
    table.Add(PVP1V1Manager::MatchPVP1V1RoomRoute, MatchPVP1V1Room);
    table.Add(PVP1V1Manager::QueryPVP1V1RankRankDatasRoute, WithAccount(&QueryPVP1V1RankRankDatas));
    table.Add(PVP1V1Manager::GMPVP1V1AddScoreRoute, WithAccount(GmOnly(&GMPVP1V1AddScore)));
    table.Add(PVP1V1Manager::GMPVP1V1NextWeekRoute, WithAccount(GmOnly(&GMPVP1V1NextWeek)));
}

} // namespace devserver

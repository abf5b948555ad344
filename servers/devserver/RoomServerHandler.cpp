#include "devserver/RoomServerHandler.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "devserver/AbyssHandler.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/GuildBossHandler.h"
#include "devserver/MatchRoomHandler.h"
#include "devserver/PVEHandler.h"
#include "devserver/StageHandler.h"
#include "devserver/WorldBossHandler.h"
#include "engine/base/Log.h"
#include "net/socket/LogMask.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 64;
constexpr int kAILevel = 10;
constexpr const char* kAIRole = "1002";
// The most points one king fight can credit.
constexpr int kMaxFightPoints = 1'000'000;
constexpr const char* KingEntryItem = "65";
constexpr const char* DuelEntryItem = "70";

// Answers the handler only for a request that carries the room server's key.
DevRouteHandler WithRoomKey(DevRouteHandler handler) {
    return [handler = std::move(handler)](const DevReader& request, DevStore& store) {
        if (store.roomServerKey.empty() || request.Text(RoomServerHandler::KeyName) != store.roomServerKey)
            return DevReply::Error("NoRight", "only the room server may call this");
        return handler(request, store);
    };
}

// "RoomServerHandler.CheckMember": "AID", "Session". Answers {} when the session is the account's live one.
DevReply CheckMember(const DevReader& request, DevStore& store) {
    const DevAccount* account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    const std::string session = request.Text("Session");
    if (account->session.empty() || session != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    return DevReply::Empty();
}

// "RoomServerHandler.AIAccounts": "Count". The AI accounts as account records ("Datas") and as member records
// ("Members", ready from the start: nobody presses ready for them), pairwise: the one demo AI account, numbered from
// it when more are asked for.
DevReply AIAccounts(const DevReader& request, DevStore&) {
    const int count = request.Int("Count", 1, {1, 8});
    ordered_json datas = ordered_json::array();
    ordered_json members = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(std::stoll(RoomServerHandler::AIAccountID) + i);
        const std::string name = std::string(RoomServerHandler::AIAccountName) + (i ? " " + std::to_string(i + 1) : "");
        ordered_json roles = ordered_json::object();
        roles[kAIRole] = {{"_id", "ai-" + id + "-" + kAIRole}, {"StaticID", kAIRole}, {"Level", kAILevel}};
        datas.push_back({{"Info", {{"_id", id}, {"Name", name}, {"Level", kAILevel}}}, {"RoleMap", roles}});
        members.push_back({{"AID", id},
                           {"Name", name},
                           {"Level", kAILevel},
                           {"Leader", kAIRole},
                           {"RoleIDs", ordered_json::array({kAIRole})},
                           {"IsAI", true},
                           {"IsReady", true}});
    }
    return DevReply::Object({{"Datas", datas}, {"Members", members}});
}

// "RoomServerHandler.RoomReport": "Room" (its "ID" and state), "Removed", "ExpirySeconds". Keeps the latest
// report of each room until it expires; a removal drops it. Answers the number of live rooms.
DevReply RoomReport(const DevReader& request, DevStore& store) {
    const auto room = request.CheckedObject("Room");
    if (!room) return room.Refusal();
    const std::string id = room->Text("ID");
    if (id.empty() || id.size() > kMaxIdBytes) return DevReply::Error("RequestError", "the room has no id");
    const std::int64_t now = static_cast<std::int64_t>(DevClock::UnixSeconds());
    std::erase_if(store.roomReports, [now](const auto& entry) { return entry.second.expires <= now; });
    if (request.Bool("Removed")) {
        store.roomReports.erase(id);
    } else {
        const int expiry = request.Int("ExpirySeconds", 60, {1, 3600});
        store.roomReports[id] = {room->Json().dump(), now + expiry};
    }
    return DevReply::Object({{"Rooms", store.roomReports.size()}});
}

// "RoomServerHandler.PVEEndGame": "AID", "Session" (the member's own), "Scene", "Result" (its "Win" and "BossDamage"),
// "BossID" (the boss room fought in, if any). The end of a co-operative room fight for the member: the play counted, a
// won fight's drops given, the boss room's HP lowered by the member's damage; answers the end-of-stage reply, with
// "Abyss" (the account's abyss record after the fight) for an abyss scene. The fight's "BossDamage" also counts for the
// day's world boss or the guild's boss when the scene is theirs. A session that is not the account's live one is
// refused with "SessionError".
DevReply PVEEndGame(const DevReader& request, DevStore& store) {
    DevAccount* account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    if (account->session.empty() || request.Text("Session") != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    const auto result = request.CheckedObject("Result");
    if (!result) return result.Refusal();
    auto reply = StageHandler::EndRoomFight(*account, request.Text("Scene"), result->Bool("Win"));
    if (!reply) return DevReply::Error("RoomError", "no such scene");
    const std::int64_t damage = std::max<std::int64_t>(0, result->CheckedInt("BossDamage").ValueOr(0));
    PVEHandler::EndRoomFight(store, account->id, request.Text("BossID"), request.Text("Scene"), damage);
    if (auto abyss = AbyssHandler::EndRoomFight(*account, store, request.Text("Scene"), result->Bool("Win"), damage))
        (*reply)["Abyss"] = std::move(*abyss);
    // A race boss's scene: the damage counts for the day's world boss or the guild's boss.
    if (!WorldBossHandler::EndRoomFight(*account, store, request.Text("Scene"), damage))
        GuildBossHandler::EndRoomFight(*account, store, request.Text("Scene"), damage);
    return DevReply::Object(*reply);
}

// The end of a fight of the older path is not kept; the request is refused as such.
DevReply EndGame(const DevReader& request, DevStore& store) {
    if (!store.Find(request.Text("AID"))) return NoAccountReply();
    return DevReply::Error("RoomError", "the end of a room fight is not kept yet");
}

using SceneKind = bool (Game::SceneStaticData::*)() const;

// The member's account when the request's session is its live one and its "Scene" is of the fight's kind;
// otherwise the refusal to answer.
std::optional<DevReply> CheckFightEnd(const DevReader& request, DevStore& store, SceneKind isKind,
                                      DevAccount*& account) {
    account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    if (account->session.empty() || request.Text("Session") != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    const std::string scene = request.Text("Scene");
    const auto row = scene.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(scene) : nullptr;
    if (!row || !((*row).*isKind)()) return DevReply::Error("RoomError", "not a scene of this fight");
    return std::nullopt;
}

// One of the fight's entry items spent when the account holds any, and the play counted: the end-of-stage reply.
DevReply EndWithEntryItem(DevAccount& account, const std::string& scene, const char* itemId, bool won,
                          ordered_json answer) {
    DevInventory inventory(account);
    if (const int index = inventory.FindById(itemId); index >= 0) inventory.Take(index, 1);
    const auto reply = StageHandler::EndRoomFight(account, scene, won);
    if (!reply) return DevReply::Error("RoomError", "no such scene");
    answer["ResultData"] = *reply;
    return DevReply::Object(std::move(answer));
}

// "RoomServerHandler.KingEndGame": "AID", "Session" (the member's own), "Scene" (a king fight's), "Result" (its
// "RealScore", the points the fight gave). The points are added to the account's world king score, one entry
// item "65" is spent, and the play counted (a fight with points drops like a won room fight). Answers
// {"RealScore": points credited, "ResultData": end-of-stage reply}.
DevReply KingEndGame(const DevReader& request, DevStore& store) {
    DevAccount* account = nullptr;
    if (auto refused = CheckFightEnd(request, store, &Game::SceneStaticData::IsKingPVP, account)) return *refused;
    const auto result = request.CheckedObject("Result");
    if (!result) return result.Refusal();
    const int points = result->Int("RealScore", 0, {0, kMaxFightPoints});
    MatchRoomHandler::AddKingScore(store, *account, points);
    return EndWithEntryItem(*account, request.Text("Scene"), KingEntryItem, points > 0, {{"RealScore", points}});
}

// "RoomServerHandler.PVP1V1EndGame": "AID", "Session", "Scene" (a one-against-one scene), "Result" ("IsWin",
// "Draw"). The ladder score moves by the outcome (a win, a draw, a loss), one entry item "70" is spent, and the
// play counted. Answers {"NowScore", "AddScore", "ResultData"}.
DevReply PVP1V1EndGame(const DevReader& request, DevStore& store) {
    DevAccount* account = nullptr;
    if (auto refused = CheckFightEnd(request, store, &Game::SceneStaticData::IsPVP1V1, account)) return *refused;
    const auto result = request.CheckedObject("Result");
    if (!result) return result.Refusal();
    const bool won = result->Bool("IsWin");
    const int change = won                    ? RoomServerHandler::DuelWinScore
                       : result->Bool("Draw") ? 0
                                              : -RoomServerHandler::DuelLossScore;
    const int now = MatchRoomHandler::AddLadderScore(store, *account, change);
    return EndWithEntryItem(*account, request.Text("Scene"), DuelEntryItem, won,
                            {{"NowScore", now}, {"AddScore", change}});
}

} // namespace

void RoomServerHandler::Register(DevRouteTable& table) {
    Net::LogMask::AddMaskedKey(KeyName);
    // No client session: the room server proves itself by its key.
    table.AddRoomServer("RoomServerHandler.CheckMember", WithRoomKey(CheckMember));
    table.AddRoomServer("RoomServerHandler.AIAccounts", WithRoomKey(AIAccounts));
    table.AddRoomServer("RoomServerHandler.RoomReport", WithRoomKey(RoomReport));
    table.AddRoomServer("RoomServerHandler.PVEEndGame", WithRoomKey(PVEEndGame));
    table.AddRoomServer("RoomServerHandler.PVPEndGame", WithRoomKey(EndGame));
    table.AddRoomServer("RoomServerHandler.KingEndGame", WithRoomKey(KingEndGame));
    table.AddRoomServer("RoomServerHandler.PVP1V1EndGame", WithRoomKey(PVP1V1EndGame));
}

} // namespace devserver

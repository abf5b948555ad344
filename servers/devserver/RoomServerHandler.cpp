#include "devserver/RoomServerHandler.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "challenges/data/WorldBossInfo.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "devserver/AbyssHandler.h"
#include "devserver/AccountHandler.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/GuildBossHandler.h"
#include "devserver/MatchRoomHandler.h"
#include "devserver/PVEHandler.h"
#include "devserver/SkillHandler.h"
#include "devserver/StageHandler.h"
#include "devserver/WorldBossHandler.h"
#include "engine/base/Log.h"
#include "guilds/data/GuildBossInfo.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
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

// What the game server knows of an account's roles, as the room server bounds the fighters announced for them:
// each role's id, level and fight value, computed from the account record by the client's own fighter set-up.
ordered_json RoleBounds(const ordered_json& accountRecord) {
    ordered_json bounds = ordered_json::array();
    if (const auto roles = accountRecord.find("RoleMap"); roles == accountRecord.end() || roles->empty()) return bounds;
    std::shared_ptr<Game::AccountData> account;
    try {
        account = Game::JsonSerializer::Deserialize<Game::AccountData>(accountRecord);
    } catch (const std::exception& e) {
        eng::log::Error("devserver: an account record does not read for its role bounds: {}", e.what());
        return bounds;
    }
    if (!account) return bounds;
    for (const auto& [id, role] : account->RoleMap) {
        if (!role || role->StaticID.empty()) continue;
        Game::CharacterData fighter;
        fighter.Init(*role, *account);
        bounds.push_back({{"StaticID", role->StaticID}, {"Level", role->Level}, {"FightValue", fighter.FightValue()}});
    }
    return bounds;
}

// "RoomServerHandler.CheckMember": "AID", "Session". When the session is the account's live one, answers what the
// room server bounds the member's fighters by: {"Roles": [{"StaticID", "Level", "FightValue"}], "FightValue": the
// best of them, "HPItems": the battle HP items the account holds}.
DevReply CheckMember(const DevReader& request, DevStore& store) {
    DevAccount* account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    const std::string session = request.Text("Session");
    if (account->session.empty() || session != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    // What a role's fighter is made of: the account's summary (its level), stored items, roles and learned skills.
    ordered_json items = ordered_json::array();
    for (const auto& stored : account->items)
        if (auto item = ordered_json::parse(stored, nullptr, false); item.is_object()) items.push_back(std::move(item));
    ordered_json roleMap = ordered_json::object();
    for (const auto& role : account->roles)
        roleMap[role] = DevRole::Json(*account, role);
    const ordered_json roles = RoleBounds({{"Info", AccountHandler::InfoOf(*account)},
                                           {"Items", std::move(items)},
                                           {"RoleMap", std::move(roleMap)},
                                           {"Skills", SkillHandler::SkillListOf(*account)}});
    int best = 0;
    for (const auto& role : roles)
        best = std::max(best, role.value("FightValue", 0));
    DevInventory inventory(*account);
    const int held = inventory.FindById(Game::ItemStaticData::BattleHPItemID);
    const int hpItems = held < 0 ? 0 : DevInventory::CountOf(inventory.Read(held));
    return DevReply::Object({{"Roles", roles}, {"FightValue", best}, {"HPItems", hpItems}});
}

// "RoomServerHandler.AIAccounts": "Count". The AI accounts as account records ("Datas"), as member records
// ("Members", ready from the start: nobody presses ready for them) and with the bounds of their roles ("Roles", a
// list per account), pairwise: the one demo AI account, numbered from it when more are asked for.
DevReply AIAccounts(const DevReader& request, DevStore&) {
    const int count = request.Int("Count", 1, {1, 8});
    ordered_json datas = ordered_json::array();
    ordered_json members = ordered_json::array();
    ordered_json bounds = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(std::stoll(RoomServerHandler::AIAccountID) + i);
        const std::string name = std::string(RoomServerHandler::AIAccountName) + (i ? " " + std::to_string(i + 1) : "");
        ordered_json roles = ordered_json::object();
        roles[kAIRole] = {{"_id", "ai-" + id + "-" + kAIRole}, {"StaticID", kAIRole}, {"Level", kAILevel}};
        ordered_json data{{"Info", {{"_id", id}, {"Name", name}, {"Level", kAILevel}}}, {"RoleMap", roles}};
        bounds.push_back(RoleBounds(data));
        datas.push_back(std::move(data));
        members.push_back({{"AID", id},
                           {"Name", name},
                           {"Level", kAILevel},
                           {"Leader", kAIRole},
                           {"RoleIDs", ordered_json::array({kAIRole})},
                           {"IsAI", true},
                           {"IsReady", true}});
    }
    return DevReply::Object({{"Datas", datas}, {"Members", members}, {"Roles", bounds}});
}

// "RoomServerHandler.RoomReport": "Room" (its "ID", "SceneID", "Phase" and "Members" with "AID" and "IsAI"),
// "Removed", "ExpirySeconds". Keeps the latest report of each room until it expires, and the human members its
// reports showed in battle (a room reported before its battle starts over: the room server has reused the id); a
// removal drops it. Answers the number of live rooms.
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
        DevStore::RoomReport& held = store.roomReports[id];
        held.room = room->Json().dump();
        held.expires = now + expiry;
        held.scene = room->Text("SceneID");
        if (room->Text("Phase") == "Battle") {
            const auto members = room->Json().find("Members");
            if (members != room->Json().end() && members->is_array())
                for (const auto& member : *members)
                    if (member.is_object() && !DevReader(member).Bool("IsAI")) {
                        const std::string aid = DevReader(member).Text("AID");
                        if (!aid.empty() && aid.size() <= kMaxIdBytes && held.fought.size() < 64)
                            held.fought.insert(aid);
                    }
        } else {
            held.fought.clear();
            held.paid.clear();
        }
    }
    return DevReply::Object({{"Rooms", store.roomReports.size()}});
}

// The end of a room's fight is paid only for a room the room server's reports hold in battle with the member, of
// the request's scene, once per member and room: none when this request may be paid (it is marked paid), else the
// refusal. The room server's key alone pays nothing.
std::optional<DevReply> ClaimRoomEnd(const DevReader& request, DevStore& store, const std::string& aid) {
    const std::string id = request.Text("RoomID");
    const auto held = store.roomReports.find(id);
    const std::int64_t now = static_cast<std::int64_t>(DevClock::UnixSeconds());
    if (id.empty() || held == store.roomReports.end() || held->second.expires <= now ||
        held->second.scene != request.Text("Scene") || !held->second.fought.contains(aid)) {
        eng::log::Warning("devserver: the end of a fight of {} in room {} is refused: no report holds the room in "
                          "battle with it",
                          eng::log::Outside(aid, 80), eng::log::Outside(id, 80));
        return DevReply::Error("RoomError", "no room in battle with the member");
    }
    if (!held->second.paid.insert(aid).second) {
        eng::log::Warning("devserver: the end of a fight of {} in room {} came again; refused",
                          eng::log::Outside(aid, 80), eng::log::Outside(id, 80));
        return DevReply::Error("RoomError", "the member's end of this room was already counted");
    }
    return std::nullopt;
}

// The HP of the scene's boss, which no member's damage in one fight can pass: the scene's own boss HP, its boss
// character's, or the world boss's; none for a scene without a boss.
std::optional<std::int64_t> BossHpOf(const std::string& scene) {
    const auto row = scene.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(scene) : nullptr;
    if (!row) return std::nullopt;
    if (row->BossHP > 0) return row->BossHP;
    if (std::int64_t hp = 0; Game::GuildBossInfo::FindBossMaxHP(scene, hp) && hp > 0) return hp;
    if (row->IsWorldBoss()) return Game::WorldBossInfo().BossMaxHP();
    return std::nullopt;
}

// "RoomServerHandler.PVEEndGame": "AID", "Session" (the member's own), "RoomID", "Scene", "Result" (its "Win" and
// "BossDamage"), "BossID" (the boss room fought in, if any). The end of a co-operative room fight for the member, once
// per member of a room the reports hold in battle with it: the play counted, a won fight's drops given, the boss
// room's HP lowered by the member's damage (never more than the scene's boss HP); answers the end-of-stage reply,
// with "Abyss" (the account's abyss record after the fight) for an abyss scene. The fight's "BossDamage" also counts
// for the day's world boss or the guild's boss when the scene is theirs. A session that is not the account's live
// one is refused with "SessionError", a room the reports do not hold with "RoomError".
DevReply PVEEndGame(const DevReader& request, DevStore& store) {
    DevAccount* account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    if (account->session.empty() || request.Text("Session") != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    const auto result = request.CheckedObject("Result");
    if (!result) return result.Refusal();
    if (!Game::SceneStaticData::GetStaticData(request.Text("Scene")))
        return DevReply::Error("RoomError", "no such scene");
    if (auto refused = ClaimRoomEnd(request, store, account->id)) return *refused;
    auto reply = StageHandler::EndRoomFight(*account, request.Text("Scene"), result->Bool("Win"));
    if (!reply) return DevReply::Error("RoomError", "no such scene");
    std::int64_t damage = std::max<std::int64_t>(0, result->CheckedInt("BossDamage").ValueOr(0));
    if (const auto bossHp = BossHpOf(request.Text("Scene")); bossHp && damage > *bossHp) {
        eng::log::Warning("devserver: a boss damage of {} in scene {} is past the boss's HP {}; {} counts", damage,
                          eng::log::Outside(request.Text("Scene"), 40), *bossHp, *bossHp);
        damage = *bossHp;
    }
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

// The member's account when the request's session is its live one, its "Scene" is of the fight's kind and its
// "RoomID" a room the reports hold in battle with the member, not paid yet for it; otherwise the refusal to answer.
std::optional<DevReply> CheckFightEnd(const DevReader& request, DevStore& store, SceneKind isKind,
                                      DevAccount*& account) {
    account = store.Find(request.Text("AID"));
    if (!account) return NoAccountReply();
    if (account->session.empty() || request.Text("Session") != account->session)
        return DevReply::Error("SessionError", "the session is not valid");
    const std::string scene = request.Text("Scene");
    const auto row = scene.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(scene) : nullptr;
    if (!row || !((*row).*isKind)()) return DevReply::Error("RoomError", "not a scene of this fight");
    return ClaimRoomEnd(request, store, account->id);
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

// "RoomServerHandler.KingEndGame": "AID", "Session" (the member's own), "RoomID", "Scene" (a king fight's), "Result"
// (its "RealScore", the points the fight gave). The points are added to the account's world king score, one entry item
// "65" is spent, and the play counted (a fight with points drops like a won room fight). Answers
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

// "RoomServerHandler.PVP1V1EndGame": "AID", "Session", "RoomID", "Scene" (a one-against-one scene), "Result" ("IsWin",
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
    // The member check reads one account: checks of different members run side by side.
    table.AddRoomServer("RoomServerHandler.CheckMember", WithRoomKey(CheckMember), DevLock::Account);
    table.AddRoomServer("RoomServerHandler.AIAccounts", WithRoomKey(AIAccounts));
    table.AddRoomServer("RoomServerHandler.RoomReport", WithRoomKey(RoomReport));
    table.AddRoomServer("RoomServerHandler.PVEEndGame", WithRoomKey(PVEEndGame));
    table.AddRoomServer("RoomServerHandler.PVPEndGame", WithRoomKey(EndGame));
    table.AddRoomServer("RoomServerHandler.KingEndGame", WithRoomKey(KingEndGame));
    table.AddRoomServer("RoomServerHandler.PVP1V1EndGame", WithRoomKey(PVP1V1EndGame));
}

} // namespace devserver

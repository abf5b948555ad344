#include "devserver/PVEHandler.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/AccountHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/Log.h"
#include "guilds/data/PVEBossInfo.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxPveIdBytes = 32;
constexpr const char* kPVEError = "PVEError";

DevBossRoom* FindRoom(DevStore& store, const std::string& id) {
    auto& rooms = store.ChangeBossRooms();
    auto held = std::find_if(rooms.begin(), rooms.end(), [&](const DevBossRoom& room) { return room.id == id; });
    return held == rooms.end() ? nullptr : &*held;
}

bool IsLive(const DevBossRoom& room) {
    return room.nowHP > 0 && Game::TimeHelper::NowTime() <= room.endTime;
}

// The room as the client's room record reads it.
ordered_json RoomJson(const DevBossRoom& room) {
    Game::PVEBossInfo info;
    info._id = room.id;
    info.Scene = room.sceneId;
    info.Master = room.master;
    info.MasterName = room.masterName;
    info.NowHP = room.nowHP;
    info.JoinPeople = static_cast<int>(room.damages.size());
    info.CanJoin = room.canJoin;
    info.IsOpen = IsLive(room);
    info.StartTime = room.startTime;
    info.EndTime = room.endTime;
    for (const auto& [aid, damage] : room.damages)
        info.Damage += damage;
    return Game::JsonSerializer::SerializeToJson(info);
}

// The room named by the request's key, or null.
DevBossRoom* RequestedRoom(const DevReader& request, DevStore& store, const char* key) {
    const std::string id = request.Text(key);
    return id.empty() || id.size() > kMaxPveIdBytes ? nullptr : FindRoom(store, id);
}

// "PVEHandler.CreatePVERoom": "SceneID". Refuses an unknown scene and a second live room of the same master and
// scene; otherwise opens a room with a full boss and answers it.
DevReply CreatePVERoom(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto sceneId = request.CheckedText("SceneID", {1, kMaxPveIdBytes});
    if (!sceneId) return sceneId.Refusal();
    if (!Game::SceneStaticData::GetStaticData(*sceneId)) return DevReply::Error(kPVEError, "StaticData not found");
    const auto& rooms = store.BossRooms();
    const bool open = std::any_of(rooms.begin(), rooms.end(), [&](const DevBossRoom& room) {
        return room.master == account.id && room.sceneId == *sceneId && IsLive(room);
    });
    if (open) return DevReply::Error(kPVEError, "Room Already Create or Energy Not Enough");
    DevBossRoom room;
    room.id = "pve" + std::to_string(store.TakeBossRoomNumber());
    room.sceneId = *sceneId;
    room.master = account.id;
    room.masterName = account.name;
    room.nowHP = PVEHandler::BossRoomHP;
    room.startTime = Game::TimeHelper::NowTime();
    room.endTime = room.startTime.AddHours(PVEHandler::BossRoomHours);
    auto& changed = store.ChangeBossRooms();
    changed.push_back(std::move(room));
    return DevReply::Object(RoomJson(changed.back()));
}

// "PVEHandler.QueryPVERoomList": the live rooms, and the ids of the rooms the account has dealt damage in.
DevReply QueryPVERoomList(const DevReader&, DevAccount& account, DevStore& store) {
    ordered_json rooms = ordered_json::array();
    ordered_json fought = ordered_json::array();
    for (const DevBossRoom& room : store.BossRooms()) {
        if (IsLive(room)) rooms.push_back(RoomJson(room));
        if (room.damages.count(account.id)) fought.push_back(room.id);
    }
    return DevReply::Object({{"theInfoList", rooms}, {"theBattleRecords", fought}});
}

// "PVEHandler.QueryPVERoom": "_id". Answers the room ("Data error" for an unknown one).
DevReply QueryPVERoom(const DevReader& request, DevAccount&, DevStore& store) {
    const DevBossRoom* room = RequestedRoom(request, store, Game::PVEBossInfo::PVERoomIDKey);
    if (!room) return DevReply::Error(kPVEError, "Data error");
    return DevReply::Object(RoomJson(*room));
}

// "PVEHandler.SetRoomCanJoin": "_id". Only the room's master may open it to others; answers {}.
DevReply SetRoomCanJoin(const DevReader& request, DevAccount& account, DevStore& store) {
    DevBossRoom* room = RequestedRoom(request, store, Game::PVEBossInfo::PVERoomIDKey);
    if (!room || room->master != account.id) return DevReply::Error(kPVEError, "Data error");
    room->canJoin = true;
    return DevReply::Empty();
}

// "PVEHandler.QueryTopThreeScore": "RoomID". The highest damages of the room with the players' summaries.
DevReply QueryTopThreeScore(const DevReader& request, DevAccount&, DevStore& store) {
    const DevBossRoom* room = RequestedRoom(request, store, Game::PlayerPVEBossDamage::RoomIDKey);
    if (!room) return DevReply::Error(kPVEError, "Data error");
    std::vector<std::pair<std::string, std::int64_t>> rows(room->damages.begin(), room->damages.end());
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    ordered_json ranks = ordered_json::array();
    for (const auto& [aid, damage] : rows) {
        if (static_cast<int>(ranks.size()) >= PVEHandler::RankRows) break;
        const DevAccount* player = store.Find(aid);
        if (!player) continue;
        ranks.push_back({{"Player", AccountHandler::InfoOf(*player)}, {"Damage", damage}});
    }
    return DevReply::Object({{"Ranks", ranks}});
}

// "PVEHandler.GM_GaveBossDamage" (GM accounts): "Damage" (1 or more), "SceneID", "RoomID". Counts the damage for
// the account and lowers the boss HP (not below 0). Refuses a room of another scene ("Data error") and a dead boss
// ("Boss Already Dead"); answers {}.
DevReply GaveBossDamage(const DevReader& request, DevAccount& account, DevStore& store) {
    DevBossRoom* room = RequestedRoom(request, store, Game::PlayerPVEBossDamage::RoomIDKey);
    if (!room || room->sceneId != request.Text("SceneID")) return DevReply::Error(kPVEError, "Data error");
    if (room->nowHP <= 0) return DevReply::Error(kPVEError, "Boss Already Dead");
    const auto damage = request.CheckedInt("Damage", {1, 2'000'000'000});
    if (!damage) return damage.Refusal();
    const std::int64_t dealt = std::min<std::int64_t>(*damage, room->nowHP);
    room->nowHP -= dealt;
    room->damages[account.id] += dealt;
    return DevReply::Empty();
}

// "PVEHandler.QueryGuildPVEPlayerPoint": the account's point record; its score is the damage it dealt in every
// boss room the store keeps.
DevReply QueryGuildPVEPlayerPoint(const DevReader&, DevAccount& account, DevStore& store) {
    std::int64_t score = 0;
    for (const DevBossRoom& room : store.BossRooms()) {
        const auto dealt = room.damages.find(account.id);
        if (dealt != room.damages.end()) score += dealt->second;
    }
    return DevReply::Object({{"AID", account.id}, {"Score", score}, {"IsGotReward", false}, {"ActivityID", ""}});
}

} // namespace

bool PVEHandler::EndRoomFight(DevStore& store, const std::string& aid, const std::string& roomId,
                              const std::string& sceneId, std::int64_t damage) {
    if (roomId.empty() || roomId.size() > kMaxPveIdBytes) return false;
    DevBossRoom* room = FindRoom(store, roomId);
    if (!room || room->sceneId != sceneId || !IsLive(*room)) return false;
    // The room's limit of players, which the boss room rows show against their joins.
    const std::size_t joinMax = static_cast<std::size_t>(std::max(1, Game::PublicVariableStaticData::PVEJoinMax()));
    if (!room->damages.count(aid) && room->damages.size() >= joinMax) {
        eng::log::Info("devserver: boss room {} already has its {} players; the fight of {} is not counted", roomId,
                       joinMax, aid);
        return false;
    }
    const std::int64_t dealt = std::clamp<std::int64_t>(damage, 0, room->nowHP);
    room->nowHP -= dealt;
    room->damages[aid] += dealt;
    if (room->nowHP <= 0) room->endTime = Game::TimeHelper::NowTime();
    return true;
}

void PVEHandler::Register(DevRouteTable& table) {
    table.Add("PVEHandler.CreatePVERoom", WithAccount(&CreatePVERoom));
    table.Add("PVEHandler.QueryPVERoomList", WithAccount(&QueryPVERoomList));
    table.Add("PVEHandler.QueryPVERoom", WithAccount(&QueryPVERoom));
    table.Add("PVEHandler.SetRoomCanJoin", WithAccount(&SetRoomCanJoin));
    table.Add("PVEHandler.QueryTopThreeScore", WithAccount(&QueryTopThreeScore));
    table.Add("PVEHandler.GM_GaveBossDamage", WithAccount(GmOnly(&GaveBossDamage)));
    table.Add("PVEHandler.QueryGuildPVEPlayerPoint", WithAccount(&QueryGuildPVEPlayerPoint));
}

} // namespace devserver

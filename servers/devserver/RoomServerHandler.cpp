#include "devserver/RoomServerHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/AbyssHandler.h"
#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/StageHandler.h"
#include "engine/base/Log.h"
#include "net/socket/LogMask.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 64;
constexpr int kAILevel = 10;
constexpr const char* kAIRole = "1002";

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
// ("Members"), pairwise: the one demo AI account, numbered from it when more are asked for.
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
                           {"IsAI", true}});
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

// "RoomServerHandler.PVEEndGame": "AID", "Session" (the member's own), "Scene", "Result" (its "Win"). The end of a
// co-operative room fight for the member: the play counted, a won fight's drops given; answers the end-of-stage
// reply, with "Abyss" (the account's abyss record after the fight) for an abyss scene. A session that is not the
// account's live one is refused with "SessionError".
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
    if (auto abyss = AbyssHandler::EndRoomFight(*account, store, request.Text("Scene"), result->Bool("Win"), damage))
        (*reply)["Abyss"] = std::move(*abyss);
    return DevReply::Object(*reply);
}

// The end of a king or one-against-one fight is not kept yet; the request is refused as such.
DevReply EndGame(const DevReader& request, DevStore& store) {
    if (!store.Find(request.Text("AID"))) return NoAccountReply();
    return DevReply::Error("RoomError", "the end of a room fight is not kept yet");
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
}

} // namespace devserver

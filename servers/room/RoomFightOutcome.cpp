// The end of a fight: each member's end-of-fight request, its reply as the member's result, the "GOver"s and
// the close of the room.
#include "room/RoomServerImpl.h"

namespace room {

// Each linked member's end-of-fight request: its id, its own session, the scene, its account and roles, and
// what `fill` adds for the kind of fight.
void RoomShard::RequestEnds(Room& room, GameServerLink::Fight kind, std::int64_t now, const Fill& fill) {
    room.outcome.decided = true;
    room.outcome.replyDeadline = now + static_cast<std::int64_t>(settings.endReplySeconds) * 1000;
    RoomChanged(room);
    std::vector<std::pair<std::string, std::string>> requests;
    for (const Member& member : room.members) {
        if (!member.link) continue;
        room.outcome.awaiting.insert(member.aid);
        ordered_json body = EndBody(room, member);
        fill(member, body);
        requests.emplace_back(member.aid, body.dump());
    }
    for (auto& [aid, body] : requests) {
        if (!gameServer) {
            Ended(room, aid, {false, {}, "RoomError"}, now);
            continue;
        }
        SendEnd(room, kind, aid, body);
    }
}

void RoomShard::RequestLeaverEnd(Room& room, GameServerLink::Fight kind, const Member& member, const Fill& fill) {
    if (!gameServer) return;
    ordered_json body = EndBody(room, member);
    fill(member, body);
    SendEnd(room, kind, member.aid, body.dump());
}

// What every end-of-fight request of a member carries, with its own session.
ordered_json RoomShard::EndBody(const Room& room, const Member& member) const {
    ordered_json roles = ordered_json::array();
    if (const ordered_json* ids = RoomRelay::Field(member.record, "RoleIDs", keys); ids && ids->is_array())
        roles = *ids;
    return ordered_json{{"AID", member.aid},   {"Session", member.session},        {"RoomID", room.id},
                        {"Scene", room.scene}, {"Account", {{"_id", member.aid}}}, {"Roles", roles}};
}

void RoomShard::SendEnd(const Room& room, GameServerLink::Fight kind, const std::string& aid, const std::string& body) {
    gameServer->EndFight(kind, body, [this, roomId = room.id, aid](GameServerLink::EndAnswer answer) {
        std::lock_guard lock(answersMutex);
        endAnswers.push_back({roomId, aid, std::move(answer)});
    });
}

// The game server's reply for a member (or its time-out) becomes that member's result: "GameOver" with it
// (co-operative), the king result ("RealScore"), or the one-against-one result ("IsWin").
void RoomShard::Ended(Room& room, const std::string& aid, const GameServerLink::EndAnswer& answer, std::int64_t now) {
    if (!room.outcome.awaiting.erase(aid)) return;
    ordered_json reply;
    if (answer.ok) reply = ordered_json::parse(answer.result, nullptr, false);
    const std::string error = answer.ok ? std::string() : answer.error;
    const ordered_json result = room.rules->Result(room, aid, error, std::move(reply));
    if (const Member* member = room.Find(aid)) Send(member->link, result);
    if (room.outcome.awaiting.empty()) {
        room.outcome.overDeadline = now + static_cast<std::int64_t>(settings.overWaitSeconds) * 1000;
        RoomChanged(room);
    }
}

void RoomShard::Over(Room& room, const std::string& aid, std::int64_t now) {
    if (!room.outcome.decided) return;
    room.outcome.over.insert(aid);
    ClosedAfterOver(room, now);
}

// Once decided: closes the room when no reply is awaited and every member still in it sent "GOver".
bool RoomShard::ClosedAfterOver(Room& room, std::int64_t now) {
    if (!room.outcome.decided || !room.outcome.awaiting.empty()) return false;
    for (const Member& member : room.members)
        if (member.link && !room.outcome.over.contains(member.aid)) return false;
    CloseRoom(room, now);
    return true;
}

void RoomShard::CloseRoom(Room& room, std::int64_t now) {
    eng::log::Info("room: room {} closed after its fight", room.id);
    for (const Member& member : room.members)
        if (LinkState* state = LinkOf(member.link)) state->roomId.clear();
    Report(room, now, true);
    Forget(room.id);
}

// The waits of a decided fight: the game server's replies, then the members' "GOver".
std::int64_t RoomShard::OutcomeTimers(Room& room, std::int64_t now) {
    const std::int64_t never = std::numeric_limits<std::int64_t>::max();
    if (!room.outcome.awaiting.empty()) {
        if (now < room.outcome.replyDeadline) return room.outcome.replyDeadline;
        const std::vector<std::string> late(room.outcome.awaiting.begin(), room.outcome.awaiting.end());
        for (const std::string& aid : late)
            Ended(room, aid, {false, {}, "Timeout"}, now);
    }
    if (now < room.outcome.overDeadline) return room.outcome.overDeadline;
    CloseRoom(room, now);
    return never;
}

} // namespace room

// A link's frames taken apart into messages, the flood limit, and the table of the message kinds the server takes
// itself (kind -> handler); what no kind ends goes to the battle relay or is left, logged.
#include "room/RoomServerImpl.h"

namespace room {

using namespace std::string_view_literals;

void RoomShard::Receive(LinkState& state, std::string_view payload, std::int64_t now) {
    bool tooDeep = false;
    ordered_json message = eng::reflect::JsonDepth::Parse(payload, &tooDeep);
    if (tooDeep || message.is_discarded() || !message.is_object()) {
        state.link->MarkClosing(tooDeep                  ? "a frame nested too deep"
                                : message.is_discarded() ? "a frame that is no JSON"
                                                         : "a frame that is no object");
        return;
    }
    ordered_json batch;
    if (auto it = message.find("#sd"sv); it != message.end()) {
        batch = std::move(*it);
        message.erase("#sd"sv);
    }
    Handle(state, std::move(message), now);
    if (!batch.is_array()) return;
    for (auto& element : batch) {
        if (state.link->Closing()) return;
        if (!element.is_object()) continue;
        element.erase("#sd"sv);
        Handle(state, std::move(element), now);
    }
}

void RoomShard::Handle(LinkState& state, ordered_json message, std::int64_t now) {
    if (state.link->Closing()) return;
    switch (state.link->Count(now, settings.floodMessagesPerSecond, settings.floodStrikes)) {
    case RoomLink::Rate::Pass:
        break;
    case RoomLink::Rate::Throttle:
        return;
    case RoomLink::Rate::Close:
        state.link->MarkClosing("more than " + std::to_string(settings.floodMessagesPerSecond) +
                                " messages a second (a flood)");
        return;
    }
    Take(state, std::move(message), now);
}

void RoomShard::Take(std::uint64_t serial, ordered_json message, std::int64_t now) {
    if (LinkState* state = LinkOf(serial)) Take(*state, std::move(message), now);
}

void RoomShard::Take(LinkState& state, ordered_json message, std::int64_t now) {
    if (state.link->Closing()) return;
    // A message that makes a handler fail closes its sender's link only, logged; the loop goes on.
    try {
        Dispatch(state, message, now);
    } catch (const std::exception& e) {
        eng::log::Error("room: a message of {} failed: {}", eng::log::Outside(state.netId, 80), e.what());
        state.link->MarkClosing(std::string("a message the server could not take: ") + e.what());
    }
}

// The kinds the server takes itself, in the order they are tried (a message may carry several). What no kind
// ends: a link in its member check queues it, a battle relays it (RoomRelay decides what passes), and anything
// else is left, logged.
const std::vector<RoomShard::MessageKind>& RoomShard::Kinds() {
    static const std::vector<MessageKind> kinds{
        {"HB", kAnyStage, &RoomShard::HeartBeat},
        {"Ping", kAnyStage, &RoomShard::Ping},
        {"Close", kAnyStage, &RoomShard::Closed},
        {"CreateR", kUnchecked, &RoomShard::Check},
        {"CreatePVER", kUnchecked, &RoomShard::Check},
        {"JoinR", kUnchecked, &RoomShard::Check},
        {"CreateR", kOutside | kInLobby | kInBattle | kAdrift, &RoomShard::EnterRoom},
        {"CreatePVER", kOutside | kInLobby | kInBattle | kAdrift, &RoomShard::EnterRoom},
        {"JoinR", kOutside | kInLobby | kInBattle | kAdrift, &RoomShard::EnterRoom},
        {"RRemove", kInLobby | kInBattle, &RoomShard::Removed},
        {"LLoaded", kInBattle, &RoomShard::Loaded},
        {"GReady", kInBattle, &RoomShard::Loaded},
        {"GOver", kInBattle, &RoomShard::GameOverSeen},
        {"Roles", kInLobby, &RoomShard::Roles},
        {"IsReady", kInLobby, &RoomShard::IsReady},
        {"AutoMatch", kInLobby, &RoomShard::AutoMatch},
        {"GetAI", kInLobby, &RoomShard::GetAI},
        {"StartR", kInLobby, &RoomShard::StartAsked},
        {"CanStartR", kInLobby, &RoomShard::StartAnswered},
    };
    return kinds;
}

bool RoomShard::IsKindKey(std::string_view key) {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> distinct;
        for (const MessageKind& kind : Kinds())
            if (std::find(distinct.begin(), distinct.end(), kind.key) == distinct.end())
                distinct.emplace_back(kind.key);
        return distinct;
    }();
    // By length first: a command's members are one or two letters long.
    return std::any_of(names.begin(), names.end(),
                       [key](std::string_view name) { return name.size() == key.size() && name == key; });
}

RoomShard::Stage RoomShard::StageOf(const LinkState& state, Room*& room) {
    if (!state.final) return state.checking ? kChecking : kUnchecked;
    if (state.roomId.empty()) return kOutside;
    const auto found = rooms.find(state.roomId);
    if (found == rooms.end()) return kAdrift;
    if (found->second.phase == Room::Phase::Battle) {
        room = &found->second;
        return kInBattle;
    }
    if (!found->second.Find(state.netId)) return kAdrift;
    room = &found->second;
    return kInLobby;
}

void RoomShard::Dispatch(LinkState& state, ordered_json& message, std::int64_t now) {
    if (state.movingTo >= 0) {
        // The link moves to its room's shard at the end of the step: its messages go along, in order.
        if (state.queued.size() >= settings.pendingMessages)
            state.link->MarkClosing("too many messages while it moved to its room");
        else
            state.queued.push_back(std::move(message));
        return;
    }
    Incoming in{state, message, now};
    const Stage stage = StageOf(state, in.room);
    bool taken = false;
    // Most messages (a battle's commands) carry none of the kinds' keys: one look at each of their members
    // tells, and the table is walked only for a message that does.
    const bool named =
        message.is_object() && std::ranges::any_of(message.get_ref<const ordered_json::object_t&>(),
                                                   [](const auto& member) { return IsKindKey(member.first); });
    if (named)
        for (const MessageKind& kind : Kinds()) {
            if (!(kind.stages & stage) || !message.contains(kind.key)) continue;
            taken = true;
            in.key = kind.key;
            if ((this->*kind.handle)(in) == Next::Done) return;
        }
    if (stage == kChecking) {
        if (state.queued.size() >= settings.pendingMessages)
            state.link->MarkClosing("too many messages before its member check ended");
        else
            state.queued.push_back(std::move(message));
    } else if (stage == kInBattle) {
        Relay(*in.room, state.netId, std::move(message), now);
    } else if (!taken) {
        eng::log::Debug("room: left a message of {}: no kind it may send now", eng::log::Outside(state.netId, 80));
    }
}

// The link's heartbeat; a component command that carries one goes on.
RoomShard::Next RoomShard::HeartBeat(Incoming& in) {
    return in.message.contains("CI"sv) && in.message.contains("ID"sv) ? Next::More : Next::Done;
}

RoomShard::Next RoomShard::Ping(Incoming& in) {
    in.state.link->Send(ordered_json{{"Ping", in.message["Ping"]}}.dump());
    return Next::Done;
}

RoomShard::Next RoomShard::Closed(Incoming& in) {
    in.state.link->MarkClosing("the member closed");
    return Next::Done;
}

// A create or join before the account is confirmed starts the member check; nothing else is taken before it.
RoomShard::Next RoomShard::Check(Incoming& in) {
    BeginCheck(in.state, std::move(in.message), in.now);
    return Next::Done;
}

// A confirmed link's create or join; one already in a room is left.
RoomShard::Next RoomShard::EnterRoom(Incoming& in) {
    if (in.state.roomId.empty()) Enter(in.state, in.message, in.now);
    return Next::Done;
}

RoomShard::Next RoomShard::Removed(Incoming& in) {
    const std::string roomId = in.state.roomId;
    in.state.roomId.clear();
    Leave(roomId, in.state.netId);
    return Next::Done;
}

// The member loaded the level: the room's fight takes it when it is the key its start waits for.
RoomShard::Next RoomShard::Loaded(Incoming& in) {
    if (in.room->rules->StartKey() != in.key) return Next::More;
    in.room->rules->Arrived(*in.room, in.state.netId, in.now);
    return Next::Done;
}

RoomShard::Next RoomShard::GameOverSeen(Incoming& in) {
    Over(*in.room, in.state.netId, in.now);
    return Next::Done;
}

} // namespace room

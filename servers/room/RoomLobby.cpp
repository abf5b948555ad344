// The lobby: the member checks, create, join and leave, the lobby's own kinds (roles, ready, auto-match, AI
// members, the start and its answers), and the reports of every room to the game server.
#include "room/RoomServerImpl.h"

namespace room {

// Create and join refused before or after the member check: a join hears "JoinErr"; then the link closes.
void RoomShard::Refuse(LinkState& state, const ordered_json& request, const std::string& why) {
    eng::log::Info("room: refused the {} of {}: {}", IsJoin(request) ? "join" : "create",
                   eng::log::Outside(state.netId, 80), why);
    if (IsJoin(request)) state.link->Send(ordered_json{{"JoinErr", why}}.dump());
    // Marked after the send, because RoomLink::Send queues nothing on a link that is already
    // closing.
    state.link->MarkClosing("refused: " + why);
}

// Validates a create or join locally, then asks the game server about the account without waiting.
// The request is parked in the link's state until the answer comes back through Checked. The tests
// run in order, so a request with several faults hears the first one only.
void RoomShard::BeginCheck(LinkState& state, ordered_json request, std::int64_t now) {
    const auto vky = request.find("VKY");
    if (vky == request.end() || !vky->is_string() || vky->get_ref<const std::string&>() != settings.version)
        return Refuse(state, request, "the room-server version does not match");
    const std::string aid = TextOf(request, "AID");
    const auto data = request.find("Data");
    std::string session;
    if (data != request.end() && data->is_object())
        if (const ordered_json* held = RoomRelay::Field(*data, "Session", keys); held && held->is_string())
            session = held->get<std::string>();
    if (aid.empty() || aid.size() > kMaxIdBytes || aid.find('#') != std::string::npos)
        return Refuse(state, request, "no account id");
    if (data == request.end() || !data->is_object()) return Refuse(state, request, "no member record");
    if (session.empty() || session.size() > 256) return Refuse(state, request, "no session");
    if (!gameServer) {
        eng::log::Error("room: no game server to check members with");
        state.link->MarkClosing("no game server to check the member with");
        return;
    }
    state.checking = true;
    // Seconds become milliseconds of the room clock: a setting of 10 puts the deadline at now +
    // 10000.
    state.checkDeadline = now + static_cast<std::int64_t>(settings.memberCheckSeconds) * 1000;
    LinkChanged(state.link->Serial());
    state.session = session;
    state.request = std::move(request);
    // The callback keeps the serial instead of the state, since the link may be gone when the
    // answer comes. It only queues the answer under the mutex, and no room or link is touched from
    // there.
    const std::uint64_t serial = state.link->Serial();
    gameServer->CheckMember(aid, session, [this, serial](GameServerLink::CheckAnswer answer) {
        std::lock_guard lock(answersMutex);
        checkAnswers.push_back({serial, std::move(answer)});
    });
}

// Takes up the request that BeginCheck parked, once the game server has answered. An answer for a
// link that is gone, or that no longer waits for one, is dropped.
void RoomShard::Checked(std::uint64_t serial, GameServerLink::CheckAnswer answer, std::int64_t now) {
    LinkState* state = LinkOf(serial);
    if (!state || !state->checking) return;
    state->checking = false;
    ordered_json request = std::move(state->request);
    // An unreachable game server says nothing about the session, so the link closes with that
    // reason instead of being refused as an invalid member.
    if (answer.outcome == GameServerLink::Check::Unreachable) {
        eng::log::Warning("room: the member check of {} failed: {}", eng::log::Outside(TextOf(request, "AID"), 80),
                          eng::log::Outside(answer.detail, 200));
        state->link->MarkClosing("the game server could not check the member: " + answer.detail);
        return;
    }
    if (answer.outcome == GameServerLink::Check::Refused) return Refuse(*state, request, "the session is not valid");
    const std::string aid = TextOf(request, "AID");
    // A second link of an account replaces the first: a phone that changed network comes back. The first link's
    // shard closes it; one on its way to another shard is closed where it arrives.
    std::optional<AccountLink> previous;
    {
        // Reading the old holder and writing the new one happen under one lock, so when two shards
        // confirm the same account together, the later one sees the earlier and replaces it. A
        // serial of 0 means the entry was just created by the lookup.
        std::lock_guard lock(server.directoryMutex);
        AccountLink& held = server.accounts[aid];
        if (held.serial != 0 && held.serial != serial) previous = held;
        held = {serial, index};
    }
    // The old link is dealt with after the directory lock is released. Only its own shard may
    // touch it, so for another shard the replacement is posted as a message.
    if (previous && previous->shard == index) {
        Replace(previous->serial, aid);
    } else if (previous) {
        Handover replaced;
        replaced.kind = Handover::Kind::Replaced;
        replaced.serial = previous->serial;
        replaced.aid = aid;
        server.shards[static_cast<std::size_t>(previous->shard)]->Post(std::move(replaced));
    }
    state->final = true;
    Entered(*state);
    state->link->SetFrameLimit(RoomLink::MaxFrameBytes);
    state->roles = std::move(answer.roles);
    state->hpItems = answer.hpItems;
    // Set before Enter, because MemberOf takes the member's id from netId. The roles and HP items
    // above are copied into the member the same way.
    state->netId = aid;
    state->link->Send(ordered_json{{"NetID", aid}}.dump());
    Enter(*state, request, now);
    // Messages that arrived during the check are replayed in order after the link has entered. The
    // list is moved out first and the link looked up again each time, since handling one message
    // may remove it.
    std::vector<ordered_json> queued = std::move(state->queued);
    state->queued.clear();
    for (auto& message : queued)
        if (LinkOf(serial)) Take(serial, std::move(message), now);
}

// The member record as the others see it: the server's own flags, and never a session.
ordered_json RoomShard::MemberRecord(const ordered_json& data, const std::string& aid, bool master) const {
    // Identity and flags are written over whatever the client sent, so a record claiming IsMaster
    // true from a joining member still reaches the others as false. Data that is not an object
    // starts as an empty record.
    ordered_json record = data.is_object() ? data : ordered_json::object();
    EraseField(record, "Session", keys);
    RoomRelay::SetField(record, "AID", aid, keys);
    RoomRelay::SetField(record, "IsMaster", master, keys);
    RoomRelay::SetField(record, "IsReady", false, keys);
    RoomRelay::SetField(record, "IsAI", false, keys);
    return record;
}

// Builds the room description sent in answer to a create or join. FightValue and CanAI are the
// same for every room; the rest comes from the room itself.
ordered_json RoomShard::RoomJson(const Room& room) {
    return {{"ID", room.id},   {"SceneID", room.scene},       {"BossID", room.bossId},
            {"FightValue", 0}, {"AutoMatch", room.autoMatch}, {"CanAI", true}};
}

// Joins the named room when the request has JoinR, and creates one otherwise. A CreatePVER request
// carries the boss id as its value and the scene under "Scene"; a CreateR request carries the
// scene as its value.
void RoomShard::Enter(LinkState& state, const ordered_json& request, std::int64_t now) {
    const auto data = request.find("Data");
    const ordered_json memberData = data != request.end() ? *data : ordered_json::object();
    if (request.contains("JoinR")) return Join(state, TextOf(request, "JoinR"), memberData, now);
    const bool boss = request.contains("CreatePVER");
    const std::string scene = boss ? TextOf(request, "Scene") : TextOf(request, "CreateR");
    // An overlong scene name is not looked up at all and ends in the same refusal as an unknown
    // one.
    const auto row = scene.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(scene) : nullptr;
    if (!row) return Refuse(state, request, "no such scene");
    Room room;
    // The counter belongs to the server and not to the shard, so ids are unique across shards:
    // after r41 comes r42, whichever shard makes it.
    room.id = "r" + std::to_string(++server.nextRoom);
    room.scene = scene;
    room.boss = boss;
    room.bossId = boss ? TextOf(request, "CreatePVER") : std::string();
    // At least one place, so that the creator fits even if the scene's row gives zero or less.
    room.size = std::max(1, row->PlayerCount());
    if (auto flag = request.find("AutoMatch"); flag != request.end()) room.autoMatch = FlagOf(*flag);
    room.random.seed(seeds());
    // The rules and the HP state each get a seed drawn from the room's generator. The order of the
    // draws matters: swapping them would give both a different seed for the same room seed.
    const std::uint64_t rulesSeed = room.random();
    room.hp.Seed(room.random());
    room.rules = FightRules::For(*row, *this, rulesSeed);
    room.worldBoss = row->IsWorldBoss();
    Member member = MemberOf(state, memberData, true);
    room.master = member.aid;
    room.members.push_back(std::move(member));
    // Copied before the room is moved into the map, since room.id must not be read after the move.
    const std::string id = room.id;
    auto& placed = rooms.emplace(id, std::move(room)).first->second;
    {
        // The room enters the shared directory once it is in this shard's map, so a link sent here
        // by another shard finds it.
        std::lock_guard lock(server.directoryMutex);
        server.roomShards[id] = index;
    }
    RoomChanged(placed);
    roomCount = rooms.size();
    state.roomId = id;
    state.link->Send(ordered_json{{boss ? "CreatePVER" : "CreateR", RoomJson(placed)}}.dump());
    state.link->Send(ordered_json{{"Data", placed.members.front().record}}.dump());
    eng::log::Info("room: {} made room {} (scene {}, {} members)", eng::log::Outside(state.netId, 80), id,
                   eng::log::Outside(scene, 40), placed.size);
    Report(placed, now);
}

// The room's member of a confirmed link: its record as the others see it, its session and what the member check
// said of its roles and HP items.
Member RoomShard::MemberOf(const LinkState& state, const ordered_json& data, bool master) const {
    Member member;
    member.aid = state.netId;
    // A non-zero link marks a human member. AI members are added without one, and leaving,
    // starting and reporting tell the two apart by it.
    member.link = state.link->Serial();
    member.record = MemberRecord(data, member.aid, master);
    member.session = state.session;
    member.roles = state.roles;
    member.hpItems = state.hpItems;
    return member;
}

// Adds a confirmed link to a room in its lobby phase, moving the link first if the room lives on
// another shard. Room state changes only after the checks, except that an older link of the same
// account is taken out before the places are counted.
void RoomShard::Join(LinkState& state, const std::string& roomId, const ordered_json& data, std::int64_t now) {
    auto found = rooms.find(roomId);
    // Rebuilt with JoinR so that a refusal is answered as a join.
    const ordered_json request{{"JoinR", roomId}};
    if (found == rooms.end()) {
        // A room of another shard: the link moves there and joins it there.
        if (const int shard = server.ShardOfRoom(roomId); shard >= 0 && shard != index)
            return MoveTo(state, shard, roomId, data);
        return Refuse(state, request, "no such room");
    }
    if (found->second.phase != Room::Phase::Lobby) return Refuse(state, request, "the room has started");
    // An older link of the account still in the room leaves it first: a room holds an account once. Its replace
    // may still be on its way here from the shard of a link confirmed between the two.
    if (const Member* held = found->second.Find(state.netId); held && held->link != state.link->Serial()) {
        if (auto older = links.find(held->link); older != links.end()) {
            // Marked before Leave runs, so the RRemove which Leave would send to this link is not
            // queued.
            older->second.link->MarkClosing("replaced by a new link of the account");
            older->second.roomId.clear();
            older->second.final = false;
        }
        Leave(roomId, state.netId);
        // Leave forgets the room when the old link was its last human, so the iterator from before
        // may be dead and the room is looked up again.
        found = rooms.find(roomId);
        if (found == rooms.end()) return Refuse(state, request, "no such room");
    }
    Room& room = found->second;
    // Counted after the older link has left: an account coming back to a full room of four finds
    // three members and gets its place again.
    if (static_cast<int>(room.members.size()) >= room.size) return Refuse(state, request, "the room is full");
    Member member = MemberOf(state, data, false);
    state.roomId = room.id;
    // The newcomer hears the room first, then the records of those present, then its own.
    state.link->Send(ordered_json{{"JoinR", RoomJson(room)}}.dump());
    for (const Member& other : room.members)
        state.link->Send(ordered_json{{"Data", other.record}}.dump());
    state.link->Send(ordered_json{{"Data", member.record}}.dump());
    // Sent before the newcomer is added to the members, so the others hear the new record and the
    // newcomer does not get it twice.
    SendRoom(room, ordered_json{{"Data", member.record}});
    room.members.push_back(std::move(member));
    Report(room, now);
}

// The room is gone: no longer this shard's, nor anyone's to join.
void RoomShard::Forget(std::string roomId) {
    {
        // The id is a copy because callers pass room.id, which the erase below destroys. Any
        // reference to the room is dead once this method returns.
        std::lock_guard lock(server.directoryMutex);
        server.roomShards.erase(roomId);
    }
    rooms.erase(roomId);
    roomCount = rooms.size();
}

// The member leaves the room (its own request, its link closed or replaced, or a "false" to the start).
void RoomShard::Leave(const std::string& roomId, const std::string& aid) {
    auto found = rooms.find(roomId);
    if (found == rooms.end()) return;
    Room& room = found->second;
    Member* member = room.Find(aid);
    if (!member) return;
    // Taken before anything changes: StartBattle further down may switch the phase, and a member
    // who left before the battle must not go through the battle steps at the end.
    const bool battle = room.phase == Room::Phase::Battle;
    const std::uint64_t link = member->link;
    // The rules are told while the member and its objects are still in the room, and only while
    // the outcome is open.
    if (battle && !room.outcome.decided && member->link) room.rules->Leaving(room, *member);
    // AI members leave together with the human who brought them. Their ids are collected before
    // the erase, which also ends the life of the member pointer.
    std::vector<std::string> leaving{aid};
    for (const Member& other : room.members)
        if (other.aiOwner == aid) leaving.push_back(other.aid);
    std::erase_if(room.members,
                  [&](const Member& m) { return std::find(leaving.begin(), leaving.end(), m.aid) != leaving.end(); });
    // The leaver is no longer among the members, so the broadcast below misses it and it gets its
    // own RRemove. In battle it is sent nothing, while the others hear DisNetID.
    if (LinkState* state = LinkOf(link)) {
        if (!battle) state->link->Send(ordered_json{{"RRemove", aid}}.dump());
        state->roomId.clear();
    }
    for (const std::string& gone : leaving)
        SendRoom(room, battle ? ordered_json{{"DisNetID", gone}} : ordered_json{{"RRemove", gone}});
    if (battle)
        for (auto it = room.objects.begin(); it != room.objects.end();) {
            // Objects of the leaver go along with their HP entries. Its monsters stay, as they
            // belong to the fight and are handed to the next master below.
            if (it->second.owner == aid && !it->second.monster) {
                room.hp.Remove(it->first);
                it = room.objects.erase(it);
            } else {
                ++it;
            }
        }
    const std::int64_t now = clock();
    // A room without humans ends. The report needs the room's data, so it goes out before Forget,
    // and nothing may use the room after that.
    if (room.Humans() == 0) {
        Report(room, now, true);
        Forget(roomId);
        return;
    }
    if (room.master == aid) {
        // The first member with a link becomes master, which is the one longest in the room, as
        // members are appended on joining. The result is used unchecked because a human is known
        // to remain.
        const auto next =
            std::find_if(room.members.begin(), room.members.end(), [](const Member& m) { return m.link; });
        room.master = next->aid;
        RoomRelay::SetField(next->record, "IsMaster", true, keys);
        for (auto& [id, object] : room.objects)
            if (object.owner == aid) object.owner = room.master; // the monsters pass to the new master
        SendRoom(room, ordered_json{{"Master", room.master}});
        // Before the battle the clients also get the new master's record, whose IsMaster flag has
        // just changed.
        if (!battle) SendRoom(room, ordered_json{{"Data", next->record}});
    }
    // The leaver may have been the last one who had not answered, so the start is tested again
    // here.
    if (room.phase == Room::Phase::Starting && AllAnswered(room)) StartBattle(room, now);
    if (battle) {
        room.outcome.awaiting.erase(aid);
        // When the rules return true, the room is not touched again, not even for the report.
        if (room.rules->Left(room, aid, now)) return;
    }
    Report(room, now);
}

RoomShard::Next RoomShard::Roles(Incoming& in) {
    const ordered_json& roles = in.message["Roles"];
    // A list that is no array or has more than 16 entries is dropped whole, before the record
    // changes.
    if (!roles.is_array() || roles.size() > 16) return Next::Done;
    // Relies on the sender being a member of the room, as the result of Find is used unchecked.
    Member& member = *in.room->Find(in.state.netId);
    ordered_json ids = ordered_json::array();
    // Ids are unified to strings, so a role sent as the number 101 is stored and passed on as
    // "101".
    for (const auto& role : roles)
        ids.push_back(role.is_string() ? role.get<std::string>() : role.dump());
    // Kept in the record as well as broadcast, because a later joiner learns the roles from the
    // records alone.
    RoomRelay::SetField(member.record, "RoleIDs", ids, keys);
    SendRoom(*in.room, ordered_json{{"Roles", ids}, {"ID", member.aid}}, member.aid);
    return Next::More;
}

// Being ready goes one way: the flag is set to true whatever value the message carries. The whole
// record is sent to the room, the sender included.
RoomShard::Next RoomShard::IsReady(Incoming& in) {
    Member& member = *in.room->Find(in.state.netId);
    RoomRelay::SetField(member.record, "IsReady", true, keys);
    SendRoom(*in.room, ordered_json{{"Data", member.record}});
    return Next::More;
}

// The master's choice of matching others into the room.
RoomShard::Next RoomShard::AutoMatch(Incoming& in) {
    Room& room = *in.room;
    if (room.master != in.state.netId) return Next::More;
    room.autoMatch = FlagOf(in.message["AutoMatch"]);
    SendRoom(room, ordered_json{{"AutoMatch", room.autoMatch}}, in.state.netId);
    Report(room, in.now);
    return Next::More;
}

// AI members for the room's free places, asked of the game server.
RoomShard::Next RoomShard::GetAI(Incoming& in) {
    Room& room = *in.room;
    if (room.phase != Room::Phase::Lobby) return Next::More;
    // A room of four with one member asks for three accounts. Places may fill before the answer
    // comes, so AIArrived counts again.
    const int free = room.size - static_cast<int>(room.members.size());
    if (free > 0 && gameServer) {
        const std::uint64_t serial = in.state.link->Serial();
        const std::string roomId = room.id;
        // As with the member check, the callback only queues the answer, with the serial and room
        // id by which AIArrived finds the asker again.
        gameServer->AIAccounts(free, [this, serial, roomId](std::vector<GameServerLink::AIAccount> ais) {
            std::lock_guard lock(answersMutex);
            aiAnswers.push_back({serial, roomId, std::move(ais)});
        });
    } else {
        // With no free place or no game server the asker still gets an answer, an empty list.
        in.state.link->Send(ordered_json{{"AIData", {{"Datas", ordered_json::array()}}}}.dump());
    }
    return Next::More;
}

// The master starts the room with a level design: the others are asked, a room of one starts at once.
RoomShard::Next RoomShard::StartAsked(Incoming& in) {
    Room& room = *in.room;
    const std::string& aid = in.state.netId;
    if (room.master != aid || room.phase != Room::Phase::Lobby) return Next::More;
    const ordered_json& start = in.message["StartR"];
    // A value that is not a string becomes an empty name, which DesignOf then judges like any
    // other.
    room.levelDesign = start.is_string() ? start.get<std::string>() : std::string();
    std::string why;
    room.design = DesignOf(room, why);
    if (!room.design) {
        // This ends the room, so the reference is dead afterwards and the handler returns at once.
        EndUnstartable(room, why, in.now);
        return Next::Done;
    }
    room.pveRoomId = TextOf(in.message, "PVERID");
    // Every flag is set anew: the master has answered by asking, AI members cannot be asked, and
    // the remaining humans start as unanswered.
    for (Member& other : room.members)
        other.answered = other.aid == aid || !other.link;
    if (room.Humans() == 1) {
        StartBattle(room, in.now);
        return Next::Done;
    }
    room.phase = Room::Phase::Starting;
    room.startDeadline = in.now + static_cast<std::int64_t>(settings.startAnswerSeconds) * 1000;
    RoomChanged(room);
    SendRoom(room, ordered_json{{"AskStartR", 1}}, aid);
    return Next::Done;
}

// A member's answer to the start: false leaves the room; the room starts once every member answered.
RoomShard::Next RoomShard::StartAnswered(Incoming& in) {
    Room& room = *in.room;
    const std::string& aid = in.state.netId;
    // An answer counts only while the start is being asked, and the master's own is ignored since
    // it was marked as answered in StartAsked.
    if (room.phase != Room::Phase::Starting || room.master == aid) return Next::Done;
    if (!FlagOf(in.message["CanStartR"])) {
        in.state.roomId.clear();
        Leave(room.id, aid);
        return Next::Done;
    }
    room.Find(aid)->answered = true;
    if (AllAnswered(room)) StartBattle(room, in.now);
    return Next::Done;
}

// AI members always count as answered. Join and AIArrived add no one outside the lobby phase, so
// during a start the members waited for can only become fewer.
bool RoomShard::AllAnswered(const Room& room) {
    return std::all_of(room.members.begin(), room.members.end(), [](const Member& m) { return m.answered; });
}

// The level design the master starts the room with, when it is one of the room's scene and can be read; none,
// with the reason, otherwise. Every member loads it: its born spots bound the monsters, its final wave decides
// the win.
std::shared_ptr<const RoomFightEnd> RoomShard::DesignOf(const Room& room, std::string& why) {
    // The allowed names are the scene's random designs together with its single fixed one, if it
    // has one.
    const auto row = Game::SceneStaticData::GetStaticData(room.scene);
    std::vector<std::string> named = row ? row->GetRandomLevelDesigns() : std::vector<std::string>();
    if (row && !row->LevelDesign.empty()) named.push_back(row->LevelDesign);
    if (!named.empty() && std::find(named.begin(), named.end(), room.levelDesign) == named.end()) {
        why = "the level design " + eng::log::Outside(room.levelDesign, 80) + " is not one of scene " + room.scene;
        return nullptr;
    }
    // Every shard reads the same designs: the first to need one reads it for all.
    std::lock_guard lock(server.designsMutex);
    // The lock is held while the file is read, so other shards wait instead of reading it a second
    // time. A failed read is stored as null: later rooms get the reason below without another
    // attempt.
    auto held = server.designs.find(room.levelDesign);
    if (held == server.designs.end()) {
        auto read = RoomFightEnd::Read(resources, room.levelDesign);
        held = server.designs
                   .emplace(room.levelDesign, read ? std::make_shared<const RoomFightEnd>(std::move(*read)) : nullptr)
                   .first;
    }
    if (!held->second) why = "the level design " + eng::log::Outside(room.levelDesign, 80) + " cannot be read";
    return held->second;
}

// A room whose start is refused ends at once: every member hears why (as a refused join, which a client shows)
// and the room is gone.
void RoomShard::EndUnstartable(Room& room, const std::string& why, std::int64_t now) {
    eng::log::Error("room: room {} cannot start: {}; the room ends", room.id, why);
    const ordered_json refusal{{"JoinErr", "the room cannot start: " + why}};
    // AI members have no link of their own, so only humans are told. Their roomId is cleared
    // because the room is about to disappear.
    for (const Member& member : room.members)
        if (LinkState* state = LinkOf(member.link)) {
            state->link->Send(refusal.dump());
            state->roomId.clear();
        }
    // Reported as removed while the room still exists; Forget destroys it, and the caller's
    // reference with it.
    Report(room, now, true);
    Forget(room.id);
}

void RoomShard::StartBattle(Room& room, std::int64_t now) {
    // Several paths lead here, such as the last answer and a leaving member, so a room already in
    // battle is left alone and StartR is not sent twice.
    if (room.phase == Room::Phase::Battle) return;
    // Set before the report, which names the phase to the game server.
    room.phase = Room::Phase::Battle;
    SendRoom(room, ordered_json{{"StartR", room.levelDesign}, {"PVERID", room.pveRoomId}});
    eng::log::Info("room: room {} started with {} members", room.id, room.members.size());
    Report(room, now);
}

// Puts the accounts the game server returned into the room, if the asker is still in that same
// room. Bad entries are skipped one by one, and the asker gets the list of those really added,
// even when it is empty.
void RoomShard::AIArrived(AIResult& result, std::int64_t now) {
    LinkState* state = LinkOf(result.link);
    auto found = rooms.find(result.roomId);
    if (!state || found == rooms.end() || state->roomId != result.roomId) return;
    Room& room = found->second;
    ordered_json datas = ordered_json::array();
    std::vector<std::string> added;
    for (auto& ai : result.accounts) {
        // Tested for each account, as the room may have started or filled since the request and
        // each one added takes a place.
        if (room.phase != Room::Phase::Lobby || static_cast<int>(room.members.size()) >= room.size) break;
        // Parsing without exceptions gives a discarded value on bad text, which is not an object
        // and so skips this account only.
        auto account = ordered_json::parse(ai.account, nullptr, false);
        auto record = ordered_json::parse(ai.member, nullptr, false);
        if (!account.is_object() || !record.is_object()) continue;
        const ordered_json* id = RoomRelay::Field(record, "AID", keys);
        // An id already in the room is skipped, which also covers the same account coming twice in
        // one answer.
        if (!id || !id->is_string() || room.Find(id->get<std::string>())) continue;
        Member member;
        member.aid = id->get<std::string>();
        // Ties the AI member to the asker, so that Leave removes both together.
        member.aiOwner = state->netId;
        member.answered = true;
        EraseField(record, "Session", keys);
        RoomRelay::SetField(record, "IsAI", true, keys);
        RoomRelay::SetField(record, "IsMaster", false, keys);
        member.record = std::move(record);
        member.aiAccount = account;
        member.roles = ai.roles;
        datas.push_back(std::move(account));
        added.push_back(member.aid);
        room.members.push_back(std::move(member));
    }
    state->link->Send(ordered_json{{"AIData", {{"Datas", datas}}}}.dump());
    // The records go out after the asker has its AIData, and each member is looked up by id in the
    // finished list.
    for (const std::string& aid : added)
        if (const Member* member = room.Find(aid)) SendRoom(room, ordered_json{{"Data", member->record}});
    Report(room, now);
}

// Sends the room's present state to the game server; removed tells it that the room is ending.
void RoomShard::Report(Room& room, std::int64_t now, bool removed) {
    // Due again after half the expiry: 60 seconds times 500 gives 30000 milliseconds, so a repeat
    // can arrive before the last report runs out. The time is set even when there is no game
    // server to report to.
    room.nextReport = now + static_cast<std::int64_t>(settings.reportExpirySeconds) * 500;
    if (!gameServer) return;
    ordered_json members = ordered_json::array();
    for (const Member& member : room.members)
        members.push_back({{"AID", member.aid}, {"IsAI", member.link == 0}});
    const char* phase = room.phase == Room::Phase::Battle     ? "Battle"
                        : room.phase == Room::Phase::Starting ? "Starting"
                                                              : "Lobby";
    ordered_json report{{"Room",
                         {{"ID", room.id},
                          {"SceneID", room.scene},
                          {"Size", room.size},
                          {"Phase", phase},
                          {"Master", room.master},
                          {"Members", members}}},
                        {"Removed", removed},
                        {"ExpirySeconds", settings.reportExpirySeconds}};
    gameServer->ReportRoom(report.dump());
}

} // namespace room

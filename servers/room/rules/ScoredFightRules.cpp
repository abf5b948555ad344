#include "room/rules/ScoredFightRules.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "net/json/JsonSerializer.h"
#include "room/RoomModel.h"
#include "room/RoomRelay.h"
#include "room/RoomSettings.h"
#include "rooms/data/KingScoreSyncData.h"

namespace room {

using nlohmann::ordered_json;

// A member has loaded the level ("GReady"): "GStart" goes out once every human member is, or the wait is over. A
// member ready after the start gets "GStart" and the fight as it stands.
void ScoredFightRules::Arrived(Room& room, const std::string& aid, std::int64_t now) {
    if (Started()) {
        if (room.outcome.decided) return;
        if (const Member* member = room.Find(aid)) {
            host_.Send(member->link, ordered_json{{"GStart", room.master}});
            JoinedLate(room, member->link);
            SendScores(room, now, member->link);
        }
        return;
    }
    const StartGate::Arrival arrival =
        gate_.Arrive(aid, room.members, now, static_cast<std::int64_t>(host_.Settings().loadWaitSeconds) * 1000);
    if (arrival.waitStarted) host_.TimersChanged(room);
    if (arrival.opened) Start(room, now);
}

// The gate opened: the score table of every member, and every member hears the start.
void ScoredFightRules::Start(Room& room, std::int64_t now) {
    nextSync_ = now + 1000;
    for (const Member& member : room.members) {
        Game::KingScoreRecord record;
        record.ScoreID = member.aid;
        if (const ordered_json* name = RoomRelay::Field(member.record, "Name", host_.Keys()); name && name->is_string())
            record.ScoreData.Name = name->get<std::string>();
        scores_.ScoreMap.emplace(member.aid, std::move(record));
    }
    host_.TimersChanged(room);
    host_.SendRoom(room, ordered_json{{"GStart", room.master}}, {});
    eng::log::Info("room: the {} of room {} started", Name(), room.id);
}

// A player fighter's announcement: the member it counts for (its own, or an AI member's when the room master
// announces it) and, for the member's first visible fighter, its main fighter.
void ScoredFightRules::FighterTaken(Room& room, const std::string& id, const std::string& member,
                                    const ordered_json& fighter) {
    memberOf_[id] = member;
    host_.TimersChanged(room); // the first king may now be drawn
    const ordered_json* visible = RoomRelay::Field(fighter, "ChangeCharacterVisible", host_.Keys());
    if ((!visible || FlagOf(*visible)) && !visible_.contains(member)) visible_[member] = id;
}

// Between players' fighters: never on one's own side or on a fighter that is not in the fight.
std::string ScoredFightRules::PlayersHit(const Room& /*room*/, const std::string& /*source*/, const NetObject& a,
                                         const std::string& /*target*/, const NetObject& b) const {
    if (a.member == b.member) return "a hit on its own side";
    if (!b.visible) return "a hit on a fighter that is not in the fight";
    return {};
}

void ScoredFightRules::Switched(Room& /*room*/, const std::string& id) {
    if (auto member = memberOf_.find(id); member != memberOf_.end()) visible_[member->second] = id;
}

// The wait for "GReady", the mode's own checks, the score each second and the time limit. Answers when to look
// again.
std::int64_t ScoredFightRules::Tick(Room& room, std::int64_t now) {
    if (!Started()) {
        std::int64_t next = Never;
        if (!gate_.Due(now, next)) return next;
        Start(room, now);
    }
    if (room.outcome.decided) return host_.OutcomeTimers(room, now);
    std::int64_t next = limitMs_ > 0 ? StartedAt() + limitMs_ : Never;
    next = std::min(next, FightTick(room, now));
    if (room.outcome.decided) return host_.OutcomeTimers(room, now);
    if (now >= nextSync_) {
        SendScores(room, now);
        nextSync_ = now + 1000;
    }
    next = std::min(next, nextSync_);
    if (limitMs_ > 0 && now - StartedAt() >= limitMs_) {
        TimeUp(room, now);
        return host_.OutcomeTimers(room, now);
    }
    return next;
}

// A member left during the fight: before the start the others may now all be ready; after it, its fighters leave
// the counts and the mode decides what follows. True when the room closed.
bool ScoredFightRules::Left(Room& room, const std::string& aid, std::int64_t now) {
    if (room.outcome.decided) return host_.ClosedAfterOver(room, now);
    if (!Started()) {
        if (gate_.Complete(room.members, now)) Start(room, now);
        return false;
    }
    std::erase_if(memberOf_, [&](const auto& entry) { return !room.objects.contains(entry.first); });
    visible_.erase(aid);
    std::erase_if(visible_, [&](const auto& entry) { return !room.objects.contains(entry.second); });
    scores_.RemovePlayer(aid);
    LeftStarted(room, aid, now);
    return false;
}

void ScoredFightRules::Decide(Room& room, const std::string& winner, std::int64_t now) {
    if (room.outcome.decided) return;
    SendScores(room, now);
    Decided(room, winner, now);
}

void ScoredFightRules::SendScores(Room& room, std::int64_t now, std::uint64_t link) {
    const auto sync = scores_.CreateKingScoreSyncData();
    const ordered_json table = Game::JsonSerializer::SerializeToJson(*sync);
    const double seconds = static_cast<double>(now - StartedAt()) / 1000.0;
    std::vector<ordered_json> messages;
    if (TimeWithScores()) {
        messages.push_back({{"ScoreMap", table}, {"STime", seconds}});
    } else {
        messages.push_back({{"ScoreMap", table}});
        messages.push_back({{"STime", seconds}});
    }
    for (const ordered_json& message : messages)
        if (link)
            host_.Send(link, message);
        else
            host_.SendRoom(room, message, {});
}

} // namespace room

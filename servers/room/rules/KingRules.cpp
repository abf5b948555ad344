#include "room/rules/KingRules.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/DamageInfo.h"
#include "engine/base/Log.h"
#include "room/RoomModel.h"
#include "room/RoomRelay.h"
#include "room/RoomSettings.h"
#include "rooms/NetFighterComponents.h"

namespace room {

using Game::NetFighterComponents;
using nlohmann::ordered_json;

namespace {

// Seconds between a death and the fighter's HP coming back.
constexpr int CountDownSeconds = 5;
// The last part of the fight in which every point counts twice.
constexpr std::int64_t DoubleScoreMs = 60'000;

} // namespace

// Only hits with the king on one side land.
std::string KingRules::PlayersHit(const Room& room, const std::string& source, const NetObject& a,
                                  const std::string& target, const NetObject& b) const {
    if (std::string why = ScoredFightRules::PlayersHit(room, source, a, target, b); !why.empty()) return why;
    if (source != king_ && target != king_) return "a hit between two fighters of which none is the king";
    return {};
}

// A hit on a player fighter (HP by the server's book before and after it): scored by the king fight's rules, a death
// revived later, the killer of the king crowned.
void KingRules::Hit(Room& room, const std::string& /*sender*/, const std::string& target, const NetObject& object,
                    const ordered_json& damage, std::optional<std::int64_t> before, std::optional<std::int64_t> after,
                    std::int64_t now) {
    if (object.monster || !before || !after) return;
    if (!Started() || room.outcome.decided) return;
    if (*before > 0 && *after <= 0) revive_[target] = now + static_cast<std::int64_t>(CountDownSeconds) * 1000;
    if (*before <= *after) return;
    const ordered_json* sourceField =
        damage.is_object() ? RoomRelay::Field(damage, "SourceNetID", host_.Keys()) : nullptr;
    const std::string source = sourceField && sourceField->is_string() ? sourceField->get<std::string>() : "";
    const auto sourceMember = memberOf_.find(source);
    const auto targetMember = memberOf_.find(target);
    const auto sourceData = room.hp.DataOf(source);
    const auto targetData = room.hp.DataOf(target);
    if (sourceMember == memberOf_.end() || targetMember == memberOf_.end() || !sourceData || !targetData) return;
    Game::DamageInfo hit;
    hit.Damage = *before - *after;
    const bool kingDead =
        scores_.ProcessKingDamaged(sourceMember->second, *sourceData, targetMember->second, *targetData, hit);
    if (!kingDead || target != king_) return;
    const auto killer = visible_.find(sourceMember->second);
    Crown(room, killer != visible_.end() && room.hp.Of(killer->second) ? killer->second : source);
}

// Makes that fighter the king: its status drawn by its fight value, its HP full in the server's book (every client
// resets its own copy), and every member told with the previous king's object.
void KingRules::Crown(Room& room, const std::string& id) {
    const auto member = memberOf_.find(id);
    if (member == memberOf_.end()) return;
    const std::string previous = king_;
    const auto data = room.hp.DataOf(id);
    kingStatus_ = data ? Game::KingFightScoresData::GetRandomKingBuffID(*data, random_) : std::string();
    king_ = id;
    scores_.NowKingScoreID = member->second;
    // As every client does: the new king carries its status alone at full HP, and the previous one loses that
    // status.
    room.hp.RemoveStatuses(id);
    room.hp.AddStatus(id, kingStatus_, host_.Now());
    room.hp.Fill(id, host_.Now());
    if (!previous.empty() && previous != id) room.hp.RemoveStatus(previous, kingStatus_);
    revive_.erase(id);
    ordered_json command{{"CI", NetFighterComponents::Character}, {"ID", id}, {"King", kingStatus_}};
    if (!previous.empty() && previous != id) command["OKing"] = previous;
    host_.SendRoom(room, command, {});
    eng::log::Info("room: {} is the king of room {}", eng::log::Outside(member->second, 80), room.id);
}

// Draws the king among the members' visible main fighters, the living ones when there are any; true when one was
// crowned.
bool KingRules::DrawKing(Room& room) {
    std::vector<std::string> all;
    std::vector<std::string> living;
    for (const auto& [member, id] : visible_) {
        const auto hp = room.hp.Of(id);
        if (!hp || !room.Find(member)) continue;
        all.push_back(id);
        if (hp->hp > 0) living.push_back(id);
    }
    const std::vector<std::string>& pool = living.empty() ? all : living;
    if (pool.empty()) return false;
    Crown(room, pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))]);
    return true;
}

// The revivals, the first king and the last minute's double points. Answers when to look again.
std::int64_t KingRules::FightTick(Room& room, std::int64_t now) {
    std::int64_t next = Never;
    for (auto it = revive_.begin(); it != revive_.end();) {
        if (now < it->second) {
            next = std::min(next, it->second);
            ++it;
            continue;
        }
        if (room.hp.Fill(it->first, now))
            host_.SendRoom(
                room,
                ordered_json{{"CI", NetFighterComponents::Skill}, {"ID", it->first}, {"HP", room.hp.Of(it->first)->hp}},
                {});
        it = revive_.erase(it);
    }
    // The first king once every member's main fighter is out, or the ready wait after the start.
    if (king_.empty()) {
        const bool everyone = std::all_of(room.members.begin(), room.members.end(),
                                          [&](const Member& m) { return visible_.contains(m.aid); });
        const std::int64_t drawBy = StartedAt() + static_cast<std::int64_t>(host_.Settings().loadWaitSeconds) * 1000;
        if (everyone || now >= drawBy) DrawKing(room);
        // Each announcement looks again; past the wait, every second until a fighter is out.
        if (king_.empty()) next = std::min(next, now < drawBy ? drawBy : now + 1000);
    }
    if (limitMs_ > 0 && now - StartedAt() >= limitMs_ - DoubleScoreMs) scores_.ScorePlus = 2;
    return next;
}

// A king that leaves takes the crown along: another is drawn.
void KingRules::LeftStarted(Room& room, const std::string& /*aid*/, std::int64_t /*now*/) {
    if (!king_.empty() && !room.objects.contains(king_)) {
        king_.clear();
        DrawKing(room);
    }
}

// Every member hears "GameOver"; then each member's end-of-fight request with its points.
void KingRules::Decided(Room& room, const std::string& /*winner*/, std::int64_t now) {
    host_.SendRoom(room, ordered_json{{"GameOver", 1}}, {});
    eng::log::Info("room: the king fight of room {} is over", room.id);
    host_.RequestEnds(room, GameServerLink::Fight::King, now,
                      [&](const Member& member, ordered_json& body) { FillEnd(member, body); });
}

// A member ready after the start hears the current king.
void KingRules::JoinedLate(Room& /*room*/, std::uint64_t link) {
    if (!king_.empty())
        host_.Send(link, ordered_json{{"CI", NetFighterComponents::Character}, {"ID", king_}, {"King", kingStatus_}});
}

// What a king fight's end-of-fight request adds for the member: its points and its record of the fight.
void KingRules::FillEnd(const Member& member, ordered_json& body) const {
    const Game::KingScoreRecord* record = scores_.Find(member.aid);
    const int score = record ? record->ScoreData.Score : 0;
    body["Result"] = {{"RealScore", score}};
    body["UseItems"] = "65";
    body["Log"] = {{"Name", record ? record->ScoreData.Name : std::string()},
                   {"NowScore", score},
                   {"KingKillCount", record ? record->ScoreData.BossKill : 0},
                   {"PlayerKillCount", record ? record->ScoreData.Kill : 0},
                   {"BeKillCount", record ? record->ScoreData.Dead : 0}};
}

// A member who walks out before the end has its own end-of-fight request all the same, with the points it has.
// Nobody waits for the answer.
void KingRules::Leaving(Room& room, const Member& member) {
    eng::log::Info("room: {} left the fight of room {} before its end", eng::log::Outside(member.aid, 80), room.id);
    host_.RequestLeaverEnd(room, GameServerLink::Fight::King, member,
                           [&](const Member& leaver, ordered_json& body) { FillEnd(leaver, body); });
}

// The member's points ("RealScore", the game server's credited figure when it names one) and its "ResultData".
ordered_json KingRules::Result(Room& /*room*/, const std::string& aid, const std::string& error, ordered_json reply) {
    const Game::KingScoreRecord* record = scores_.Find(aid);
    ordered_json result{{"Error", error}, {"RealScore", record ? record->ScoreData.Score : 0}};
    if (reply.is_object()) {
        if (auto credited = reply.find("RealScore"); credited != reply.end() && credited->is_number_integer())
            result["RealScore"] = *credited;
        if (auto data = reply.find("ResultData"); data != reply.end() && data->is_object())
            result["ResultData"] = *data;
    }
    return result;
}

} // namespace room

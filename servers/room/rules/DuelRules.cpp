#include "room/rules/DuelRules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "room/RoomModel.h"

namespace room {

using nlohmann::ordered_json;

// A side at 0 ends the fight.
void DuelRules::Hit(Room& room, const std::string& /*sender*/, const std::string& /*target*/, const NetObject& object,
                    const ordered_json& /*damage*/, std::optional<std::int64_t> before,
                    std::optional<std::int64_t> after, std::int64_t now) {
    if (object.monster || !before || !after) return;
    if (!Started() || room.outcome.decided) return;
    if (fighting_) CheckEnd(room, now, false);
}

// A member's "NewID" after the start: its own fighters are out. The fight starts once every human member's are.
void DuelRules::FightersOut(Room& room, const std::string& aid, std::int64_t /*now*/) {
    if (!Started() || fighting_ || room.outcome.decided) return;
    newIds_.insert(aid);
    for (const Member& member : room.members)
        if (member.link && !newIds_.contains(member.aid)) return;
    fighting_ = true;
    host_.SendRoom(room, ordered_json{{"PVPStart", 1}}, {});
}

// A member's side's remaining HP share in ten-thousandths; none while the side has no fighter the book keeps.
std::optional<int> DuelRules::Share(const Room& room, const std::string& aid) const {
    std::int64_t hp = 0;
    std::int64_t maxHp = 0;
    for (const auto& [id, member] : memberOf_) {
        if (member != aid) continue;
        if (const auto entry = room.hp.Of(id)) {
            hp += std::max<std::int64_t>(entry->hp, 0);
            maxHp += entry->maxHp;
        }
    }
    if (maxHp <= 0) return std::nullopt;
    return static_cast<int>(hp * 10000 / maxHp);
}

// A side at 0 loses; at the time limit the larger share wins and equal shares draw.
void DuelRules::CheckEnd(Room& room, std::int64_t now, bool timeUp) {
    std::vector<std::pair<std::string, int>> sides;
    for (const Member& member : room.members)
        if (const auto share = Share(room, member.aid)) sides.emplace_back(member.aid, *share);
    for (const auto& [aid, share] : sides)
        scores_.SetScore(aid, share);
    if (sides.size() == 2 && (sides[0].second == 0 || sides[1].second == 0)) {
        if (sides[0].second == sides[1].second) return Decide(room, {}, now);
        return Decide(room, sides[0].second == 0 ? sides[1].first : sides[0].first, now);
    }
    if (!timeUp) return;
    if (sides.size() < 2 || sides[0].second == sides[1].second) return Decide(room, {}, now);
    Decide(room, sides[0].second > sides[1].second ? sides[0].first : sides[1].first, now);
}

std::int64_t DuelRules::FightTick(Room& room, std::int64_t now) {
    if (fighting_) CheckEnd(room, now, false);
    return Never;
}

// The one who left forfeits: the other wins.
void DuelRules::LeftStarted(Room& room, const std::string& aid, std::int64_t now) {
    const auto other =
        std::find_if(room.members.begin(), room.members.end(), [&](const Member& m) { return m.aid != aid; });
    Decide(room, other == room.members.end() ? std::string() : other->aid, now);
}

void DuelRules::Decided(Room& room, const std::string& winner, std::int64_t now) {
    winner_ = winner;
    eng::log::Info("room: the one-against-one fight of room {} is over: {}", room.id,
                   winner.empty() ? std::string("a draw") : eng::log::Outside(winner, 80));
    host_.RequestEnds(room, GameServerLink::Fight::Duel, now, [&](const Member& member, ordered_json& body) {
        body["Result"] = {{"IsWin", winner == member.aid}, {"Draw", winner.empty()}};
        body["UseItems"] = "70";
    });
}

// A member ready after the start hears that the fight is on.
void DuelRules::JoinedLate(Room& /*room*/, std::uint64_t link) {
    if (fighting_) host_.Send(link, ordered_json{{"PVPStart", 1}});
}

// A member who walks out of the started fight forfeits it: its own end-of-fight request goes out as a loss, so that
// leaving never keeps a ladder loss away. Nobody waits for its answer.
void DuelRules::Leaving(Room& room, const Member& member) {
    if (!Started()) return;
    eng::log::Info("room: {} left the one-against-one fight of room {}: a loss", eng::log::Outside(member.aid, 80),
                   room.id);
    host_.RequestLeaverEnd(room, GameServerLink::Fight::Duel, member, [](const Member& /*leaver*/, ordered_json& body) {
        body["Result"] = {{"IsWin", false}, {"Draw", false}};
        body["UseItems"] = "70";
    });
}

// Whether the member won, and the game server's figures of its ladder.
ordered_json DuelRules::Result(Room& /*room*/, const std::string& aid, const std::string& error, ordered_json reply) {
    ordered_json result{{"IsWin", !winner_.empty() && winner_ == aid}, {"Error", error}};
    if (reply.is_object())
        for (const char* key : {"NowScore", "AddScore", "ResultData"})
            if (auto it = reply.find(key); it != reply.end()) result[key] = *it;
    return result;
}

} // namespace room

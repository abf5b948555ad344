#include "room/rules/CoopRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "items/data/ItemStaticData.h"
#include "room/RoomModel.h"
#include "room/RoomRelay.h"
#include "room/RoomSettings.h"

namespace room {

using nlohmann::ordered_json;

// A member loaded the level: the fight starts once every member has (or the wait is over); one that comes after the
// start gets the start and the fight's time for itself.
void CoopRules::Arrived(Room& room, const std::string& aid, std::int64_t now) {
    if (gate_.Open()) {
        if (room.outcome.decided) return;
        if (const Member* member = room.Find(aid)) {
            host_.Send(member->link, ordered_json{{"Master", room.master}});
            host_.Send(member->link, ordered_json{{"PVEStart", 1}});
            host_.Send(member->link, ordered_json{{"STime", Elapsed(now)}});
        }
        return;
    }
    const StartGate::Arrival arrival =
        gate_.Arrive(aid, room.members, now, static_cast<std::int64_t>(host_.Settings().loadWaitSeconds) * 1000);
    if (arrival.waitStarted) host_.TimersChanged(room);
    if (arrival.opened) Started(room);
}

// The gate opened: every member hears the start.
void CoopRules::Started(Room& room) {
    host_.TimersChanged(room);
    // The battle starts with no room master on the clients' side: naming it lets the master network the monsters
    // its stage makes (the room's HP book and its win need them).
    host_.SendRoom(room, ordered_json{{"Master", room.master}}, {});
    host_.SendRoom(room, ordered_json{{"PVEStart", 1}}, {});
    eng::log::Info("room: the fight of room {} started", room.id);
}

void CoopRules::Hit(Room& room, const std::string& sender, const std::string& /*target*/, const NetObject& object,
                    const ordered_json& damage, std::optional<std::int64_t> before, std::optional<std::int64_t> after,
                    std::int64_t now) {
    if (object.monster && before && after && *before > *after)
        CountDamage(room, HitSource(room, damage, sender), *before - *after);
    if (gate_.Open()) CheckEnd(room, now);
}

// The member a hit counts for: the owner of its source fighter, else the member that reported it.
std::string CoopRules::HitSource(const Room& room, const ordered_json& damage, const std::string& reporter) const {
    if (!damage.is_object()) return reporter;
    const ordered_json* source = RoomRelay::Field(damage, "SourceNetID", host_.Keys());
    if (source && source->is_string())
        if (auto it = room.objects.find(source->get<std::string>()); it != room.objects.end() && !it->second.monster)
            return it->second.owner;
    return reporter;
}

void CoopRules::CountDamage(Room& room, const std::string& aid, std::int64_t amount) {
    const Member* member = room.Find(aid);
    if (!member || !member->link) return;
    const std::int64_t total = damage_[aid] += amount;
    host_.Send(member->link, ordered_json{{"BossDamage", total}});
}

// Decides the end when it has come: lost when every player fighter is dead or the time is up, won when the room's
// level design is beaten (RoomFightEnd). Answers when to look again.
std::int64_t CoopRules::CheckEnd(Room& room, std::int64_t now) {
    if (!gate_.Open() || room.outcome.decided) return Never;
    int players = 0;
    int livePlayers = 0;
    for (const auto& [id, object] : room.objects) {
        if (object.monster) continue;
        const auto hp = room.hp.HpOf(id);
        if (!hp) continue;
        ++players;
        if (*hp > 0) ++livePlayers;
    }
    if ((players > 0 && livePlayers == 0) || (limitMs_ > 0 && now - gate_.OpenedAt() >= limitMs_)) {
        Decide(room, false, now);
        return Never;
    }
    if (room.design && DesignBeaten(room, *room.design)) {
        Decide(room, true, now);
        return Never;
    }
    return limitMs_ > 0 ? gate_.OpenedAt() + limitMs_ : Never;
}

// The design is beaten: one boss of its final wave is dead, or (without a boss) every monster of its final wave was
// announced and each is dead; a design without a final wave, once every monster of its waves against the players
// was announced and each is dead.
bool CoopRules::DesignBeaten(const Room& room, const RoomFightEnd& design) {
    const auto dead = [&room](const std::string& id) {
        const auto hp = room.hp.HpOf(id);
        return hp && *hp <= 0;
    };
    for (const auto& [id, object] : room.objects)
        if (object.monster && design.bosses.contains(object.name) && dead(id)) return true;
    if (!design.bosses.empty()) return false;
    // Every monster of the spots that count, announced and dead.
    std::set<std::string> counted;
    for (const auto& [name, spot] : design.spots) {
        const bool counts =
            design.finalMonsters.empty() ? !spot.ally && !spot.fail : design.finalMonsters.contains(name);
        if (!counts) continue;
        for (const std::string& character : spot.characters)
            counted.insert(name + "\n" + character);
    }
    if (counted.empty()) return false;
    std::set<std::string> felled;
    for (const auto& [id, object] : room.objects) {
        const std::string key = object.name + "\n" + object.character;
        if (!object.monster || !counted.contains(key)) continue;
        if (!dead(id)) return false;
        felled.insert(key);
    }
    return felled.size() == counted.size();
}

// The end is decided: each member's end-of-fight request goes to the game server with its own session, off the
// loop; the answers come back as the members' results.
void CoopRules::Decide(Room& room, bool win, std::int64_t now) {
    room.outcome.win = win;
    eng::log::Info("room: the fight of room {} is {}", room.id, win ? "won" : "lost");
    host_.RequestEnds(room, GameServerLink::Fight::Coop, now,
                      [&](const Member& member, ordered_json& body) { FillEnd(room, member, win, body); });
}

// What a co-operative end-of-fight request adds for the member: the outcome, its damage, the HP items it used.
void CoopRules::FillEnd(Room& room, const Member& member, bool win, ordered_json& body) {
    body["Result"] = {{"Win", win}, {"PlayerCount", room.Humans()}, {"BossDamage", damage_[member.aid]}};
    std::string used;
    for (int i = 0; i < member.hpItemsUsed; ++i)
        used += std::string(Game::ItemStaticData::BattleHPItemID) + "-";
    body["UseItemIDs"] = used;
    // A boss room's fight lowers that room's boss on the game server.
    if (!room.bossId.empty()) body["BossID"] = room.bossId;
}

// A member who walks out before the end has its own end-of-fight request all the same, as a loss with the damage it
// dealt. Nobody waits for the answer.
void CoopRules::Leaving(Room& room, const Member& member) {
    eng::log::Info("room: {} left the fight of room {} before its end", eng::log::Outside(member.aid, 80), room.id);
    host_.RequestLeaverEnd(room, GameServerLink::Fight::Coop, member,
                           [&](const Member& leaver, ordered_json& body) { FillEnd(room, leaver, false, body); });
}

// After a leave: the others may now all have loaded, or the fight be lost; once decided, the room closes when every
// member still in it has sent "GOver".
bool CoopRules::Left(Room& room, const std::string& /*aid*/, std::int64_t now) {
    if (!room.outcome.decided) {
        if (gate_.Open())
            CheckEnd(room, now);
        else if (gate_.Complete(room.members, now))
            Started(room);
        return false;
    }
    return host_.ClosedAfterOver(room, now);
}

// The wait for the loads, the end, then the end's own waits. Answers when to look again.
std::int64_t CoopRules::Tick(Room& room, std::int64_t now) {
    if (!gate_.Open()) {
        std::int64_t next = Never;
        if (!gate_.Due(now, next)) return next;
        Started(room);
    }
    if (!room.outcome.decided) return CheckEnd(room, now);
    return host_.OutcomeTimers(room, now);
}

// "GameOver" with the game server's reply (or its error), the outcome and the member's damage.
ordered_json CoopRules::Result(Room& room, const std::string& aid, const std::string& error, ordered_json reply) {
    ordered_json result{
        {"Error", error}, {"PlayerCount", room.Humans()}, {"Win", room.outcome.win}, {"BossDamage", damage_[aid]}};
    if (reply.is_object()) {
        // The mode's record the game server returns rides beside the reply, where the client reads it.
        if (const auto abyss = reply.find("Abyss"); abyss != reply.end() && abyss->is_object())
            result["Abyss"] = *abyss;
        result["Result"] = std::move(reply);
    }
    return ordered_json{{"GameOver", std::move(result)}};
}

} // namespace room

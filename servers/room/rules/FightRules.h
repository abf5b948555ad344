#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "room/GameServerLink.h"

namespace Game {
class SceneStaticData;
}

namespace room {

struct Member;
struct NetObject;
struct Room;
struct RoomSettings;
class RoomKeyTable;

// What a fight's rules may ask of the room server: deliveries, the end-of-fight requests and the room's close.
class RoomFightHost {
public:
    using Fill = std::function<void(const Member&, nlohmann::ordered_json&)>;

    virtual ~RoomFightHost() = default;
    virtual void Send(std::uint64_t link, const nlohmann::ordered_json& message) = 0;
    // To every member of the room with a link, but `except`.
    virtual void SendRoom(Room& room, const nlohmann::ordered_json& message, const std::string& except) = 0;
    // A deadline of the room's rules changed: the time checks look at the room again.
    virtual void TimersChanged(const Room& room) = 0;
    // The end is decided: each linked member's end-of-fight request of that kind (with its own session), `fill`
    // adding the mode's part; the answers come back as the members' results (FightRules::Result).
    virtual void RequestEnds(Room& room, GameServerLink::Fight kind, std::int64_t now, const Fill& fill) = 0;
    // A member's own end-of-fight request as it leaves the fight before its end; nobody waits for the answer.
    virtual void RequestLeaverEnd(Room& room, GameServerLink::Fight kind, const Member& member, const Fill& fill) = 0;
    // The waits of a decided fight (the replies, then the members' "GOver"); answers when to look again.
    virtual std::int64_t OutcomeTimers(Room& room, std::int64_t now) = 0;
    // Once decided: closes the room when no reply is awaited and every member in it sent "GOver"; true if closed.
    virtual bool ClosedAfterOver(Room& room, std::int64_t now) = 0;
    virtual const RoomSettings& Settings() const = 0;
    virtual const RoomKeyTable& Keys() const = 0;
    virtual std::int64_t Now() const = 0;
};

// The rules of one room's fight. The room server asks them at the spawn, hit, time-check, leave and end points of
// the battle; a room of a scene without a fight of the server's (this base) only relays.
class FightRules {
public:
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

    explicit FightRules(RoomFightHost& host) : host_(host) {}
    virtual ~FightRules() = default;
    FightRules(const FightRules&) = delete;
    FightRules& operator=(const FightRules&) = delete;

    // The rules of a room of that scene, their draws seeded from `seed`.
    static std::unique_ptr<FightRules> For(const Game::SceneStaticData& scene, RoomFightHost& host, std::uint64_t seed);

    // The member message that tells the fight a member has loaded ("LLoaded", "GReady"); empty: none.
    virtual std::string_view StartKey() const { return {}; }
    // A member sent the start key.
    virtual void Arrived(Room& /*room*/, const std::string& /*aid*/, std::int64_t /*now*/) {}
    // A player fighter the room took, counting for `member`.
    virtual void FighterTaken(Room& /*room*/, const std::string& /*id*/, const std::string& /*member*/,
                              const nlohmann::ordered_json& /*fighter*/) {}
    // Why a hit between two players' fighters (source `a`, target `b`) is none of the fight's, or empty.
    virtual std::string PlayersHit(const Room& room, const std::string& source, const NetObject& a,
                                   const std::string& target, const NetObject& b) const;
    // A hit the server took on `target`: its HP in the book before and after it (none when the book has none).
    virtual void Hit(Room& /*room*/, const std::string& /*sender*/, const std::string& /*target*/,
                     const NetObject& /*object*/, const nlohmann::ordered_json& /*damage*/,
                     std::optional<std::int64_t> /*before*/, std::optional<std::int64_t> /*after*/,
                     std::int64_t /*now*/) {}
    // A member's "NewID": its own fighters are out.
    virtual void FightersOut(Room& /*room*/, const std::string& /*aid*/, std::int64_t /*now*/) {}
    // A team switch made `id` the visible fighter of its member.
    virtual void Switched(Room& /*room*/, const std::string& /*id*/) {}
    // The fight's time checks in the battle; answers when to look again.
    virtual std::int64_t Tick(Room& /*room*/, std::int64_t /*now*/) { return Never; }
    // A linked member walks out of the undecided fight (it is still among the room's members).
    virtual void Leaving(Room& /*room*/, const Member& /*member*/) {}
    // A member has left the fight; true when the room closed.
    virtual bool Left(Room& /*room*/, const std::string& /*aid*/, std::int64_t /*now*/) { return false; }
    // The member's result from the game server's reply to its end-of-fight request (`reply` its parsed result,
    // `error` the game server's error or a time-out).
    virtual nlohmann::ordered_json Result(Room& room, const std::string& aid, const std::string& error,
                                          nlohmann::ordered_json reply);

protected:
    RoomFightHost& host_;
};

} // namespace room

#pragma once

#include <map>
#include <set>

#include "room/rules/FightRules.h"
#include "room/rules/StartGate.h"

namespace room {

struct RoomFightEnd;

// The co-operative fight of a room of a co-operative scene: its start once the members loaded the level ("LLoaded"),
// each member's damage on the monsters, and the win or loss the server decides (lost when every player fighter is
// dead or the scene's time is up, won when the room's level design is beaten).
class CoopRules : public FightRules {
public:
    CoopRules(RoomFightHost& host, std::int64_t limitMs) : FightRules(host), limitMs_(limitMs) {}

    std::string_view StartKey() const override { return "LLoaded"; }
    void Arrived(Room& room, const std::string& aid, std::int64_t now) override;
    void Hit(Room& room, const std::string& sender, const std::string& target, const NetObject& object,
             const nlohmann::ordered_json& damage, std::optional<std::int64_t> before,
             std::optional<std::int64_t> after, std::int64_t now) override;
    std::int64_t Tick(Room& room, std::int64_t now) override;
    void Leaving(Room& room, const Member& member) override;
    bool Left(Room& room, const std::string& aid, std::int64_t now) override;
    nlohmann::ordered_json Result(Room& room, const std::string& aid, const std::string& error,
                                  nlohmann::ordered_json reply) override;

private:
    void Started(Room& room);
    double Elapsed(std::int64_t now) const { return static_cast<double>(now - gate_.OpenedAt()) / 1000.0; }
    std::string HitSource(const Room& room, const nlohmann::ordered_json& damage, const std::string& reporter) const;
    void CountDamage(Room& room, const std::string& aid, std::int64_t amount);
    std::int64_t CheckEnd(Room& room, std::int64_t now);
    static bool DesignBeaten(const Room& room, const RoomFightEnd& design);
    void Decide(Room& room, bool win, std::int64_t now);
    void FillEnd(Room& room, const Member& member, bool win, nlohmann::ordered_json& body);

    std::int64_t limitMs_ = 0; // the scene's time limit; 0: none
    StartGate gate_;           // the members' "LLoaded"
    std::map<std::string, std::int64_t> damage_;
};

} // namespace room

#pragma once

#include "room/rules/ScoredFightRules.h"

namespace room {

// The king fight: the first king drawn among the members' main fighters, each hit between two members' fighters
// (one of them the king) scored by the king fight's rules, the king's killer crowned next, a dead fighter's HP
// back after a count-down, every point counting twice in the last minute, and each member's points at the end.
class KingRules : public ScoredFightRules {
public:
    using ScoredFightRules::ScoredFightRules;

    std::string PlayersHit(const Room& room, const std::string& source, const NetObject& a, const std::string& target,
                           const NetObject& b) const override;
    void Hit(Room& room, const std::string& sender, const std::string& target, const NetObject& object,
             const nlohmann::ordered_json& damage, std::optional<std::int64_t> before,
             std::optional<std::int64_t> after, std::int64_t now) override;
    void Leaving(Room& room, const Member& member) override;
    nlohmann::ordered_json Result(Room& room, const std::string& aid, const std::string& error,
                                  nlohmann::ordered_json reply) override;

protected:
    const char* Name() const override { return "king fight"; }
    bool TimeWithScores() const override { return true; }
    std::int64_t FightTick(Room& room, std::int64_t now) override;
    void TimeUp(Room& room, std::int64_t now) override { Decide(room, {}, now); }
    void LeftStarted(Room& room, const std::string& aid, std::int64_t now) override;
    void Decided(Room& room, const std::string& winner, std::int64_t now) override;
    void JoinedLate(Room& room, std::uint64_t link) override;

private:
    void Crown(Room& room, const std::string& id);
    bool DrawKing(Room& room);
    void FillEnd(const Member& member, nlohmann::ordered_json& body) const;

    std::string king_;                           // the king's object id
    std::string kingStatus_;                     // the status its "King" carried
    std::map<std::string, std::int64_t> revive_; // object id of a dead fighter -> when its HP comes back
};

} // namespace room

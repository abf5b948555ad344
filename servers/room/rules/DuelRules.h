#pragma once

#include <optional>

#include "room/rules/ScoredFightRules.h"

namespace room {

// The one-against-one fight: "PVPStart" once every human member's own fighters are out, the score table of the
// sides' HP shares, and the end at a side's share of 0, a member's leave (it forfeits) or the time limit (the larger
// share wins, equal shares draw).
class DuelRules : public ScoredFightRules {
public:
    using ScoredFightRules::ScoredFightRules;

    void Hit(Room& room, const std::string& sender, const std::string& target, const NetObject& object,
             const nlohmann::ordered_json& damage, std::optional<std::int64_t> before,
             std::optional<std::int64_t> after, std::int64_t now) override;
    void FightersOut(Room& room, const std::string& aid, std::int64_t now) override;
    void Leaving(Room& room, const Member& member) override;
    nlohmann::ordered_json Result(Room& room, const std::string& aid, const std::string& error,
                                  nlohmann::ordered_json reply) override;

protected:
    const char* Name() const override { return "one-against-one fight"; }
    bool TimeWithScores() const override { return false; }
    std::int64_t FightTick(Room& room, std::int64_t now) override;
    void TimeUp(Room& room, std::int64_t now) override { CheckEnd(room, now, true); }
    void LeftStarted(Room& room, const std::string& aid, std::int64_t now) override;
    void Decided(Room& room, const std::string& winner, std::int64_t now) override;
    void JoinedLate(Room& room, std::uint64_t link) override;

private:
    std::optional<int> Share(const Room& room, const std::string& aid) const;
    void CheckEnd(Room& room, std::int64_t now, bool timeUp);

    bool fighting_ = false;        // "PVPStart" went out
    std::set<std::string> newIds_; // the human members whose own fighters are out ("NewID")
    std::string winner_;           // empty for a draw
};

} // namespace room

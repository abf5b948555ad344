#pragma once

#include <map>
#include <set>

#include "engine/base/Random.h"
#include "room/rules/FightRules.h"
#include "room/rules/StartGate.h"
#include "rooms/KingFightScoresData.h"

namespace room {

// What the king fight and the one-against-one fight share: the start once the members are ready ("GReady"), each
// player fighter counted for its member (a member's first visible fighter its main fighter), the score table each
// second and the time limit, and the end with each member's request.
class ScoredFightRules : public FightRules {
public:
    ScoredFightRules(RoomFightHost& host, std::int64_t limitMs, std::uint64_t seed)
        : FightRules(host), limitMs_(limitMs), random_(seed) {}

    std::string_view StartKey() const override { return "GReady"; }
    void Arrived(Room& room, const std::string& aid, std::int64_t now) override;
    void FighterTaken(Room& room, const std::string& id, const std::string& member,
                      const nlohmann::ordered_json& fighter) override;
    std::string PlayersHit(const Room& room, const std::string& source, const NetObject& a, const std::string& target,
                           const NetObject& b) const override;
    void Switched(Room& room, const std::string& id) override;
    std::int64_t Tick(Room& room, std::int64_t now) override;
    bool Left(Room& room, const std::string& aid, std::int64_t now) override;

protected:
    // The fight's name in the log.
    virtual const char* Name() const = 0;
    // Whether the fight's seconds ride with its score table (else "STime" travels alone).
    virtual bool TimeWithScores() const = 0;
    // The mode's own time checks of the running fight; answers when to look again.
    virtual std::int64_t FightTick(Room& room, std::int64_t now) = 0;
    // The time limit has come.
    virtual void TimeUp(Room& room, std::int64_t now) = 0;
    // A member left the started, undecided fight (its fighters are gone from the counts).
    virtual void LeftStarted(Room& room, const std::string& aid, std::int64_t now) = 0;
    // The fight is over (`winner` empty for none or a draw): the mode's announcements and requests.
    virtual void Decided(Room& room, const std::string& winner, std::int64_t now) = 0;
    // What a member ready after the start hears of the fight besides its start and the scores.
    virtual void JoinedLate(Room& /*room*/, std::uint64_t /*link*/) {}

    bool Started() const { return gate_.Open(); }
    std::int64_t StartedAt() const { return gate_.OpenedAt(); }
    void Start(Room& room, std::int64_t now);
    void Decide(Room& room, const std::string& winner, std::int64_t now);
    // The score table (and the fight's seconds) to every member, or to one link.
    void SendScores(Room& room, std::int64_t now, std::uint64_t link = 0);

    StartGate gate_; // the members' "GReady"; "GStart" goes out as it opens
    std::int64_t limitMs_ = 0;
    std::int64_t nextSync_ = 0;
    Game::KingFightScoresData scores_;
    std::map<std::string, std::string> visible_;  // member id -> object id of its visible main fighter
    std::map<std::string, std::string> memberOf_; // object id -> the member its fighter counts for
    eng::Random random_;
};

} // namespace room

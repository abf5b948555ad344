#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "support/client/BattlePlayTest.h"

namespace Game {
class AccountData;
class AIFightData;
class AIPVPControl;
class CharacterControl;
} // namespace Game

namespace gc_test {

// Replays of stored-team fights: the player's account (its roles by character id, the first one the stage's main
// character), a fight fixture kept as the manager's last fight, the type-14 scene entered through the scene loader
// and stepped on fixed ticks. Each tick the fixture notes the HP every fighter of the replay loses, so a test reads
// the hits that landed (target, damage), the rounds, the fighters' places, the time scale and the panels shown.
class StoredFightPlayTest : public BattlePlayTest {
public:
    // The stored-team fight's scene row.
    static constexpr const char* kSceneId = "1401";

    struct Hit {
        std::string target; // the character id of the fighter hit
        long long damage = 0;
        int tick = 0;
    };
    // One recorded hit of a fixture: damage and critical flag (the skill is the character's first normal skill
    // unless given).
    struct Recorded {
        int damage = 0;
        bool critical = false;
        std::string skill;
    };
    struct Round {
        bool playerWins = false;
        bool enemyWins = false;
        std::vector<Recorded> playerHits;
        std::vector<Recorded> enemyHits;
    };

protected:
    StoredFightPlayTest();

    // The player's account ("Tester") owning these characters' roles.
    static void GivePlayerRoles(const std::vector<std::string>& characters);
    // A fight against "Rival" with these roles; orders [0 .. n-1] for both sides unless changed afterwards.
    static std::shared_ptr<Game::AIFightData> Fight(const std::vector<std::string>& enemyCharacters,
                                                    const std::vector<Round>& rounds);
    // Keeps the fight as the last one, enters the scene and steps until the replay opened its result panel (or
    // `maxTicks` passed). False when the scene did not load or the replay did not end.
    bool Replay(std::shared_ptr<Game::AIFightData> fight, int maxTicks = 30 * 120);
    // Steps until the replay exists, then until the condition holds.
    bool TickUntilReplay(const std::function<bool(Game::AIPVPControl&)>& condition, int maxTicks = 30 * 120);

    static Game::AIPVPControl* ReplayControl();
    static std::string CharacterOf(const Game::CharacterControl* fighter);
    // The HP lost by fighters of the replay, in order, since it began.
    const std::vector<Hit>& Hits() const { return hits_; }

private:
    void Observe();

    std::map<const Game::CharacterControl*, long long> lastHp_;
    std::vector<Hit> hits_;
};

} // namespace gc_test

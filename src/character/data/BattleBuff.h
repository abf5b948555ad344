#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace eng {
class Random;
}

namespace Game {

class BattleBuffStaticData;

// What a player takes into one stage besides the team: the battle items used and four rolled bonuses. Sent in
// room messages and in the reroll request; RandomQueue stays on the client.
class BattleBuff {
public:
    int NowGold = 0;
    int NowMoney = 0;
    bool UseSTAItem = false;
    bool UseATKItem = false;
    bool UseHPItem = false;
    bool UseMoneyDoubleItem = false;
    bool UseExpDoubleItem = false;
    bool UseItemDoubleItem = false;
    double DEF = 0;
    double CRT = 0;
    int StageTime = 0;
    int ChangeRoleCD = 0;
    // Candidate rows of the roll, kept between rolls.
    std::vector<std::shared_ptr<BattleBuffStaticData>> RandomQueue;

    bool UseBuff() const { return DEF > 0 || CRT > 0 || StageTime > 0 || ChangeRoleCD > 0; }
    // Rolls one bonus. The row pick and the whole-number bonuses use a fresh generator seeded from the shared
    // one; the two rates use the shared one.
    void RandomBuff();
    // The same with the given generator in place of the fresh one (replays and tests).
    void RandomBuff(eng::Random& fresh);
    // Zeroes the four bonuses; the item flags stay.
    void Clear();
    // One localized line (ending in a line break) per bonus above 0: stage time, role-change cooldown, defence,
    // critical rate.
    std::string ToString() const;
    // Only the lines that differ from the last buff (the critical line also when nothing else was written).
    std::string ToString(const BattleBuff* last) const;
    // The fixed item ids of the used items, each followed by "-".
    std::string GetUseItemsString() const;
};
ENG_RECORD_DECLARE(BattleBuff)

} // namespace Game

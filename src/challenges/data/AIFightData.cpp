/*
 * Reads the outcome of a fight from the two per-round lists; the round helpers answer for indexes
 * outside a list, so callers need no bounds checks.
 */
#include "challenges/data/AIFightData.h"

#include "account/data/AccountData.h"
#include "items/data/ItemData.h"

namespace Game {

ENG_RECORD_DEFINE(AIFightData, ENG_FIELD(Data), ENG_FIELD(PlayerInfos), ENG_FIELD(EnemyInfos), ENG_FIELD(PlayerOrder),
                  ENG_FIELD(EnemyOrder), ENG_FIELD(Items))

AIFightData::AIFightData() : Data(std::make_shared<AccountData>()) {}

const AIRoleFightInfo* AIFightData::RoundOf(const std::vector<AIRoleFightInfo>& infos, int round) {
    // A negative round is refused before the cast, which would turn it into a huge unsigned index.
    if (round < 0 || static_cast<std::size_t>(round) >= infos.size()) return nullptr;
    return &infos[static_cast<std::size_t>(round)];
}

bool AIFightData::IsRoundWon(const std::vector<AIRoleFightInfo>& infos, int round) {
    const AIRoleFightInfo* info = RoundOf(infos, round);
    return info && info->IsWin;
}

int AIFightData::IsPlayerWinDiff() const {
    // The rounds are the player's: an opponent's round beyond them counts for nothing.
    const int rounds = static_cast<int>(PlayerInfos.size());
    // If the player wins rounds 0 and 2, the opponent round 1 and nobody round 3, the sum is 1 - 1
    // + 1 + 0 = 1, a win for the player.
    int diff = 0;
    for (int round = 0; round < rounds; ++round) {
        if (IsRoundWon(PlayerInfos, round))
            ++diff;
        else if (IsRoundWon(EnemyInfos, round))
            --diff;
    }
    return diff;
}

} // namespace Game

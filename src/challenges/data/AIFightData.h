#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "challenges/data/AIPVPOrder.h"
#include "challenges/data/AIRoleFightInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class ItemData;

// A whole stored-team fight as the server decided it: the opponent's account, each side's fighter per round,
// both orders and the fight's rewards. The replay only acts it out.
class AIFightData {
public:
    // An empty opponent account, no rounds and two default orders.
    AIFightData();

    // The opponent: its summary (name) and the role map whose roles fight.
    std::shared_ptr<AccountData> Data;
    std::vector<AIRoleFightInfo> PlayerInfos;
    std::vector<AIRoleFightInfo> EnemyInfos;
    AIPVPOrder PlayerOrder;
    AIPVPOrder EnemyOrder;
    std::vector<std::shared_ptr<ItemData>> Items;

    // Rounds the player won minus rounds the opponent won: above 0 the player won the fight, below 0 the opponent,
    // 0 a draw. A round counts for the player when the player's entry is won, else against when the opponent's is.
    // The lists may differ in length (a reply is not trusted): a round missing from one list is not won by that
    // side, and every round of the longer list counts.
    int IsPlayerWinDiff() const;
    // Whether a side won round `round`; false for a round missing from the list.
    static bool IsRoundWon(const std::vector<AIRoleFightInfo>& infos, int round);
    // The side's entry of round `round`, or null when the list has none.
    static const AIRoleFightInfo* RoundOf(const std::vector<AIRoleFightInfo>& infos, int round);
};

ENG_RECORD_DECLARE(AIFightData)

} // namespace Game

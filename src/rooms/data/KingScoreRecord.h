#pragma once

#include <string>

#include "challenges/data/KingRankData.h"

namespace Game {

class NetPlayerInfo;

// One room member's entry of a room's score table: the member's id, the damage not yet turned into points, the
// values shown for it and its connection state.
class KingScoreRecord {
public:
    enum class EState { Connecting = 0, Connected = 1, DisConnect = 2 };

    std::string ScoreID;
    // Damage this member dealt to the king that has not yet become points.
    int KingDamage = 0;
    // Damage the king dealt to this member that has not yet become points for the king.
    int DamageFormKing = 0;
    KingRankData ScoreData;
    EState State = EState::Connecting;

    KingScoreRecord() = default;
    // The member's id, name and pictures.
    explicit KingScoreRecord(const NetPlayerInfo& inMember);
};

} // namespace Game

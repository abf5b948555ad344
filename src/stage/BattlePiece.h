#pragma once

namespace Game {

class BattleStageControl;

// A component of a battle scene that another folder provides (a challenge's own fight on the level design's objects):
// the stage hands it the battle it belongs to before the piece starts, so the piece never asks which battle is in
// play. The piece keeps the battle as a weak reference (none once that battle is gone).
class BattlePiece {
public:
    virtual ~BattlePiece() = default;
    virtual void JoinBattle(BattleStageControl& battle) = 0;
};

} // namespace Game

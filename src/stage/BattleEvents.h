#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace Game {

class BattleStageControl;

// The battle one holder has been told of (BattleEvents): none outside battles, after a battle's end and once the
// battle is destroyed.
class BattleHold {
public:
    BattleStageControl* Get() const { return battle_.Get(); }

private:
    friend class BattleEvents;
    eng::Ref<BattleStageControl> battle_;
};

// A battle's start and end, told to the holders that keep the battle in play for their own questions (the client
// object's pause and back key, the settings' battle camera, the tutorial, the scene loader). A battle stage tells
// Begun when it wakes and Ended when the scene change closes it. A hold made while a battle runs starts with that
// battle. Main thread only.
class BattleEvents {
public:
    // A new hold, holding the battle that has begun and not ended (if any) and told of every battle from now on for
    // as long as its holder keeps it.
    static std::shared_ptr<BattleHold> NewHold();
    static void Begun(BattleStageControl& battle);
    static void Ended(BattleStageControl& battle);

private:
    // The holds given out; the ones whose holders let them go are dropped as new ones come.
    static std::vector<std::weak_ptr<BattleHold>>& Holds();
    // The battle told Begun and not yet Ended, handed to holds made during it.
    static eng::Ref<BattleStageControl>& Running();
};

} // namespace Game

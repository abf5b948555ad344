#pragma once

#include <string>

namespace Game {
class BattleStageControl;
}

namespace app {

// One frame of a battle in a line of text, for comparing two runs frame by frame: every fighter the stage has
// registered, in registration order, with its registered name, its position rounded to a millimetre, its HP and
// its statuses (row id and stack count, in the order they arrived), e.g.
//   "MainPlayer 0,1000,-2500 hp 1200 [12x1]; Grunt_A 3210,0,4000 hp 0 []"
class FrameSummary {
public:
    FrameSummary() = delete;

    static std::string Of(const Game::BattleStageControl& stage);
};

} // namespace app

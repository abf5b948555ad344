#pragma once

#include <string>
#include <vector>

namespace Game {
class BattleHPBarCanvas;
class BattleHUDControl;
class BattleStageControl;
} // namespace Game

namespace gc_test {

// A floating-bar canvas made in code for the display, as its template would give it: a hit-number root holding
// the given numbers of normal, critical and main-player numbers in the three pools (each a HitValueControl with its
// Text), a bar root and inactive bar templates (a fighter's with an HP slider and a target tip, a breakable's with an
// HP slider). Numbers are placed through the battle camera, so a stage without one gets a battle camera on an engine
// camera tagged as the main one.
Game::BattleHPBarCanvas* AddBarCanvas(Game::BattleStageControl& stage, Game::BattleHUDControl& hud, int normal = 3,
                                      int critical = 3, int player = 3);
// The texts of the numbers that show now, in the order of the number objects (normal, critical, main player).
std::vector<std::string> ShownHitTexts(const Game::BattleHPBarCanvas& canvas);

} // namespace gc_test

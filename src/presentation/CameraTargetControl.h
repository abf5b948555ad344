#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Game {
class CharacterControl;
class GameCameraControl;
} // namespace Game

namespace Battle {

// The battle camera's target choice, owned by the camera. Repeated choices walk through the enemies from the
// nearest outward (on-screen ones within range first): a fighter chosen recently is not chosen again until the
// recent set is refreshed, which happens when nothing else can be chosen or 5 s after the last refresh by time.
// With no enemy left the camera turns toward the first active transfer point.
class CameraTargetControl {
public:
    eng::Ref<Game::GameCameraControl> GameCamera;
    // The fighters chosen recently.
    std::vector<eng::Ref<Game::CharacterControl>> EnemyTagetSet;
    // Game time of the last refresh by time.
    float EnemyTargetResetTime = 0;

    // The target button: the next target, else the camera turns to the player's facing.
    void OnTargetViewClick();
    // Picks the next focus target; false when there is none (after turning to a transfer point when one is active).
    bool SelectNewTarget();
    // Makes the fighter the focus target and counts it as chosen.
    void DirectSetSelect(Game::CharacterControl* inCharacter);
    // The nearest selectable fighter not chosen recently, on screen and within range when asked.
    Game::CharacterControl* GetColserMonster(bool bIsInCameraView, bool bDistanceLimit);
    // Turns the camera toward the first active transfer point; false when none is active.
    bool SelectDoor();

    bool IsInSet(const Game::CharacterControl* inCharacter) const;

private:
    Game::GameCameraControl* Camera();
    void RefreshSet();
};

} // namespace Battle

namespace Game {
using Battle::CameraTargetControl;
}

/*
 * Turns pointer drags into either a camera turn or a dash of the controlled fighter, depending on
 * auto-fight and the camera's focus target. Drags before the battle starts or after it ends are
 * ignored.
 */
#include "presentation/DragCameraControl.h"

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "presentation/GameCameraControl.h"
#include "presentation/UserControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void DragCameraControl::OnDrag(eng::ui::PointerEventData& data) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->IsGameStart || stage->IsEndGame) return;
    Game::GameCameraControl* camera = stage->GameCameraControl.Get();
    if (!camera) return;
    Game::CharacterControl* fighter = stage->MainPlayerControl.Get();
    if (stage->IsAutoPlaying() && camera->FocusTarget() && fighter && !fighter->IsDead()) {
        // Drag across becomes the camera's right and drag up its forward; the tilt of the camera
        // adds height, which is zeroed to keep the dash level.
        eng::Vector3 direction = camera->transform().rotation() * eng::Vector3{data.delta.x, 0, data.delta.y};
        direction.y = 0;
        if (stage->UserControl && fighter->CharacterData)
            stage->UserControl->UseCharge(fighter->CharacterData->ChargeSkillID, direction);
        return;
    }
    camera->SetFocusTarget(nullptr);
    // A drag of 50 pixels adds 50 x 0.2 = 10 degrees to the wanted yaw.
    camera->TargetQuaternion = camera->TargetQuaternion * eng::Quaternion::Euler(0, data.delta.x * DegreesPerPixel, 0);
}

} // namespace Game

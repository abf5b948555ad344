#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The head-picture picker. The least form the settings panel and the forging screen open: the change callback,
// the two modes without the picture grid (which lands with the player card screens), and the confirmation of the
// forging mode, which hands the chosen role or pet to the forging screen.
class HeadPicPanel final : public Panel<HeadPicPanel> {
public:
    static constexpr const char* Name = "UI/HeadPic/HeadPicPanel";

    // Called after the player's head picture changed.
    std::function<void()> onHeadPicChange;
    // The selected picture, and the role or pet it stands for in the forging mode.
    std::string _NowSelectID;
    std::string _NowSelectRoleID;
    std::string _NowSelectPetID;
    // True in the head-picture setting mode, false in the forging mode.
    bool ChangeIcon = true;

    // Shows every picture with the current one selected (the grid lands with the picker's own issue).
    void SetData() { ChangeIcon = true; }
    // The forging mode: the owned pictures only.
    void MakeEquipSetData() { ChangeIcon = false; }
    // Nothing while no picture is chosen. In the forging mode: forgets the forging screen's formula, closes, and
    // shows the picture, the chosen role or pet and its fragment formula on the forging screen.
    void OnOk();
};
ENG_RECORD_DECLARE(HeadPicPanel)
ENG_REGISTER_COMPONENT(HeadPicPanel)

} // namespace Game

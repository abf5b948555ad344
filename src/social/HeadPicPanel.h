#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The head-picture picker. The least form the settings panel opens: the change callback and SetData without the
// picture grid, which lands with the player card screens.
class HeadPicPanel final : public Panel<HeadPicPanel> {
public:
    static constexpr const char* Name = "UI/HeadPic/HeadPicPanel";

    // Called after the player's head picture changed.
    std::function<void()> onHeadPicChange;

    // Shows every picture with the current one selected (the grid lands with the picker's own issue).
    void SetData() {}
};
ENG_RECORD(HeadPicPanel)
ENG_REGISTER_COMPONENT(HeadPicPanel)

} // namespace Game

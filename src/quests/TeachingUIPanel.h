#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The lobby's tutorial overlay. The least form: its instance, which the lobby's back key leaves alone, and the
// tutorial's pet dialog, which a tap on the 2D pet hides.
class TeachingUIPanel final : public Panel<TeachingUIPanel> {
public:
    static constexpr const char* Name = "UI/Teaching/TeachingUIPanel";

    // The panel while it exists, else null.
    static TeachingUIPanel* Instance();

    eng::Ref<eng::GameObject> PetDilaog;

    void OnDestroy() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(TeachingUIPanel)
ENG_REGISTER_COMPONENT(TeachingUIPanel)

} // namespace Game

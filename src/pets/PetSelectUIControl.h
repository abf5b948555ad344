#pragma once

#include <functional>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "pets/PetSelectListControl.h"

namespace Game {

// The pet picker ("UI/Pet/PetSelectUIControl"). The least form: its pet list and the pet it shows; the screen
// lands with the pet screens.
class PetSelectUIControl final : public Panel<PetSelectUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetSelectUIControl";

    eng::Ref<Game::PetSelectListControl> PetSelectListControl;
    std::string NowPetID;

    // The picker from the registry (not shown), or null.
    static void GetPanel(std::function<void(PetSelectUIControl*)> callback);
    // Shows the pet (selected in the list).
    void SetData(const std::string& inPetID);
};
ENG_RECORD(PetSelectUIControl, ENG_FIELD(PetSelectListControl))
ENG_REGISTER_COMPONENT(PetSelectUIControl)

} // namespace Game

#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's 3D pet viewer on the lobby singleton's object. The least form: the parent of the pet models and
// hiding them; loading and showing a pet land with the viewers.
class LobbyPet3DModelControl : public eng::Component {
public:
    // The parent of every pet model ("Pet3DModel").
    eng::Ref<eng::GameObject> ModelParent;

    // Hides every pet model (they stay cached).
    void HidePet() {
        if (ModelParent) ModelParent->SetActive(false);
    }

    std::string_view TypeName() const override { return "LobbyPet3DModelControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyPet3DModelControl, ENG_FIELD(ModelParent))
ENG_REGISTER_COMPONENT(LobbyPet3DModelControl)

} // namespace Game

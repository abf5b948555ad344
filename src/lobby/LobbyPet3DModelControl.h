#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's 3D pet viewer. The least form the main screen hides: the parent of the pet models.
class LobbyPet3DModelControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> ModelParent;

    // Hides every pet model (they stay cached under ModelParent).
    void HidePet() {
        if (eng::GameObject* parent = ModelParent.Get()) parent->SetActive(false);
    }

    std::string_view TypeName() const override { return "LobbyPet3DModelControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyPet3DModelControl, ENG_FIELD(ModelParent))
ENG_REGISTER_COMPONENT(LobbyPet3DModelControl)

} // namespace Game

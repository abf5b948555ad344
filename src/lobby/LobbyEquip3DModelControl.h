#pragma once

#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's 3D weapon viewer on the lobby singleton's object. The least form: the parents of the weapon models
// and of their backdrop effect; loading and showing a weapon land with the viewers.
class LobbyEquip3DModelControl : public eng::Component {
public:
    // The parent of every weapon model ("Equip3DModel").
    eng::Ref<eng::GameObject> ModelParent;
    // The parent of the backdrop effect ("Equip3DModel_Effect").
    eng::Ref<eng::GameObject> EffectParent;

    // Hides the weapon models and the backdrop effect.
    void HideEquip() {
        if (ModelParent) ModelParent->SetActive(false);
        if (EffectParent) EffectParent->SetActive(false);
    }

    std::string_view TypeName() const override { return "LobbyEquip3DModelControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyEquip3DModelControl, ENG_FIELD(ModelParent), ENG_FIELD(EffectParent))
ENG_REGISTER_COMPONENT(LobbyEquip3DModelControl)

} // namespace Game

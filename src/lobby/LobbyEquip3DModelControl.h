#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby's 3D equipment viewer. The least form the main screen hides: the parents of the weapon models and
// of the backdrop effect.
class LobbyEquip3DModelControl : public eng::Component {
public:
    eng::Ref<eng::GameObject> ModelParent;
    eng::Ref<eng::GameObject> EffectParent;

    std::string_view TypeName() const override { return "LobbyEquip3DModelControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD(LobbyEquip3DModelControl, ENG_FIELD(ModelParent), ENG_FIELD(EffectParent))
ENG_REGISTER_COMPONENT(LobbyEquip3DModelControl)

} // namespace Game

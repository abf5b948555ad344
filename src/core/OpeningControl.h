#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The opening scene's controller: when the opening animation has played 98 % of its current state (first
// layer), or the screen is touched or the primary mouse button is held, asks for the newcomer stage. It asks
// again in every later frame in which a condition holds; the scene controller refuses while a load runs.
class OpeningControl final : public eng::Component {
public:
    static constexpr float EndFraction = 0.98f;

    eng::Ref<eng::Animator> Animator;

    std::string_view TypeName() const override { return "OpeningControl"; }
    void Update() override;
    void ChangScene();
};
ENG_RECORD_DECLARE(OpeningControl)
ENG_REGISTER_COMPONENT(OpeningControl)

} // namespace Game

#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The story player's fallback effect library ("UI/Show/ShowEffectList"): effect objects found by object name
// when no "Effect/" template of that name exists.
class ShowEffectList final : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> EffectList;

    // The first listed effect object of that name, or null.
    eng::GameObject* Find(std::string_view inName) const;

    std::string_view TypeName() const override { return "ShowEffectList"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD_DECLARE(ShowEffectList)
ENG_REGISTER_COMPONENT(ShowEffectList)

} // namespace Game

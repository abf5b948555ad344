#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// Each frame, puts its own element at Target's place in the canvas (when Target is set).
class TextDrawCallPositionControl final : public eng::Component {
public:
    eng::Ref<eng::ui::RectTransform> Target;

    std::string_view TypeName() const override { return "TextDrawCallPositionControl"; }
    void Update() override;
};
ENG_RECORD_DECLARE(TextDrawCallPositionControl)
ENG_REGISTER_COMPONENT(TextDrawCallPositionControl)

} // namespace Game

#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace Game {

// A role picture with its closed-eye layer, from an equipment show row.
class RoleImageSelect final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> CharaterImage;
    eng::Ref<eng::ui::Image> EyeImage;

    std::string_view TypeName() const override { return "RoleImageSelect"; }
    bool WantsUpdate() const override { return false; }

    // Nothing for an id without a show row; each picture is set when it arrives if its image still exists.
    void SetData(const std::string& inStaticID);
};
ENG_RECORD_DECLARE(RoleImageSelect)
ENG_REGISTER_COMPONENT(RoleImageSelect)

} // namespace Game

#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// One name and value line of the role's attribute sheet.
class PlayerInfoAttrItem final : public eng::Component {
public:
    eng::Ref<eng::ui::Text> AttrName;
    eng::Ref<eng::ui::Text> AttrValue;

    std::string_view TypeName() const override { return "PlayerInfoAttrItem"; }
    bool WantsUpdate() const override { return false; }

    // Writes both texts, then gives the line's texts their fonts again.
    void SetData(const std::string& inName, const std::string& inValue);
};
ENG_RECORD_DECLARE(PlayerInfoAttrItem)
ENG_REGISTER_COMPONENT(PlayerInfoAttrItem)

} // namespace Game

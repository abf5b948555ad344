#pragma once

#include <functional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

// A bare skill icon (the role profile's starting-skill strip): the icon of one skill row; a tap tells onClick.
class SimpleSkillIconControl final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Button> Button;

    std::string SkillID;
    std::function<void(SimpleSkillIconControl*)> onClick;

    std::string_view TypeName() const override { return "SimpleSkillIconControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Stores the id and loads the skill row's icon (nothing more for an id the skill table lacks).
    void SetData(const std::string& inSkillID);
    // Tells onClick this widget.
    void OnClick();
};
ENG_RECORD_DECLARE(SimpleSkillIconControl)
ENG_REGISTER_COMPONENT(SimpleSkillIconControl)

} // namespace Game

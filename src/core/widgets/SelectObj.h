#pragma once

#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// One entry of a selection list: its label, the object that marks it as selected, and the callbacks that
// receive the entry when it is pressed. A Button on the entry's object presses it.
class SelectObj final : public eng::Component {
public:
    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::GameObject> Select;
    std::vector<std::function<void(SelectObj&)>> onClick;

    std::string_view TypeName() const override { return "SelectObj"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Calls every press callback with this entry, in order.
    void OnClick();
};
ENG_RECORD_DECLARE(SelectObj)
ENG_REGISTER_COMPONENT(SelectObj)

} // namespace Game

#pragma once

#include <functional>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

// A rune set button: shows a set's icon and calls onClick with the set id when tapped.
class RuneSetItem final : public Panel<RuneSetItem> {
public:
    eng::Ref<eng::ui::Image> Icon;
    eng::Ref<eng::ui::Button> Button;
    std::function<void(const std::string&)> onClick;

    void OnAwake() override;

    void SetData(const std::string& setId);
    void OnClick();
    const std::string& SetID() const { return setId_; }

private:
    std::string setId_;
};
ENG_RECORD(RuneSetItem, ENG_FIELD(Icon), ENG_FIELD(Button))
ENG_REGISTER_COMPONENT(RuneSetItem)

} // namespace Game

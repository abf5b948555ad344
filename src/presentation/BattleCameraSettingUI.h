#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// The battle's camera-distance button, on the button's object, with its label: the stored camera value cycles
// through the presets 0, 0.3 and 1, shown as "1", "2" and "3".
class BattleCameraSettingUI : public eng::Component {
public:
    eng::Ref<eng::ui::Text> Setting;

    // The next preset: below 0.1 becomes 0.3, above 0.7 becomes 0, anything else 1; then the label.
    void OnSetting();

    std::string_view TypeName() const override { return "BattleCameraSettingUI"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void Refresh();
};
ENG_RECORD_DECLARE(BattleCameraSettingUI)
ENG_REGISTER_COMPONENT(BattleCameraSettingUI)

} // namespace Game

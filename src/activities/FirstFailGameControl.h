#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The first-defeat reward popup: a free-standing object on the top canvas, not a registered panel. So far it opens
// and closes; its reward list and the claim land with the events.
class FirstFailGameControl final : public eng::Component {
public:
    static constexpr const char* Name = "UI/FirstFailGame/FirstFailGamePanel";

    eng::Ref<eng::ui::Button> OKButton;

    std::string_view TypeName() const override { return "FirstFailGameControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    // Loads the popup and puts it in front on the top canvas; a popup that cannot load is logged. The callback is
    // kept for its callers and not called.
    static void ShowPanel(std::function<void()> inCallback);
    // The OK button: closes the popup.
    void OnOK();
};
ENG_RECORD_DECLARE(FirstFailGameControl)
ENG_REGISTER_COMPONENT(FirstFailGameControl)

} // namespace Game

#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

// The first-defeat reward popup: a free-standing object on the top canvas, not a registered panel. It lists the
// reward table; OK claims it, shows what came and destroys the popup whatever the answer.
class FirstFailGameControl final : public Panel<FirstFailGameControl> {
public:
    static constexpr const char* Name = "UI/FirstFailGame/FirstFailGamePanel";

#define GC_FIRST_FAIL_GAME_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Button>, OKButton)                                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)
    ENG_DECLARE_FIELDS(GC_FIRST_FAIL_GAME_CONTROL_FIELDS)

    // Loads the popup and puts it in front on the top canvas; a popup that cannot load is logged. The callback is
    // kept for its callers and not called.
    static void ShowPanel(std::function<void()> inCallback);
    // The list's cell callback: row `inIndex` of the reward table.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);
    // The OK button: claims the reward, then closes the popup (also after a refusal).
    void OnOK();

protected:
    void OnAwake() override;

private:
    bool claiming_ = false;
};
ENG_RECORD_DECLARE(FirstFailGameControl)
ENG_REGISTER_COMPONENT(FirstFailGameControl)

} // namespace Game

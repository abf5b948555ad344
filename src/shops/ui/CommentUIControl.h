#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The store-rating prompt: OK sends the player to the edition's store page in the system browser, NO just closes.
// Hiding it runs onDisable when set.
class CommentUIControl final : public Panel<CommentUIControl> {
public:
    static constexpr const char* Name = "UI/Store/New/CommentUIControl";

#define GC_COMMENT_UI_FIELDS(F) F(eng::Ref<eng::ui::Button>, OKButton, NOButton)
    ENG_DECLARE_FIELDS(GC_COMMENT_UI_FIELDS)

    std::function<void()> onDisable;

    // Opens the prompt on the main canvas and calls back with it (null when it cannot open).
    static void ShowPanel(std::function<void(CommentUIControl*)> callback);
    // The prompt from the top canvas, shown, called back with it (null when it cannot open).
    static void GetPanel(std::function<void(CommentUIControl*)> callback);

    void OnOK();
    void OnNO();
    void OnDisable() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(CommentUIControl)
ENG_REGISTER_COMPONENT(CommentUIControl)

} // namespace Game

#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

// The confirm-by-typing panel that guards a destructive action: the player must type the given word exactly
// (case matters). A registry panel: closing hides it, and the next request shows it again with what was typed.
class InputCheckBox final : public Panel<InputCheckBox> {
public:
    static constexpr const char* Name = "UI/Settings/InputCheckBox";

    std::function<void(bool)> Callback;
#define GC_INPUT_CHECK_BOX_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Message)                                                                                \
    F(eng::Ref<eng::ui::InputField>, InputField)                                                                       \
    F(eng::Ref<eng::ui::Button>, OKButton)                                                                             \
    /* The word the player must type. */                                                                               \
    F(std::string, InputCheck)                                                                                         \
    /* The button that gives up (bound to OnCancel). */                                                                \
    F(eng::Ref<eng::ui::Button>, CancelButton)
    ENG_DECLARE_FIELDS(GC_INPUT_CHECK_BOX_FIELDS)

    void OnAwake() override;

    // Opens the panel on the main canvas and sets it up when it arrives. Without a main canvas the callback
    // receives false at once (the action does not go ahead).
    static void ShowPanel(const std::string& inMessage, const std::string& inInputCheck,
                          std::function<void(bool)> inCallback);
    void OnOK();
    void OnCancel();
    void InputChange(const std::string& text);
};
ENG_RECORD_DECLARE(InputCheckBox)
ENG_REGISTER_COMPONENT(InputCheckBox)

} // namespace Game

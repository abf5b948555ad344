#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// A numeric keypad typing into a text. Each key appends its characters while the text is shorter than Count
// characters (a key of several characters may pass Count); backspace removes the last character. The text is
// emptied whenever the keypad is enabled; the owner reads it on its confirm button. The keys are the buttons
// below the keypad: one named "Key_" and its characters passes those characters, "Backspace" removes one.
class CalculatorControl : public eng::Component {
public:
    eng::Ref<eng::ui::Text> Output;
    int Count = 5;

    std::string_view TypeName() const override { return "CalculatorControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;

    void OnNumber(const std::string& inData);
    void OnBackspace();
};
ENG_RECORD_DECLARE(CalculatorControl)
ENG_REGISTER_COMPONENT(CalculatorControl)

} // namespace Game

/*
 * Wires the keypad's buttons once in Awake, then edits the output text directly, with no separate
 * buffer. Length and deletion count UTF-8 characters, not bytes.
 */
#include "core/widgets/CalculatorControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "engine/ui/Utf8.h"

namespace Game {

void CalculatorControl::Awake() {
    constexpr std::string_view KeyPrefix = "Key_";
    // Inactive buttons are included, so keys hidden at this point work once shown.
    for (eng::ui::Button* key : gameObject().GetComponentsInChildren<eng::ui::Button>(true)) {
        const std::string& name = key->gameObject().name();
        // A button named just "Key_" carries no characters and is left unwired, like other names.
        if (name == "Backspace")
            eng::ui::Listen(key, *this, &CalculatorControl::OnBackspace);
        else if (name.size() > KeyPrefix.size() && name.starts_with(KeyPrefix))
            eng::ui::Listen(key, *this, &CalculatorControl::OnNumber, name.substr(KeyPrefix.size()));
    }
}

void CalculatorControl::OnEnable() {
    if (Output) Output->text.clear();
}

void CalculatorControl::OnNumber(const std::string& inData) {
    if (!Output) return;
    // A negative Count is raised to 0 first; cast directly, it would become a huge limit.
    if (eng::ui::utf8::CodePointCount(Output->text) < static_cast<std::size_t>(std::max(Count, 0)))
        Output->text += inData;
}

void CalculatorControl::OnBackspace() {
    if (!Output || Output->text.empty()) return;
    Output->text.resize(Output->text.size() - eng::ui::utf8::LastCodePointLength(Output->text));
}

ENG_RECORD_DEFINE(CalculatorControl, ENG_FIELD(Output), ENG_FIELD(Count))

} // namespace Game

#include "core/ui/InputCheckBox.h"

#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"

namespace Game {

void InputCheckBox::OnAwake() {
    Listen(OKButton, &InputCheckBox::OnOK);
    Listen(CancelButton, &InputCheckBox::OnCancel);
}

void InputCheckBox::ShowPanel(const std::string& inMessage, const std::string& inInputCheck,
                              std::function<void(bool)> inCallback) {
    // Without the panel the action does not go ahead.
    Open(
        PanelCanvas::Main,
        [message = inMessage, check = inInputCheck, callback = inCallback](InputCheckBox& panel) {
            panel.Callback = callback;
            if (panel.Message) panel.Message->text = message;
            panel.InputCheck = check;
        },
        [callback = inCallback] {
            if (callback) callback(false);
        });
}

void InputCheckBox::OnOK() {
    const std::string typed = InputField ? InputField->text() : std::string();
    if (typed != InputCheck) {
        MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::Get("UI_Account_RemoveConfirnWordError"));
        return;
    }
    if (Callback) Callback(true);
    gameObject().SetActive(false);
}

void InputCheckBox::OnCancel() {
    if (Callback) Callback(false);
    gameObject().SetActive(false);
}

void InputCheckBox::InputChange(const std::string& /*text*/) {}

ENG_RECORD_DEFINE(InputCheckBox, ENG_LISTED_FIELDS(GC_INPUT_CHECK_BOX_FIELDS))

} // namespace Game

#include "core/ui/InputCheckBox.h"

#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/ui/Listen.h"

namespace Game {

void InputCheckBox::Awake() {
    eng::ui::Listen(OKButton, *this, &InputCheckBox::OnOK);
    eng::ui::Listen(CancelButton, *this, &InputCheckBox::OnCancel);
}

void InputCheckBox::ShowPanel(const std::string& inMessage, const std::string& inInputCheck,
                              std::function<void(bool)> inCallback) {
    CanvasControl* main = CanvasControl::Instance();
    if (!main) {
        eng::log::Warning("the confirm-by-typing panel needs a main canvas; the action does not go ahead");
        if (inCallback) inCallback(false);
        return;
    }
    main->ShowPanelAsync<InputCheckBox>(
        Name, [message = inMessage, check = inInputCheck, callback = std::move(inCallback)](InputCheckBox* panel) {
            if (!panel) return;
            panel->Callback = callback;
            if (panel->Message) panel->Message->text = message;
            panel->InputCheck = check;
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

} // namespace Game

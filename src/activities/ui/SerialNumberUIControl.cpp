/*
 * Runs the gift-code entry from typed code to shown outcome. Show wires the entry's callbacks,
 * OnExchange answers a known refusal from CacheErrorMap or sends the request, and OnExchanged
 * handles the reply. Refusals, fresh or remembered, end in ShowError.
 */
#include "activities/ui/SerialNumberUIControl.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "activities/SerialNumberManager.h"
#include "activities/data/SerialNumberEventInfo.h"
#include "activities/data/SerialNumberRecords.h"
#include "activities/ui/SerialNumberEventObject.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"

namespace Game {

void SerialNumberUIControl::ShowPanel() {
    Open(PanelCanvas::Top, [](SerialNumberUIControl& panel) { panel.Show(); });
}

bool SerialNumberUIControl::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void SerialNumberUIControl::HidePanel() {
    const CanvasControl* canvas = CanvasControl::Instance();
    if (eng::Component* panel = canvas ? canvas->FindPanel(Name) : nullptr) panel->gameObject().SetActive(false);
}

void SerialNumberUIControl::Show() {
    if (KessoObj) KessoObj->gameObject().SetActive(false);
    if (EventObjectTemplate) EventObjectTemplate->gameObject().SetActive(false);
    if (List) List->SetActive(false);
    if (!Info) return;
    Info->gameObject().SetActive(true);
    Info->onClick = Bind(&SerialNumberUIControl::OnExchange);
    // The callback holds a handle instead of a bare pointer and looks the panel up when run, so it
    // does nothing once the panel is gone.
    Info->onClose = [self = Self()] {
        if (SerialNumberUIControl* panel = self.Get()) panel->Hide();
    };
}

void SerialNumberUIControl::OnExchange(const std::string& inEventID, const std::string& inSerialNumber) {
    if (inSerialNumber.empty()) return;
    if (const auto refused = CacheErrorMap.find(inSerialNumber); refused != CacheErrorMap.end()) {
        ShowError(refused->second);
        return;
    }
    SerialNumberManager* codes = Manager<SerialNumberManager>();
    if (!codes) return;
    // The code is bound into the reply handler, so a refusal is remembered under the code that was
    // sent, even if the input has changed since.
    codes->ExchangeSerialNumber(inEventID, inSerialNumber, Bind(&SerialNumberUIControl::OnExchanged, inSerialNumber));
}

void SerialNumberUIControl::OnExchanged(std::string inSerialNumber, bool inSuccess, const std::string& inError) {
    if (inSuccess) {
        // Cleared only on success; after a refusal the typed code stays in the field.
        if (Info && Info->SerialNumberInput) Info->SerialNumberInput->SetText("");
        MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::Get("UI_MsgBox_SerialNumberSuccess"));
        return;
    }
    CacheErrorMap[inSerialNumber] = inError;
    ShowError(inError);
}

void SerialNumberUIControl::ShowError(const std::string& inError) {
    // A refusal named "Used" would look up the text "UI_SerialNumber_Used".
    if (Info && Info->ErrorText) Info->ErrorText->text = UiText::Get(std::string(ErrorTextPrefix) + inError);
}

void SerialNumberUIControl::OnDestroy() {
    // Both lists are emptied the same way, and entries whose row is already gone are skipped.
    for (auto* rows : {&ObjectList, &CacheMap}) {
        for (const auto& row : *rows) {
            if (!row) continue;
            row->gameObject().SetActive(false);
            eng::Destroy(row->gameObject());
        }
        rows->clear();
    }
}

ENG_RECORD_DEFINE(SerialNumberUIControl, ENG_LISTED_FIELDS(GC_SERIAL_NUMBER_UI_CONTROL_FIELDS))

} // namespace Game

/*
 * Shows the terms of use page by page and records or refuses the player's consent. Show sets up
 * the buttons and asks for page 1; the arrows go through ShowPage, which loads the text
 * asynchronously and uses a serial number to drop late answers. OnOK stores the consent that
 * IsConfirmed reads later, while OnNO quits the game. A headless answer takes the same two methods
 * as the buttons.
 */
#include "account/ui/ContractUIControl.h"

#include "account/model/AccountManager.h"
#include "account/ui/JapLawsPanel.h"
#include "content/FileSystem.h"
#include "content/Languages.h"
#include "core/AccountView.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"

namespace Game {

// Three results: true accepts, false refuses, and an empty value leaves the panel waiting for the
// player. False must not be confused with empty, as it quits the game.
std::optional<bool> ContractUIControl::AutoAnswer() {
    return HeadlessConfirm::YesFor(PanelName);
}

namespace {

bool IsJapSpecialActive() {
    const VersionControlManager* switches = ClientServices::Current().Get<AccountView>().Switches();
    // Without a switch table the feature counts as off and the normal button group is shown.
    return switches && switches->IsVersionActive(ContractUIControl::JapSpecial);
}

} // namespace

void ContractUIControl::OnAwake() {
    Listen(OKButton, &ContractUIControl::OnOK);
    Listen(NOButton, &ContractUIControl::OnNO);
    Listen(LeftButton, &ContractUIControl::OnLeft);
    Listen(RightButton, &ContractUIControl::OnRight);
}

void ContractUIControl::ShowPanel() {
    Open(PanelCanvas::Top, [](ContractUIControl& panel) { panel.Show(); });
}

bool ContractUIControl::IsConfirmed() {
    return eng::StoredSettings::Instance().GetInt(Key, 0) != 0;
}

std::string ContractUIControl::ContractTextPath(int inLanguage, int inPage) {
    std::string code = "ENG";
    // A number that matches no language keeps "ENG", as does a language outside the three listed.
    // Traditional Chinese (CHT) with page 2 gives "StaticData/Text/Contract_CHT2".
    if (auto language = LanguageInfo::FromNumber(inLanguage)) {
        if (*language == Languages::CHT || *language == Languages::CHS || *language == Languages::RUS)
            code = std::string(LanguageInfo::Code(*language));
    }
    return "StaticData/Text/Contract_" + code + std::to_string(inPage);
}

void ContractUIControl::Show() {
    const bool jap = IsJapSpecialActive();
    if (eng::GameObject* group = JapSpecialBtn.Get()) group->SetActive(jap);
    if (eng::GameObject* group = NormalContarctBtn.Get()) group->SetActive(!jap);
    if (eng::GameObject* no = NoButton.Get()) no->SetActive(!IsConfirmed());
    ShowPage(1);
    if (const std::optional<bool> accept = AutoAnswer()) {
        // If the answer is not taken, neither button method runs and the panel stays open.
        if (!HeadlessAnswers::Give("the terms of use", *accept ? "accepted" : "refused")) return;
        eng::log::Info("terms: {}", *accept ? "accepted" : "refused");
        if (*accept)
            OnOK();
        else
            OnNO();
    }
}

void ContractUIControl::ShowPage(int inIndex) {
    ContractIndex = inIndex;
    // Each request gets a new number, and only the newest may write the label. If page 1 is
    // request 4 and page 2 is request 5, page 1's text arriving last finds 5 in loadSerial_ and is
    // dropped.
    const int serial = ++loadSerial_;
    const std::string path = ContractTextPath(GameControl::GetNowLanguage(), inIndex);
    FileSystem* files = FileSystem::Instance();
    if (!files) {
        eng::log::Error("terms: no content loader for {}", path);
        return;
    }
    files->LoadTextAsync(path, [self = Self(), serial, path](std::shared_ptr<const eng::TextAsset> text) {
        ContractUIControl* panel = self.Get();
        if (!panel || serial != panel->loadSerial_) return;
        if (!text) {
            // The label keeps the text of the page before, although ContractIndex has already
            // moved on.
            eng::log::Warning("terms: no text asset {}", path);
            return;
        }
        if (eng::ui::Text* label = panel->ContractText.Get()) {
            label->text = text->text();
            // Puts the label back to its starting position, so a new page does not begin where the
            // last one was scrolled to.
            eng::ui::RectTransform::Of(label->gameObject()).anchoredPosition = {7, 0};
        }
    });
}

void ContractUIControl::OnOK() {
    eng::StoredSettings::Instance().SetInt(Key, 1);
    gameObject().SetActive(false);
}

void ContractUIControl::OnNO() {
    // Nothing is stored on refusal, so IsConfirmed keeps its value.
    eng::log::Info("terms refused: quitting");
    GameControl::DirectQuitGame();
}

void ContractUIControl::OnLeft() {
    // Wraps around: with MaxIndex 3, left from page 1 goes to 3, and in OnRight right from page 3
    // goes to 1.
    ShowPage(ContractIndex <= 1 ? MaxIndex : ContractIndex - 1);
}

void ContractUIControl::OnRight() {
    ShowPage(ContractIndex >= MaxIndex ? 1 : ContractIndex + 1);
}

void ContractUIControl::OnShowContractPanel() {
    if (eng::GameObject* detail = DetailContractPanel.Get()) detail->SetActive(true);
}

void ContractUIControl::OnShowJapLawPanel(int inPage) {
    // The laws panel is a linked object that is switched on here, not opened through its
    // ShowPanel; without the link nothing happens.
    if (Game::JapLawsPanel* laws = JapLawsPanel.Get()) {
        laws->gameObject().SetActive(true);
        laws->OnSetWebNumber(inPage);
    }
}

ENG_RECORD_DEFINE(ContractUIControl, ENG_FIELD(ContractIndex), ENG_FIELD(MaxIndex),
                  ENG_LISTED_FIELDS(GC_CONTRACT_UI_CONTROL_FIELDS))

} // namespace Game

#pragma once

#include <optional>
#include <string>

#include "account/ui/JapLawsPanel.h"
#include "core/ui/PanelKit.h"

namespace Game {

// The terms panel ("UI/ContractUIControl"): the terms of use in pages of text per language ("StaticData/Text/
// Contract_<CHT|CHS|RUS|ENG><page>", English for every other language), paged with left and right. Accepting
// stores "ContractConfirm" = 1 and hides the panel; refusing (shown only while the terms are not accepted) quits
// the application. The login screen opens it before the game is entered; the settings screen at any time.
class ContractUIControl final : public Panel<ContractUIControl> {
public:
    static constexpr const char* Name = "UI/ContractUIControl";
    // Stored setting: 1 once the terms were accepted.
    static constexpr const char* Key = "ContractConfirm";
    // The feature switch that shows the Japanese button group.
    static constexpr const char* JapSpecial = "23";

#define GC_CONTRACT_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, ContractText)                                                                           \
    F(eng::Ref<eng::GameObject>, NoButton, DetailContractPanel)                                                        \
    F(eng::Ref<Game::JapLawsPanel>, JapLawsPanel)                                                                      \
    F(eng::Ref<eng::GameObject>, JapSpecialBtn, NormalContarctBtn)                                                     \
    F(eng::Ref<eng::ui::Button>, OKButton, NOButton, LeftButton, RightButton)
    ENG_DECLARE_FIELDS(GC_CONTRACT_UI_CONTROL_FIELDS)
    int ContractIndex = 1;
    int MaxIndex = 3;

    // Headless runs: the answer given as soon as the panel shows (true accepts, false refuses); none waits.
    static constexpr std::string_view PanelName = "ContractUIControl";
    static std::optional<bool> AutoAnswer();

    void OnAwake() override;

    // Opens the terms panel on the top canvas and runs Show.
    static void ShowPanel();
    // Whether the terms were accepted on this installation.
    static bool IsConfirmed();
    // The text asset of a page in a language number: "StaticData/Text/Contract_ENG2" for page 2 in English.
    static std::string ContractTextPath(int inLanguage, int inPage);

    // Chooses the button group, shows the refuse button only before acceptance, and shows page 1.
    void Show();
    // Shows page n (the text arrives asynchronously; a page left before its text arrived is not shown).
    void ShowPage(int inIndex);
    void OnOK();
    void OnNO();
    void OnLeft();
    void OnRight();
    void OnShowContractPanel();
    void OnShowJapLawPanel(int inPage);

private:
    int loadSerial_ = 0;
};
ENG_RECORD_DECLARE(ContractUIControl)
ENG_REGISTER_COMPONENT(ContractUIControl)

} // namespace Game

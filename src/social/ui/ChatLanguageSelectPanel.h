#pragma once

#include <vector>

#include "content/Languages.h"
#include "core/ui/PanelKit.h"

namespace Game {

// The chat's language filter: all languages (COMPLEX) followed by every interface language whose feature switch is
// on. OK hands the choice to the chat screen (opening it) and shows its lines again; Cancel restores the choice
// the picker opened with.
class ChatLanguageSelectPanel final : public Panel<ChatLanguageSelectPanel> {
public:
    static constexpr const char* Name = "UI/Settings/ChatLanguageSelectPanel";

#define GC_CHAT_LANGUAGE_SELECT_PANEL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, ItemTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, OKButton, CancelButton)
    ENG_DECLARE_FIELDS(GC_CHAT_LANGUAGE_SELECT_PANEL_FIELDS)

    Languages _NowLanguages = Languages::COMPLEX;
    Languages _BeforeLanguages = Languages::COMPLEX;
    std::vector<Languages> _LanguageList;

    // Opens the picker on the top canvas.
    static void ShowPanel();
    void OnEnable() override;

    void OnOK();
    void OnCancel();
    void OnLanguageClick(int inLanguage);
    void ShowSettingPanel() {}
    void FillCell(eng::GameObject& cell, int index);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(ChatLanguageSelectPanel)
ENG_REGISTER_COMPONENT(ChatLanguageSelectPanel)

} // namespace Game

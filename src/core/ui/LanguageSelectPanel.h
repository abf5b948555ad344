#pragma once

#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class LanguageSelectItem;

// The settings screen's language choice: lists the interface languages whose feature switch is on, in the
// switch map's order, each under its native name with a check mark on the chosen one. Pressing an item only
// moves the mark; OK runs the client object's language change, hides the panel, asks the login screen for its
// re-entry and returns to the login scene (also when the language did not change); Cancel only hides the panel.
// Every opening starts again from the stored language. What OK reaches outside the panel are the client object's
// language change (ClientObjectView) and the LoginReturn service. A registry panel of the main canvas.
class LanguageSelectPanel final : public Panel<LanguageSelectPanel> {
public:
    static constexpr const char* Name = "UI/Settings/LanguageSelectPanel";

    // The recycling list of the language cells; its cells carry a LanguageSelectItem.
#define GC_LANGUAGE_SELECT_PANEL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    /* The cell template, given to the list when the list has none. */                                                 \
    F(eng::Ref<eng::GameObject>, ItemTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, OKButton, CancelButton)
    ENG_DECLARE_FIELDS(GC_LANGUAGE_SELECT_PANEL_FIELDS)

    // Language numbers (as stored under "Language").
    int _NowLanguages = 2;
    std::vector<int> _LanguageList;

    void OnAwake() override;
    void OnEnable() override;

    // Opens the panel on the main canvas (nothing, logged, without one).
    static void ShowSettingPanel();

    void OnItemClick(int inLanguage);
    void OnOK();
    void OnCancel();

private:
    void FillCell(eng::GameObject& cell, int index);

    bool cellFillerSet_ = false;
};
ENG_RECORD_DECLARE(LanguageSelectPanel)
ENG_REGISTER_COMPONENT(LanguageSelectPanel)

} // namespace Game

#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "core/ui/PanelKit.h"

namespace Game {

// One cell of a language list: the language's name and a check mark on the chosen one. Languages are their
// numbers (as stored under "Language" and sent as "Lang"). The language panel uses SetData; the chat's language
// filter uses ChatSetData, whose list also holds AllLanguages. A Button on the cell's object presses the item.
class LanguageSelectItem final : public Panel<LanguageSelectItem> {
public:
#define GC_LANGUAGE_SELECT_ITEM_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, LanguageName)                                                                           \
    F(eng::Ref<eng::GameObject>, CheckMark)
    ENG_DECLARE_FIELDS(GC_LANGUAGE_SELECT_ITEM_FIELDS)
    // The chat's "all languages" (COMPLEX), which is not an interface language.
    static constexpr int AllLanguages = 99;

    int _Languages = AllLanguages;
    // Receives the item's language when the item is pressed.
    std::function<void(int)> onClick;

    // The native name of every interface language, shown whatever the interface language is.
    static std::span<const std::pair<int, std::string_view>> LanguageMap();
    // The native name, or the empty text for a number without one (AllLanguages, or no language).
    static std::string_view NativeName(int language);

    void OnAwake() override;

    // Shows the language's native name; the check mark shows exactly when it is the chosen one.
    void SetData(int inLanguage, int inChosen);
    // As SetData, but AllLanguages shows the localized text of "UI_Language_COMPLEX".
    void ChatSetData(int inLanguage, int inChosen);
    // Passes the item's language to onClick when one is set.
    void OnClick();

private:
    void Show(int inLanguage, int inChosen, std::string_view name);
};
ENG_RECORD_DECLARE(LanguageSelectItem)
ENG_REGISTER_COMPONENT(LanguageSelectItem)

} // namespace Game

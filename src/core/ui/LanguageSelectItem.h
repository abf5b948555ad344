#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "content/Languages.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

// One cell of a language list: the language's name and a check mark on the chosen one. The language panel uses
// SetData; the chat's language filter uses ChatSetData, whose list also holds COMPLEX (all languages). A Button
// on the cell's object presses the item.
class LanguageSelectItem final : public Panel<LanguageSelectItem> {
public:
    eng::Ref<eng::ui::Text> LanguageName;
    eng::Ref<eng::GameObject> CheckMark;
    Languages _Languages = Languages::COMPLEX;
    // Receives the item's language when the item is pressed.
    std::function<void(Languages)> onClick;

    // The native name of every interface language, shown whatever the interface language is.
    static std::span<const std::pair<Languages, std::string_view>> LanguageMap();
    // The native name, or the empty text for a language without one (COMPLEX).
    static std::string_view NativeName(Languages language);

    void OnAwake() override;

    // Shows the language's native name; the check mark shows exactly when it is the chosen one.
    void SetData(Languages inLanguage, Languages inChosen);
    // As SetData, but COMPLEX shows the localized text of "UI_Language_COMPLEX".
    void ChatSetData(Languages inLanguage, Languages inChosen);
    // Passes the item's language to onClick when one is set.
    void OnClick();

private:
    void Show(Languages inLanguage, Languages inChosen, std::string_view name);
};
ENG_RECORD(LanguageSelectItem, ENG_FIELD(LanguageName), ENG_FIELD(CheckMark))
ENG_REGISTER_COMPONENT(LanguageSelectItem)

} // namespace Game

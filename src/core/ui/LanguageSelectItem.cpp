/*
 * Fills one cell of a language list and reports presses on it. SetData and ChatSetData choose the
 * text for a language number and both end in Show, which stores the number that OnClick later
 * hands to onClick.
 */
#include "core/ui/LanguageSelectItem.h"

#include <array>
#include <string>

#include "core/ui/UiText.h"
#include "engine/ui/Button.h"

namespace Game {

namespace {

// By language number: CHT 0, CHS 1, ENG 2, JPN 3, KOR 4, MSA 5, RUS 6, SPA 7, THA 8, VIE 9, FRA 10, DEU 11, IND 12.
constexpr std::array<std::pair<int, std::string_view>, 13> kNativeNames{{
    {1, "简体中文"},
    {0, "繁體中文"},
    {11, "Deutsch"},
    {2, "English"},
    {10, "Français"},
    {12, "Indonesia"},
    {3, "日本語"},
    {4, "한국어"},
    {5, "Malaysia"},
    {6, "Русский"},
    {7, "Español"},
    {8, "ไทย"},
    {9, "Tiếng Việt"},
}};

} // namespace

std::span<const std::pair<int, std::string_view>> LanguageSelectItem::LanguageMap() {
    return kNativeNames;
}

std::string_view LanguageSelectItem::NativeName(int language) {
    // The table is not ordered by number, so the number has to be searched for and cannot serve as
    // an index: 0 is found in the second entry.
    for (const auto& [lang, name] : kNativeNames) {
        if (lang == language) {
            return name;
        }
    }
    return {};
}

void LanguageSelectItem::OnAwake() {
    Listen(gameObject(), &LanguageSelectItem::OnClick);
}

void LanguageSelectItem::SetData(int inLanguage, int inChosen) {
    Show(inLanguage, inChosen, NativeName(inLanguage));
}

void LanguageSelectItem::ChatSetData(int inLanguage, int inChosen) {
    // AllLanguages (99) has no entry in the name table, so NativeName would leave its label empty.
    if (inLanguage == AllLanguages) {
        Show(inLanguage, inChosen, UiText::Get("UI_Language_COMPLEX"));
        return;
    }
    Show(inLanguage, inChosen, NativeName(inLanguage));
}

void LanguageSelectItem::Show(int inLanguage, int inChosen, std::string_view name) {
    // Stored before the widget checks, so a cell without a label or mark still reports its own
    // language when pressed.
    _Languages = inLanguage;
    if (LanguageName) {
        LanguageName->text = std::string(name);
    }
    if (CheckMark) {
        CheckMark->SetActive(inLanguage == inChosen);
    }
}

void LanguageSelectItem::OnClick() {
    if (onClick) {
        onClick(_Languages);
    }
}

ENG_RECORD_DEFINE(LanguageSelectItem, ENG_LISTED_FIELDS(GC_LANGUAGE_SELECT_ITEM_FIELDS))

} // namespace Game

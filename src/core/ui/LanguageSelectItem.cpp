#include "core/ui/LanguageSelectItem.h"

#include <array>
#include <string>

#include "content/LocalizationText.h"
#include "engine/ui/Button.h"

namespace Game {

namespace {

constexpr std::array<std::pair<Languages, std::string_view>, 13> kNativeNames{{
    {Languages::CHS, "简体中文"},
    {Languages::CHT, "繁體中文"},
    {Languages::DEU, "Deutsch"},
    {Languages::ENG, "English"},
    {Languages::FRA, "Français"},
    {Languages::IND, "Indonesia"},
    {Languages::JPN, "日本語"},
    {Languages::KOR, "한국어"},
    {Languages::MSA, "Malaysia"},
    {Languages::RUS, "Русский"},
    {Languages::SPA, "Español"},
    {Languages::THA, "ไทย"},
    {Languages::VIE, "Tiếng Việt"},
}};

} // namespace

std::span<const std::pair<Languages, std::string_view>> LanguageSelectItem::LanguageMap() {
    return kNativeNames;
}

std::string_view LanguageSelectItem::NativeName(Languages language) {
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

void LanguageSelectItem::SetData(Languages inLanguage, Languages inChosen) {
    Show(inLanguage, inChosen, NativeName(inLanguage));
}

void LanguageSelectItem::ChatSetData(Languages inLanguage, Languages inChosen) {
    if (inLanguage == Languages::COMPLEX) {
        const std::string key = "UI_Language_" + std::string(LanguageInfo::Code(Languages::COMPLEX));
        Show(inLanguage, inChosen, LocalizationText::Get(key));
        return;
    }
    Show(inLanguage, inChosen, NativeName(inLanguage));
}

void LanguageSelectItem::Show(Languages inLanguage, Languages inChosen, std::string_view name) {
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

} // namespace Game

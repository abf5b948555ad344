/*
 * Keeps the current start-up language in LocalizationText, translating between plain numbers and
 * known languages.
 */
#include "core/StartupLanguages.h"

#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "engine/base/Log.h"

namespace Game {

int StartupLanguages::Default::Current() const {
    return static_cast<int>(LocalizationText::CurrentLanguage());
}

void StartupLanguages::Default::SetCurrent(int language) {
    if (auto known = LanguageInfo::FromNumber(language))
        LocalizationText::SetCurrentLanguage(*known);
    else
        eng::log::Error("language number {} is not a language; the current language stays", language);
}

bool StartupLanguages::Default::IsLoaded(int language) const {
    auto known = LanguageInfo::FromNumber(language);
    // An unknown number simply reads as not loaded, without a log entry.
    return known && LocalizationText::IsContainLanguage(*known);
}

// Ends at once and ignores its arguments, so waiting on it loads no texts.
eng::Routine StartupLanguages::Default::LoadTexts(int, bool, bool) {
    co_return;
}

} // namespace Game

#include "core/ui/UiText.h"

#include <string>

#include "core/ClientServices.h"
#include "core/TextFormat.h"

namespace Game {

namespace {

std::function<std::string(std::string_view)>& Lookup() {
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

std::function<int()>& Language() {
    static std::function<int()> language;
    return language;
}

} // namespace

std::string UiText::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    if (auto& lookup = Lookup()) {
        return lookup(key);
    }
    ClientServices::ReportUnsetSeam("UiText lookup");
    return std::string(key);
}

std::string UiText::GetFormat(std::string_view key, std::int64_t value) {
    std::string text = Get(key);
    if (auto formatted = TextFormat::TryFormatWith(text, value)) {
        return *formatted;
    }
    return text;
}

int UiText::CurrentLanguage() {
    if (auto& language = Language()) {
        return language();
    }
    return 2;
}

void UiText::SetLookup(std::function<std::string(std::string_view)> lookup) {
    Lookup() = std::move(lookup);
}

void UiText::SetLanguageSource(std::function<int()> language) {
    Language() = std::move(language);
}

void UiText::Reset() {
    Lookup() = nullptr;
    Language() = nullptr;
}

} // namespace Game

#include "core/ui/UiText.h"

#include <string>

#include "core/ClientServices.h"
#include "core/TextFormat.h"

namespace Game {

std::string UiText::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    return ClientServices::Current().Get<UiTextSource>().Text(key);
}

std::string UiText::GetFormat(std::string_view key, std::int64_t value) {
    std::string text = Get(key);
    if (auto formatted = TextFormat::TryFormatWith(text, value)) {
        return *formatted;
    }
    return text;
}

int UiText::CurrentLanguage() {
    return ClientServices::Current().Get<UiTextSource>().Language();
}

} // namespace Game

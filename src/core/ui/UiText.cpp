/*
 * Reads texts by key from the UiTextSource service and fills their holes, giving back the raw text
 * when formatting fails.
 */
#include "core/ui/UiText.h"

#include <string>

#include "core/ClientServices.h"
#include "core/TextFormat.h"
#include "engine/base/Log.h"

namespace Game {

std::string UiText::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    return ClientServices::Current().Get<UiTextSource>().Text(key);
}

std::string UiText::GetFormatList(std::string_view key, std::span<const FormatArg> args) {
    std::string text = Get(key);
    std::string error;
    // Under the default source the key is itself the format: key "Lv{0}" with argument 7 gives
    // "Lv7".
    if (auto formatted = TextFormat::TryFormat(text, args, &error)) {
        return std::move(*formatted);
    }
    eng::log::Error("UiText.GetFormat: text of \"{}\" in language {} is not a valid format ({}): {}", key,
                    CurrentLanguage(), error, text);
    return text;
}

int UiText::CurrentLanguage() {
    return ClientServices::Current().Get<UiTextSource>().Language();
}

} // namespace Game

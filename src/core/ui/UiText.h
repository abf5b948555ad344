#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Game {

// The localized texts that the user-interface toolkit reads for its own captions and messages. The toolkit asks
// through this one place, so that it works before the text tables exist and in tests: without a lookup
// installed, a key reads as itself. Start-up installs the text tables' lookup and language (main thread only).
class UiText {
public:
    UiText() = delete;

    // Text of a key; an empty key gives the empty text; a missing text is the key itself.
    static std::string Get(std::string_view key);
    // Get(key) with "{0}" replaced by the number; a text without "{0}" is returned as it is.
    static std::string GetFormat(std::string_view key, std::int64_t value);
    // The interface language number (2 until a language source is installed).
    static int CurrentLanguage();

    static void SetLookup(std::function<std::string(std::string_view)> lookup);
    static void SetLanguageSource(std::function<int()> language);
    // Back to keys as texts and language 2.
    static void Reset();
};

} // namespace Game

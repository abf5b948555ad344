#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/TextFormat.h"

namespace Game {

// The localized texts that the user-interface toolkit reads for its own captions and messages. The toolkit asks
// through this one place, so that it works before the text tables exist and in tests: the texts come from the
// UiTextSource service, which content installs over the text tables; without one, a key reads as itself. Main
// thread only.
class UiText {
public:
    UiText() = delete;

    // Text of a key; an empty key gives the empty text; a missing text is the key itself.
    static std::string Get(std::string_view key);
    // Get(key) with its numbered holes ("{0}", "{1}" ...) filled in (TextFormat); a text without holes is returned
    // as it is, and a text that is not a valid format is logged and returned as it is.
    template <class... Args> static std::string GetFormat(std::string_view key, Args&&... args) {
        const FormatArg list[] = {FormatArg(std::forward<Args>(args))..., FormatArg(0)};
        return GetFormatList(key, std::span<const FormatArg>(list, sizeof...(Args)));
    }
    static std::string GetFormatList(std::string_view key, std::span<const FormatArg> args);
    // The interface language number (2 without a text source).
    static int CurrentLanguage();
};

// Where the toolkit's texts and interface language come from. A client service (ClientServices).
class UiTextSource {
public:
    static constexpr std::string_view ServiceName = "UiTextSource";
    class Default;

    virtual ~UiTextSource() = default;
    // The text of a non-empty key; a missing text is the key itself.
    virtual std::string Text(std::string_view key) const = 0;
    virtual int Language() const = 0;
};

// No text tables: keys read as themselves, language 2.
class UiTextSource::Default final : public UiTextSource {
public:
    std::string Text(std::string_view key) const override { return std::string(key); }
    int Language() const override { return 2; }
};

} // namespace Game

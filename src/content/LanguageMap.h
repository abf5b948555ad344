#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "content/Languages.h"

namespace Game {

class MiscSetting;

// The device's system language (the engine's language names: "English", "ChineseSimplified", ...) to the
// interface language, in a fixed order. No device language maps to MSA.
class LanguageMap {
public:
    using Entry = std::pair<std::string_view, Languages>;

    static std::span<const Entry> Entries();
    // The interface language for a device language; ENG for one the map lacks.
    static Languages FromDeviceLanguage(std::string_view deviceLanguage);
    // The first device language that maps to the language, "English" when none does.
    static std::string DeviceLanguageOf(Languages language);
    // The build's default language number: its DefaultLanguage; with AutoLanguage, the device's system language
    // looked up in this map, or ENG when the map lacks it.
    static int DefaultLanguage(const MiscSetting& settings);
};

} // namespace Game

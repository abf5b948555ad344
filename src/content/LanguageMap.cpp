/*
 * Translates between the device's language names and the interface languages by scanning one
 * constant table, by name in one direction and by language in the other. Names must match exactly,
 * case included, and a miss falls back to English both ways.
 */
#include "content/LanguageMap.h"

#include <array>

#include "core/MiscSetting.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"

namespace Game {

namespace {

// Each language appears once, so the reverse lookup has a single answer; MSA and COMPLEX have no
// row and come back as "English".
constexpr std::array<LanguageMap::Entry, 12> kEntries{{
    {"ChineseTraditional", Languages::CHT},
    {"ChineseSimplified", Languages::CHS},
    {"English", Languages::ENG},
    {"Japanese", Languages::JPN},
    {"Korean", Languages::KOR},
    {"Spanish", Languages::SPA},
    {"Indonesian", Languages::IND},
    {"Thai", Languages::THA},
    {"Vietnamese", Languages::VIE},
    {"German", Languages::DEU},
    {"French", Languages::FRA},
    {"Russian", Languages::RUS},
}};

} // namespace

std::span<const LanguageMap::Entry> LanguageMap::Entries() {
    return kEntries;
}

Languages LanguageMap::FromDeviceLanguage(std::string_view deviceLanguage) {
    for (const auto& [device, language] : kEntries) {
        if (device == deviceLanguage) {
            return language;
        }
    }
    return Languages::ENG;
}

std::string LanguageMap::DeviceLanguageOf(Languages language) {
    for (const auto& [device, mapped] : kEntries) {
        if (mapped == language) {
            return std::string(device);
        }
    }
    return "English";
}

int LanguageMap::DefaultLanguage(const MiscSetting& settings) {
    if (!settings.AutoLanguage) return settings.DefaultLanguage;
    const std::string system = eng::device::Services::Get().device().SystemLanguage();
    eng::log::Info("system language : {}", system);
    // Scans here instead of calling FromDeviceLanguage, whose ENG would not tell a found "English"
    // from a miss; the log lines keep the two apart.
    for (const auto& [name, language] : kEntries) {
        if (name == system) {
            eng::log::Info("theLang : {}", static_cast<int>(language));
            return static_cast<int>(language);
        }
    }
    eng::log::Info("theLang Empty : ENG");
    return MiscSetting::ENG;
}

} // namespace Game

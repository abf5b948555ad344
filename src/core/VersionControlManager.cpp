/*
 * Tests numbered switches as bits of a text: the static tests are handed the text, while the
 * instance tests fetch it from accountSource_ on each call. Ids that need a real test end in
 * BitOf, which turns them into a bit index. A missing account and an empty text differ: the first
 * fails every instance test, the second still passes empty ids there.
 */
#include "core/VersionControlManager.h"

#include <array>

#include "core/BaseBitData.h"
#include "core/NumberText.h"

namespace Game {

namespace {

// By language number: CHT 0, CHS 1, ENG 2, JPN 3, KOR 4, MSA 5, RUS 6, SPA 7, THA 8, VIE 9, FRA 10, DEU 11, IND 12.
constexpr std::array<std::pair<int, std::string_view>, 13> kLanguageVersionMap{{
    {0, "186"},
    {1, "187"},
    {2, "188"},
    {3, "185"},
    {4, "184"},
    {5, "180"},
    {6, "192"},
    {7, "189"},
    {8, "179"},
    {9, "181"},
    {10, "191"},
    {11, "190"},
    {12, "178"},
}};

// An id that does not parse counts as switched off: "188" tests bit index 188, "x" gives false.
bool BitOf(const BaseBitData& bits, std::string_view id) {
    const auto index = NumberText::TryParseInt(id);
    return index && bits.IsContainIndex(*index);
}

} // namespace

VersionControlManager::VersionControlManager(VersionInfoSource inAccountSource)
    : accountSource_(std::move(inAccountSource)) {}

std::string VersionControlManager::VersionInfo() const {
    // Calling an empty std::function throws, so a manager without a source answers as if no
    // account were loaded.
    if (!accountSource_) {
        return {};
    }
    return accountSource_().value_or(std::string{});
}

bool VersionControlManager::HasAccountData() const {
    return accountSource_ && accountSource_().has_value();
}

bool VersionControlManager::IsVersionActive(std::string_view inVersionInfo, std::string_view inCheckVersionID) {
    if (inVersionInfo.empty()) {
        return false;
    }
    if (inCheckVersionID.empty()) {
        return true;
    }
    return BitOf(BaseBitData(inVersionInfo), inCheckVersionID);
}

// The order of the checks decides the edge cases, and front() needs the empty-list check before
// it. With a non-empty text, {"", "4"} passes without decoding, while {"4", ""} fails because the
// later empty id reaches BitOf.
template <class Ids> bool VersionControlManager::StaticListActive(std::string_view info, const Ids& ids) {
    if (ids.empty()) {
        return true;
    }
    if (info.empty()) {
        return false;
    }
    if (std::string_view(ids.front()).empty()) {
        return true;
    }
    const BaseBitData bits(info);
    for (const auto& id : ids) {
        if (!BitOf(bits, id)) {
            return false;
        }
    }
    return true;
}

bool VersionControlManager::IsVersionActive(std::string_view inVersionInfo,
                                            std::span<const std::string> inCheckVersionIDs) {
    return StaticListActive(inVersionInfo, inCheckVersionIDs);
}

bool VersionControlManager::IsVersionActive(std::string_view inVersionInfo,
                                            std::span<const std::string_view> inCheckVersionIDs) {
    return StaticListActive(inVersionInfo, inCheckVersionIDs);
}

bool VersionControlManager::IsVersionActive(std::string_view inVersionID) const {
    const auto info = accountSource_ ? accountSource_() : std::nullopt;
    if (!info) {
        return false;
    }
    // Handled before the static test, which would refuse an empty text without looking at the id.
    if (inVersionID.empty()) {
        return true;
    }
    return IsVersionActive(*info, inVersionID);
}

template <class Ids> bool VersionControlManager::InstanceListActive(const Ids& ids) const {
    const auto info = accountSource_ ? accountSource_() : std::nullopt;
    if (!info) {
        return false;
    }
    for (const auto& id : ids) {
        // Empty ids are skipped wherever they stand, unlike in StaticListActive: {"4", ""} depends
        // on bit 4 alone.
        if (!std::string_view(id).empty() && !IsVersionActive(*info, std::string_view(id))) {
            return false;
        }
    }
    return true;
}

bool VersionControlManager::IsVersionActive(std::span<const std::string> inVersionIDs) const {
    return InstanceListActive(inVersionIDs);
}

bool VersionControlManager::IsVersionActive(std::span<const std::string_view> inVersionIDs) const {
    return InstanceListActive(inVersionIDs);
}

std::span<const std::pair<int, std::string_view>> VersionControlManager::LanguageVersionMap() {
    return kLanguageVersionMap;
}

// Language 3 gives "185"; 13 gives an empty id, which the instance test accepts once an account is
// loaded.
std::string_view VersionControlManager::LanguageVersionID(int language) {
    for (const auto& [lang, id] : kLanguageVersionMap) {
        if (lang == language) {
            return id;
        }
    }
    return {};
}

} // namespace Game

#include "core/VersionControlManager.h"

#include <array>

#include "core/BaseBitData.h"
#include "core/NumberText.h"
#include "core/VersionItemLvStaticData.h"

namespace Game {

namespace {

constexpr std::array<std::pair<Languages, std::string_view>, 13> kLanguageVersionMap{{
    {Languages::CHT, "186"},
    {Languages::CHS, "187"},
    {Languages::ENG, "188"},
    {Languages::JPN, "185"},
    {Languages::KOR, "184"},
    {Languages::MSA, "180"},
    {Languages::RUS, "192"},
    {Languages::SPA, "189"},
    {Languages::THA, "179"},
    {Languages::VIE, "181"},
    {Languages::FRA, "191"},
    {Languages::DEU, "190"},
    {Languages::IND, "178"},
}};

VersionControlManager::ItemColorSource& ItemColors() {
    static VersionControlManager::ItemColorSource source;
    return source;
}

bool BitOf(const BaseBitData& bits, std::string_view id) {
    const auto index = NumberText::TryParseInt(id);
    return index && bits.IsContainIndex(*index);
}

} // namespace

VersionControlManager::VersionControlManager(VersionInfoSource inAccountSource)
    : accountSource_(std::move(inAccountSource)) {}

std::string VersionControlManager::VersionInfo() const {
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

int VersionControlManager::GetMaxItemLv(std::string_view inVersionInfo, std::string_view inItemID) {
    const auto& colors = ItemColors();
    const std::optional<int> color = colors ? colors(inItemID) : std::nullopt;
    if (!color) {
        return 0;
    }
    const BaseBitData bits(inVersionInfo);
    std::shared_ptr<VersionItemLvStaticData> row;
    bool anySet = false;
    for (int bit = 45; bit >= 41; --bit) {
        if (bits.IsContainIndex(bit)) {
            row = VersionItemLvStaticData::GetStaticData(std::to_string(bit));
            anySet = true;
            break;
        }
    }
    if (!anySet) {
        row = VersionItemLvStaticData::GetDefaultLvSetting();
    }
    if (!row) {
        return 0;
    }
    switch (*color) {
    case 0:
        return row->WhiteLv;
    case 1:
        return row->GreenLv;
    case 2:
        return row->BlueLv;
    case 3:
        return row->PurpleLv;
    case 4:
        return row->GoldLv;
    case 5:
        return row->RedLv;
    default:
        return 0;
    }
}

void VersionControlManager::SetItemColorSource(ItemColorSource source) {
    ItemColors() = std::move(source);
}

std::span<const std::pair<Languages, std::string_view>> VersionControlManager::LanguageVersionMap() {
    return kLanguageVersionMap;
}

std::string_view VersionControlManager::LanguageVersionID(Languages language) {
    for (const auto& [lang, id] : kLanguageVersionMap) {
        if (lang == language) {
            return id;
        }
    }
    return {};
}

} // namespace Game

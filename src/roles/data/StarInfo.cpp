/*
 * Tracks which stars each role has opened and decides which can be opened next. RoleStarMap keeps
 * one bit string per role type, where a star's numeric id is its bit index. The IsCanUpgrade
 * checks read those bits, the level and DKP, and SaveData sets a bit. SaveData neither runs the
 * checks nor changes DKP, so a caller must do both around it. The opened stars are finally turned
 * into summed attributes.
 */
#include "roles/data/StarInfo.h"

#include <charconv>

#include "core/BaseBitData.h"
#include "roles/data/StarStaticData.h"

namespace Game {

std::optional<int> StarInfo::StarIndex(const std::string& starId) {
    int value = 0;
    const char* end = starId.data() + starId.size();
    const auto [ptr, ec] = std::from_chars(starId.data(), end, value);
    // The whole text must be a non-negative number, since it becomes a bit index: "12" gives 12,
    // while "12a", "-1" and empty text give nullopt.
    if (starId.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

BaseBitData StarInfo::GetRoleStarBitData(const std::string& roleType) const {
    auto it = RoleStarMap.find(roleType);
    return it == RoleStarMap.end() ? BaseBitData() : BaseBitData(it->second);
}

bool StarInfo::SaveData(const std::string& roleType, const StarData* row) {
    const auto index = row ? StarIndex(row->StarID) : std::nullopt;
    if (!index) return false;
    BaseBitData bits = GetRoleStarBitData(roleType);
    bits.SetIndex(*index);
    // The bits above are a copy, so the change lasts only once the new string is written back. A
    // role type without an entry gets one here.
    RoleStarMap[roleType] = bits.BitString();
    return true;
}

bool StarInfo::IsEquip(const std::string& roleType, const std::string& starId) const {
    const auto index = StarIndex(starId);
    return index && GetRoleStarBitData(roleType).IsContainIndex(*index);
}

bool StarInfo::IsCanEquip(const StarData* row) const {
    // The lookup uses the row's RoleID as the map key, so SaveData must be given that same value
    // as roleType for the star to be seen as opened.
    return row && !IsEquip(row->RoleID, row->StarID);
}

bool StarInfo::IsParentEquip(const StarData* row) const {
    // A star whose Junction is StartStarID has no parent to open first.
    return row && (row->Junction == StartStarID || IsEquip(row->RoleID, row->Junction));
}

bool StarInfo::IsMeetLevel(const StarData* row, int level) const {
    return row && level >= row->Level;
}

bool StarInfo::IsMeetDKP(const StarData* row) const {
    return row && DKP >= row->NeedCount;
}

bool StarInfo::IsCanUpgrade(const StarData* row, int level) const {
    return IsCanEquip(row) && IsParentEquip(row) && IsMeetLevel(row, level) && IsMeetDKP(row);
}

bool StarInfo::IsCanOpenLastStar(const StarData* row) const {
    const auto* page = row ? StarStaticData::PageOf(*row) : nullptr;
    if (!page) return false;
    for (const auto& each : *page)
        if (!each->IsLastStar() && !IsEquip(each->RoleID, each->StarID)) return false;
    return true;
}

std::shared_ptr<StarData> StarInfo::GetLastStarData(const StarData* row) {
    const auto* page = row ? StarStaticData::PageOf(*row) : nullptr;
    return page && !page->empty() ? page->back() : nullptr;
}

std::vector<std::shared_ptr<StarData>> StarInfo::GetEquipStarDatas(const std::string& roleType) const {
    std::vector<std::shared_ptr<StarData>> open;
    const auto pages = StarStaticData::GetStarDatas(roleType, nullptr);
    if (!pages) return open;
    // The bit string is decoded once here rather than for every row, as calling IsEquip would do.
    const BaseBitData bits = GetRoleStarBitData(roleType);
    for (const auto& [page, rows] : *pages)
        for (const auto& row : rows)
            if (const auto index = StarIndex(row->StarID); index && bits.IsContainIndex(*index)) open.push_back(row);
    return open;
}

std::map<std::string, AttributeGroupStaticData>
StarInfo::GetEquipAttributeGroupDatas(const std::string& roleType) const {
    std::map<std::string, AttributeGroupStaticData> total;
    for (const auto& node : GetEquipStarDatas(roleType)) {
        const auto* group = AttributeGroupStaticData::GetAttributeGroupData(node->AttributeID);
        if (!group) continue;
        for (const auto& row : *group) {
            // try_emplace creates the entry for the first row of an attribute and finds it again
            // for later ones, so each name appears once in the total.
            auto [it, created] = total.try_emplace(row->AttributeName);
            AttributeGroupStaticData& entry = it->second;
            if (created) entry.AttributeName = row->AttributeName;
            // Rows without AddupValue2 are summed as numbers, so 5 and 3 give 8. Rows with it are
            // joined as text instead, so "3" and then "4" give "3-4", and their AddupValue is not
            // added.
            if (row->AddupValue2.empty()) {
                entry.AddupValue += row->AddupValue;
            } else {
                entry.AddupValue2 = created ? row->AddupValue2 : entry.AddupValue2 + "-" + row->AddupValue2;
            }
        }
    }
    return total;
}

ENG_RECORD_DEFINE(StarInfo, ENG_FIELD(_id), ENG_FIELD(DKP), ENG_FIELD(RoleStarMap))

} // namespace Game

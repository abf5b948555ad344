/*
 * Searches the per-role skill lists and hands out either the shared records or separate copies;
 * null entries are skipped, and an unknown role gives an empty answer.
 */
#include "combat/data/SkillDataList.h"

#include <array>

namespace Game {

std::shared_ptr<SkillData> SkillDataList::GetSkillData(const std::string& roleId, const std::string& genre) const {
    auto it = SkillMap.find(roleId);
    if (it == SkillMap.end()) return nullptr;
    // The shared record itself is returned, so a change made by the caller reaches the account.
    for (const auto& skill : it->second)
        if (skill && skill->Genre == genre) return skill;
    return nullptr;
}

std::vector<std::shared_ptr<SkillData>> SkillDataList::GetUsedSkills(const std::string& roleId) const {
    std::vector<std::shared_ptr<SkillData>> out;
    auto it = SkillMap.find(roleId);
    if (it == SkillMap.end()) return out;
    // Skipping a null entry moves later copies up, so an index in the result can differ from the
    // one in SkillMap.
    for (const auto& skill : it->second)
        if (skill) out.push_back(skill->Clone());
    return out;
}

std::string SkillDataList::RomanNumText(const SkillData* record) const {
    static constexpr std::array<const char*, 5> kNumerals = {"I", "II", "III", "IV", "V"};
    if (!record) return {};
    for (const auto& [roleId, skills] : SkillMap) {
        for (std::size_t i = 0; i < skills.size(); ++i) {
            // Addresses are compared because two records can have the same Genre; index 3 gives
            // IV, index 5 empty text.
            if (skills[i].get() != record) continue;
            return i < kNumerals.size() ? kNumerals[i] : std::string();
        }
    }
    return {};
}

ENG_RECORD_DEFINE(SkillDataList, ENG_FIELD(SkillMap))

} // namespace Game

/*
 * Turns a rune's static rows and rolled values into what the rune panels display. Missing rows
 * lead to an empty result, nothing added or a zero.
 */
#include "runes/ui/RuneAttrRows.h"

#include <cstdlib>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/TextFormat.h"
#include "core/widgets/AttrItem.h"
#include "runes/RuneManager.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/data/RuneMainAttrRefrenceStaticData.h"
#include "runes/data/RuneMajorAttrGroupStaticData.h"
#include "runes/data/RuneSubAttrGroupStaticData.h"

namespace Game::rune_rows {

// Follows the rune's main attribute id to its group row, then to the reference row for the level,
// then to the attribute set; a break at any step gives nullopt.
std::optional<AttributeDisplay::ValueMap> MainAttributeMap(const RuneData& rune, int level) {
    const auto major = RuneMajorAttrGroupStaticData::GetStaticData(rune.MainAttrID);
    const auto reference =
        major ? RuneMainAttrRefrenceStaticData::GetStaticData(major->MainAttrRefrence, level) : nullptr;
    const auto attribute = reference ? reference->AttributeStaticData() : nullptr;
    if (!attribute) return std::nullopt;
    return attribute->GetAttributeMap(false, false, true);
}

AttributeDisplay::ValueMap SubAttributeMap(const RuneData& rune) {
    AttributeData sum;
    // Each map value is passed along with its attribute row into one running sum, so
    // sub-attributes sharing an attribute end up in one entry.
    for (const auto& [id, value] : rune.SubAttrMap)
        if (const auto sub = RuneSubAttrGroupStaticData::GetStaticData(id))
            sum.CalculateAttr(AttributeStaticData::GetStaticData(sub->AttributeID), value);
    const auto& row = sum.AttributeStaticData();
    return row ? row->GetAttributeMap(false, false, true) : AttributeDisplay::ValueMap();
}

// With a step of 3, a level 7 rune opens slot 0 at 3 * (2 + 0 + 1) = 9 and slot 1 at 12. A rune
// exactly on a step, such as level 6, also gets 9 as its next one.
int UnlockLevel(int level, int k) {
    const int step = RuneManager::OpenSubAttributeLevelStep;
    return step * (level / step + k + 1);
}

void ShowLockedRows(const std::vector<eng::Ref<AttrItem>>& rows, std::size_t first, const RuneData& rune) {
    const auto now = rune.RuneNowLevelStaticData();
    // Without a level row the top is 0, which hides the locked rows.
    const int top = now ? now->MaxLevel() : 0;
    for (std::size_t j = first; j < rows.size(); ++j) {
        AttrItem* row = rows[j].Get();
        if (!row) continue;
        const int opensAt = UnlockLevel(rune.Level, static_cast<int>(j - first));
        row->gameObject().SetActive(top >= opensAt);
        row->SetLock(true);
        row->SetLockInfo(LocalizationText::GetFormat("UI_RuneLockInfo", opensAt));
    }
}

std::string OneDecimal(double value) {
    return TextFormat::TryFormatWith("{0:0.#}", value).value_or(std::string());
}

double ValueNumber(const std::string& value) {
    return std::strtod(value.c_str(), nullptr);
}

// The result is not capped: Exp above CostExp gives more than 1.
double ExpFraction(const RuneData& rune) {
    const auto now = rune.RuneNowLevelStaticData();
    if (!now || now->CostExp < 1) return 0;
    return static_cast<double>(rune.Exp) / static_cast<double>(now->CostExp);
}

} // namespace Game::rune_rows

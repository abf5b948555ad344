/*
 * Computes the numbers and texts of role training: experience progress, items to feed, fragment
 * stock, class-up cost, attribute gains and passive colours. The results are plans and display
 * values; no items are spent here. LevelFraction feeds the level table into ExpFraction,
 * ReadFragments fills the FragmentStock whose methods give the counter and bar fills, and
 * GainToasts builds on AttributeGain.
 */
#include "roles/RoleTrainingRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace Game::role_training {

// Exp below the base gives 0, but there is no upper cap: 250 between 100 and 200 gives 1.5.
float ExpFraction(double exp, double base, double top) {
    if (!std::isfinite(exp) || !std::isfinite(base) || !std::isfinite(top) || top <= base) return 0.0f;
    const double fraction = (exp - base) / (top - base);
    // Finite inputs can still overflow in the subtractions, so the quotient is tested too.
    if (!std::isfinite(fraction)) return 0.0f;
    return static_cast<float>(std::max(fraction, 0.0));
}

std::string PercentText(float fraction) {
    double percent = static_cast<double>(fraction) * 100.0;
    // NaN must be replaced before the clamp, which would let it through to the cast. A fraction of
    // 0.756 ends as "75%".
    if (!std::isfinite(percent)) percent = 0;
    // Cut toward zero inside the integer range, so that the cast is always defined.
    percent = std::clamp(percent, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    return std::to_string(static_cast<int>(percent)) + "%";
}

float LevelFraction(const RoleData& role) {
    const auto classRow = role.CharacterClassRefrenceStaticData();
    if (!classRow) return 0.0f;
    // The previous level's Exp starts the bar and the current level's ends it, so role.Exp is
    // compared as a running total. Without a previous row the bar starts at 0.
    const auto previous = CharacterLevelRefrenceStaticData::GetStaticData(classRow->LevelGroup, role.Level - 1);
    const auto current = CharacterLevelRefrenceStaticData::GetStaticData(classRow->LevelGroup, role.Level);
    return ExpFraction(role.Exp, previous ? previous->Exp : 0, current ? current->Exp : 0);
}

std::map<std::string, int> FillToNeed(std::vector<std::shared_ptr<ItemData>> candidates, long long need) {
    // Nulls go first because the sort dereferences its elements.
    std::erase(candidates, nullptr);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->SupportExp() > b->SupportExp(); });
    std::map<std::string, int> picked;
    for (const auto& item : candidates) {
        // With need 100 and units worth 60, need goes 100, 40, -20 and two are taken; with need
        // 120 it reaches 0 after two, so a third is taken if owned.
        int taken = 0;
        // A need of exactly 0 still takes a unit: the fill stops only once the need is passed.
        while (need >= 0 && taken < item->Count) {
            ++taken;
            need -= item->SupportExp();
        }
        // Added rather than assigned, so candidates sharing a UID sum up.
        if (taken > 0) picked[item->UID()] += taken;
        if (need < 0) break;
    }
    return picked;
}

// The first pick gives 1 without looking at the owned count. With 5 owned, 4 becomes 5 and 5
// stays; a pick already above the owned count is kept, not lowered.
int PickOneMore(int picked, int owned) {
    if (picked <= 0) return 1;
    return std::min(picked + 1, std::max(owned, picked));
}

BreakPlan PlanBreak(const ItemStaticData& fragment, bool multiple, int multipleTimes) {
    const int times = multiple ? multipleTimes : 1;
    return {fragment.BreakNeed * times, fragment.BreakCount * times};
}

std::shared_ptr<AttributeStaticData> AttributeGain(const AttributeStaticData& before,
                                                   const AttributeStaticData& after) {
    // Going through JSON subtracts every numeric field without naming it: 100 before and 130 after
    // gives 30. Fields that are not numbers keep their value from `after`.
    const auto old = JsonSerializer::SerializeToJson(before);
    auto gain = JsonSerializer::SerializeToJson(after);
    if (!gain.is_object()) return std::make_shared<AttributeStaticData>();
    for (auto& [key, value] : gain.items()) {
        const auto found = old.is_object() ? old.find(key) : old.end();
        const bool had = old.is_object() && found != old.end() && found->is_number();
        if (!value.is_number()) continue;
        // One float side is enough to subtract as doubles, so 10 before and 12.5 after gives 2.5
        // with no fraction lost.
        if (value.is_number_float() || (had && found->is_number_float()))
            value = value.get<double>() - (had ? found->get<double>() : 0.0);
        else
            value = value.get<long long>() - (had ? found->get<long long>() : 0LL);
    }
    // Fields of `before` that `after` leaves out count as 0 after.
    if (old.is_object())
        for (const auto& [key, value] : old.items())
            if (value.is_number() && !gain.contains(key))
                gain[key] = value.is_number_float() ? nlohmann::ordered_json(-value.get<double>())
                                                    : nlohmann::ordered_json(-value.get<long long>());
    auto out = JsonSerializer::Deserialize<AttributeStaticData>(gain);
    return out ? out : std::make_shared<AttributeStaticData>();
}

std::vector<std::string> GainToasts(const AttributeStaticData* before, const AttributeStaticData& after) {
    // A null `before` is compared as default attributes.
    const auto gain = AttributeGain(before ? *before : AttributeStaticData(), after);
    std::vector<std::string> toasts;
    for (const auto& [key, value] : gain->GetAttributeMap(false, false, true))
        toasts.push_back(LocalizationText::Get(key) + "+" + value);
    return toasts;
}

int TruncatedFightValue(RoleData& role) {
    const float value = role.FightValue(nullptr, false);
    // The limits lie inside the int range, which keeps the cast defined; a value that is not
    // finite gives 0.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2.0e9f, 2.0e9f)) : 0;
}

std::string FragmentStock::CountText() const {
    return std::to_string(own + universal) + "/" + std::to_string(need);
}

float FragmentStock::OwnFill() const {
    return need > 0 ? static_cast<float>(own) / static_cast<float>(need) : 0.0f;
}

float FragmentStock::UniversalFill() const {
    // Includes the own fragments: with 12 own, 6 universal and 30 needed this is 0.6 while OwnFill
    // is 0.4. Neither is capped at 1.
    return need > 0 && universalOwned ? static_cast<float>(own + universal) / static_cast<float>(need) : 0.0f;
}

FragmentStock ReadFragments(const CharacterClassRefrenceStaticData& row, const ItemManager* items) {
    FragmentStock stock;
    const std::string& ids = row.FragmentID;
    const auto dash = ids.find('-');
    stock.ownId = ids.substr(0, dash);
    // "A-B" gives own id A and universal id B, and a third part is ignored. Without a second dash
    // the length is oversized and substr stops at the end.
    if (dash != std::string::npos) stock.universalId = ids.substr(dash + 1, ids.find('-', dash + 1) - dash - 1);
    stock.need = std::max(row.FragmentCount, 0);
    if (!items) return stock;
    const auto countOf = [items](const std::string& id, bool* owned) {
        const auto item = id.empty() ? nullptr : items->GetItemByID(id);
        const int count = item ? std::max(item->Count, 0) : 0;
        // An emptied stack does not count as owned.
        if (owned) *owned = count > 0;
        return count;
    };
    stock.own = countOf(stock.ownId, nullptr);
    stock.universal = countOf(stock.universalId, &stock.universalOwned);
    return stock;
}

ClassUpSplit SplitClassUp(int own, int universal, int need) {
    ClassUpSplit split;
    // Widened before adding, so two large counts cannot overflow.
    const long long available = own >= need ? own : static_cast<long long>(own) + universal;
    split.enough = available >= need;
    split.ownCost = std::min(own, need);
    // The shortfall is not limited to the universal stock, so check `enough` before using it. Own
    // 30, universal 50, need 70 costs 30 and 40; with universal 10 the cost is the same but
    // `enough` is false.
    split.universalCost = own < need ? need - own : 0;
    return split;
}

int PassiveColorEntry(int rowClass, int roleClass) {
    // For a role of class 3, rows of class 5 and up give 0, class 4 gives 1, and class 3 or lower
    // gives 2.
    if (rowClass > roleClass + 1) return 0;
    return rowClass == roleClass + 1 ? 1 : 2;
}

} // namespace Game::role_training

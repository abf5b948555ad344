#include "content/PublicVariableStaticData.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "content/DataTable.h"
#include "core/MathHelper.h"
#include "core/TextFormat.h"

namespace Game {

ENG_RECORD_DEFINE(PublicVariableStaticData, ENG_FIELD(VARIABLE), ENG_FIELD(VALUE), ENG_FIELD(SValue))

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using RowMap =
    std::unordered_map<std::string, std::shared_ptr<const PublicVariableStaticData>, NameHash, std::equal_to<>>;

RowMap& s_StaticDataMap() {
    static RowMap map;
    return map;
}

int TowardZero(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

} // namespace

void PublicVariableStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& map = s_StaticDataMap();
    if (!IsFouce && !map.empty()) {
        return;
    }
    map.clear();
    const auto table = DataTable::View(inDataText);
    for (auto& row : table.CreateDataObjectByTable<PublicVariableStaticData>()) {
        if (!row || row->VARIABLE.empty()) {
            continue;
        }
        std::string name = row->VARIABLE;
        map.insert_or_assign(std::move(name), std::move(row));
    }
}

std::shared_ptr<const PublicVariableStaticData> PublicVariableStaticData::GetStaticData(std::string_view name) {
    const auto& map = s_StaticDataMap();
    if (const auto it = map.find(name); it != map.end()) {
        return it->second;
    }
    return std::make_shared<const PublicVariableStaticData>();
}

std::size_t PublicVariableStaticData::Count() {
    return s_StaticDataMap().size();
}

void PublicVariableStaticData::Clear() {
    s_StaticDataMap().clear();
}

float PublicVariableStaticData::ReadFloat(std::string_view key) {
    const auto& map = s_StaticDataMap();
    const auto it = map.find(key);
    return it == map.end() ? 0.0f : it->second->VALUE;
}

int PublicVariableStaticData::ReadInt(std::string_view key) {
    return TowardZero(ReadFloat(key));
}

std::string PublicVariableStaticData::ReadText(std::string_view key) {
    const auto& map = s_StaticDataMap();
    const auto it = map.find(key);
    return it == map.end() ? std::string{} : it->second->SValue;
}

std::string PublicVariableStaticData::ReadNumberText(std::string_view key) {
    return TextFormat::GeneralFloat(ReadFloat(key));
}

std::string PublicVariableStaticData::ReadWholeText(std::string_view key) {
    return std::to_string(ReadInt(key));
}

int PublicVariableStaticData::GetQuickChargeGoldCost(int amount) {
    const std::int64_t m = std::llabs(static_cast<long long>(amount));
    const std::int64_t q = MathHelper::NotZero(QuickCharge());
    std::int64_t cost = m / q;
    if (m % q != 0) {
        ++cost;
    }
    if (cost > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (cost < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(cost);
}

#define GC_PUBLIC_VARIABLE_DEFINE(name, key, form)                                                                     \
    GC_PUBLIC_VARIABLE_TYPE_##form PublicVariableStaticData::name() {                                                  \
        return Read##form(key);                                                                                        \
    }
GC_PUBLIC_VARIABLES(GC_PUBLIC_VARIABLE_DEFINE)
#undef GC_PUBLIC_VARIABLE_DEFINE

} // namespace Game

#include "content/PublicVariableStaticData.h"

#include <cmath>
#include <limits>

#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/TextFormat.h"

namespace Game {

ENG_RECORD_DEFINE(PublicVariableStaticData, ENG_FIELD(VARIABLE), ENG_FIELD(VALUE), ENG_FIELD(SValue))

namespace {

StaticTable<PublicVariableStaticData>& s_StaticDataMap() {
    static StaticTable<PublicVariableStaticData> map(std::string(PublicVariableStaticData::TableName),
                                                     [](const PublicVariableStaticData& row) { return row.VARIABLE; });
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
    if (!IsFouce && !map.Empty()) {
        return;
    }
    map.Clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<PublicVariableStaticData>()) {
        if (!row->VARIABLE.empty()) map.Add(std::move(row));
    }
}

std::shared_ptr<const PublicVariableStaticData> PublicVariableStaticData::GetStaticData(std::string_view name) {
    if (auto row = s_StaticDataMap().Get(name)) return row;
    return std::make_shared<const PublicVariableStaticData>();
}

std::size_t PublicVariableStaticData::Count() {
    return s_StaticDataMap().Size();
}

void PublicVariableStaticData::Clear() {
    s_StaticDataMap().Clear();
}

float PublicVariableStaticData::ReadFloat(std::string_view key) {
    const auto row = s_StaticDataMap().Find(key);
    return row ? row->VALUE : 0.0f;
}

int PublicVariableStaticData::ReadInt(std::string_view key) {
    return TowardZero(ReadFloat(key));
}

std::string PublicVariableStaticData::ReadText(std::string_view key) {
    const auto row = s_StaticDataMap().Find(key);
    return row ? row->SValue : std::string{};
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

/*
 * Holds the table of named constants and serves them as floats, whole numbers or text.
 * InitStaticData fills the table, and a change counter tells the generated getters when the row
 * they remember must be looked up again. The Read methods and GetStaticData search by name on each
 * call instead. A missing row reads as zero or empty text on both routes, so every change to the
 * table has to move the counter.
 */
#include "content/PublicVariableStaticData.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

#include "content/DataTable.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "core/TextFormat.h"

namespace Game {

ENG_RECORD_DEFINE(PublicVariableStaticData, ENG_FIELD(VARIABLE), ENG_FIELD(VALUE), ENG_FIELD(SValue))

namespace {

StaticTable<PublicVariableStaticData>& s_StaticDataMap() {
    static StaticTable<PublicVariableStaticData> map(std::string(PublicVariableStaticData::TableName),
                                                     [](const PublicVariableStaticData& row) { return row.VARIABLE; });
    return map;
}

// Drops the fraction (2.7 gives 2, -2.7 gives -2) and clamps, because converting an out-of-range
// float to int is undefined. The largest int rounds up to 2147483648 as a float, so `>=` is needed
// to catch that value too.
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

// Counts the fills and clears of the table: a getter keeps the row it found while the count stays the same (the
// table owns its rows until then), so the constants read on every hit cost no look-up by name.
std::atomic<std::uint64_t>& TableChanges() {
    static std::atomic<std::uint64_t> changes{0};
    return changes;
}

struct RowCache {
    // The count starts at 0, so this starting value differs from it and forces a look-up on the
    // first read.
    std::uint64_t seen = ~std::uint64_t{0};
    const PublicVariableStaticData* row = nullptr;
};

// A miss is remembered like a hit: the null row stands until the count changes.
[[gnu::noinline]] void FindRow(std::string_view key, RowCache& cache, std::uint64_t now) {
    cache.row = s_StaticDataMap().Find(key).get();
    cache.seen = now;
}

// Inlined into each getter: the kept answer is two loads and a compare.
[[gnu::always_inline]] inline const PublicVariableStaticData* CachedRow(std::string_view key, RowCache& cache) {
    const std::uint64_t now = TableChanges().load(std::memory_order_acquire);
    if (cache.seen != now) FindRow(key, cache, now);
    return cache.row;
}

float FromFloat(const PublicVariableStaticData* row) {
    return row ? row->VALUE : 0.0f;
}
int FromInt(const PublicVariableStaticData* row) {
    return TowardZero(FromFloat(row));
}
std::string FromText(const PublicVariableStaticData* row) {
    return row ? row->SValue : std::string{};
}
std::string FromNumberText(const PublicVariableStaticData* row) {
    return TextFormat::GeneralFloat(FromFloat(row));
}
// Truncates before formatting, so a VALUE of 2.7 reads "2".
std::string FromWholeText(const PublicVariableStaticData* row) {
    return std::to_string(FromInt(row));
}

} // namespace

void PublicVariableStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    auto& map = s_StaticDataMap();
    if (!IsFouce && !map.Empty()) {
        return;
    }
    // The count moves before the old rows go and again after the fill, so a row or a miss
    // remembered in between is not kept.
    ++TableChanges();
    map.Clear();
    for (auto& row : DataTable::View(inDataText).CreateDataObjectByTable<PublicVariableStaticData>()) {
        // Rows without a name are left out.
        if (!row->VARIABLE.empty()) map.Add(std::move(row));
    }
    ++TableChanges();
}

// Never returns null: an unknown name gives a fresh default row that is not added to the table.
std::shared_ptr<const PublicVariableStaticData> PublicVariableStaticData::GetStaticData(std::string_view name) {
    if (auto row = s_StaticDataMap().Get(name)) return row;
    return std::make_shared<const PublicVariableStaticData>();
}

std::size_t PublicVariableStaticData::Count() {
    return s_StaticDataMap().Size();
}

void PublicVariableStaticData::Clear() {
    s_StaticDataMap().Clear();
    ++TableChanges();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kPublicVariableStaticDataEndsWithTheRun =
    RunState::AtNewRun(nullptr, &PublicVariableStaticData::Clear);
} // namespace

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

// Divides the size of the amount by QuickCharge and rounds up: with a divisor of 3, both 7 and -7
// give 2 remainder 1, so 3.
int PublicVariableStaticData::GetQuickChargeGoldCost(int amount) {
    // Widened before the absolute value is taken, since the smallest int has no positive
    // counterpart in int.
    const std::int64_t m = std::llabs(static_cast<long long>(amount));
    // A missing row makes QuickCharge 0, which must not reach the division.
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

// Generates one getter per listed constant; `form` selects both the return type and the From
// function. The cache is per getter and per thread, so its plain fields are not shared between
// threads. Only the row is remembered: the conversion runs on each call.
#define GC_PUBLIC_VARIABLE_DEFINE(name, key, form)                                                                     \
    GC_PUBLIC_VARIABLE_TYPE_##form PublicVariableStaticData::name() {                                                  \
        thread_local RowCache cache;                                                                                   \
        return From##form(CachedRow(key, cache));                                                                      \
    }
GC_PUBLIC_VARIABLES(GC_PUBLIC_VARIABLE_DEFINE)
#undef GC_PUBLIC_VARIABLE_DEFINE

} // namespace Game

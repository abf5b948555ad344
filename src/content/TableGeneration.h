#pragma once

#include <atomic>
#include <cstdint>

namespace Game {

namespace static_table_detail {
// The changes of every table's rows counted together (see StaticTableGeneration).
extern std::atomic<std::uint64_t> g_TableChanges;
inline void CountTableChange() {
    g_TableChanges.fetch_add(1, std::memory_order_relaxed);
}
} // namespace static_table_detail

// Grows with every change of the rows of any table (a fill, an addition, a clear, a new run's reset): what was
// resolved from several tables still holds while it is the same. Tables fill on the table worker before the main
// thread reads them; the count is read on the main thread.
inline std::uint64_t StaticTableGeneration() {
    return static_table_detail::g_TableChanges.load(std::memory_order_relaxed);
}

} // namespace Game

/*
 * Defines the process-wide row-change counter and the warning that StaticTable::Get logs for a
 * missing key.
 */
#include "content/StaticTable.h"

#include "engine/base/Log.h"

namespace Game::static_table_detail {

std::atomic<std::uint64_t> g_TableChanges{0};

void ReportMissing(const std::string& table, const std::string& key) {
    eng::log::Warning("{}: no row \"{}\"", table, eng::log::Outside(key));
}

} // namespace Game::static_table_detail

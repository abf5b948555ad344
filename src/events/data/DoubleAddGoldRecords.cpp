/*
 * Joins the pack ids into one string and registers the double top-up records.
 */
#include "events/data/DoubleAddGoldRecords.h"

namespace Game {

std::string DoubleAddGoldTable::IAPIDString() const {
    std::string joined;
    // The dash goes in only once joined holds text: "a" and "b" give "a-b".
    for (const std::string& id : IAPStaticIDs)
        joined += (joined.empty() ? "" : "-") + id;
    return joined;
}

ENG_RECORD_DEFINE(DoubleAddGoldTable, ENG_FIELD(IAPStaticIDs))
ENG_RECORD_DEFINE(DoubleAddGoldRecord, ENG_FIELD(IAPStaticIDs))

} // namespace Game

#pragma once

#include <string>
#include <vector>

#include "activities/data/BaseBusinessActivityRecord.h"
#include "activities/data/BaseBusinessActivityTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A double top-up's table: the ids of the top-up packs that pay double during its window.
class DoubleAddGoldTable : public BaseBusinessActivityTable {
public:
    std::vector<std::string> IAPStaticIDs;

    // The ids joined by "-" in list order.
    std::string IAPIDString() const;
};
ENG_RECORD_DECLARE_DERIVED(DoubleAddGoldTable, BaseBusinessActivityTable)

// The account's double top-up record: the ids of the packs whose double has been used.
class DoubleAddGoldRecord : public BaseBusinessActivityRecord {
public:
    std::vector<std::string> IAPStaticIDs;
};
ENG_RECORD_DECLARE_DERIVED(DoubleAddGoldRecord, BaseBusinessActivityRecord)

} // namespace Game

#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "items/data/DropMainStaticData.h"

namespace Game {

class ExtraDropRateStaticData;

ENG_ENUM(DropMainStaticData::eDropType, Drop, Tag, Item)

// An extra-drop rate event: a rate added to or multiplying the drops of its table row's tags while it runs.
// Records only: nothing of the client fills or shows them yet.
class ExtraDropRateData {
public:
    enum class RateType { Plus = 0, Multiplied = 1 };
    using TagQuery = std::vector<std::vector<std::string>>;

    std::string _id;
    std::string StaticID;
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MinValue;
    DropMainStaticData::eDropType EDropType = DropMainStaticData::eDropType::Tag;
    RateType ERateType = RateType::Plus;
    float Rate = 0;

    std::shared_ptr<ExtraDropRateStaticData> StaticData() const;
    // False without a table row, else the row's check.
    bool CheckTags(const std::set<std::string>& inTags) const;
    bool CheckTags(const TagQuery& inTags) const;
    // StartTime <= now < EndTime on the game clock.
    bool InTime() const;
    // "x 1.5" for a multiplied rate, "+ 20 %" for a plus rate.
    std::string RateString() const;
};

ENG_ENUM(ExtraDropRateData::RateType, Plus, Multiplied)
ENG_RECORD_DECLARE(ExtraDropRateData)

} // namespace Game

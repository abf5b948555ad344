/*
 * Tells whether a timed rate event is running and which drop tags it touches, and formats its rate
 * for display. The tags belong to the table row named by StaticID, which is looked up again on
 * every check.
 */
#include "items/data/ExtraDropRateData.h"

#include "core/TimeHelper.h"
#include "engine/reflect/Values.h"
#include "items/data/ExtraDropRateStaticData.h"

namespace Game {

std::shared_ptr<ExtraDropRateStaticData> ExtraDropRateData::StaticData() const {
    return ExtraDropRateStaticData::GetStaticData(StaticID);
}

bool ExtraDropRateData::CheckTags(const std::set<std::string>& inTags) const {
    const auto row = StaticData();
    return row && row->CheckTags(inTags);
}

bool ExtraDropRateData::CheckTags(const TagQuery& inTags) const {
    const auto row = StaticData();
    return row && row->CheckTags(inTags);
}

// The end is exclusive, so an event starting exactly when another ends never overlaps it.
bool ExtraDropRateData::InTime() const {
    const eng::DateTime now = TimeHelper::NowTime();
    return StartTime <= now && now < EndTime;
}

std::string ExtraDropRateData::RateString() const {
    const std::string rate = eng::reflect::ToText(eng::reflect::TypeOf<float>(), &Rate);
    return ERateType == RateType::Multiplied ? "x " + rate : "+ " + rate + " %";
}

ENG_RECORD_DEFINE(ExtraDropRateData, ENG_FIELD(_id), ENG_FIELD(StaticID), ENG_FIELD(StartTime), ENG_FIELD(EndTime),
                  ENG_FIELD(EDropType), ENG_FIELD(ERateType), ENG_FIELD(Rate))

} // namespace Game

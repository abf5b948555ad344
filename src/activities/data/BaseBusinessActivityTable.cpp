/*
 * Decides whether an event's window is open and whether its current period has been seen on this
 * device.
 */
#include "activities/data/BaseBusinessActivityTable.h"

#include "core/TimeHelper.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

bool BaseBusinessActivityTable::CheckTime(eng::DateTime now) const {
    // Both ends are exclusive: a now equal to StartTime or EndTime is closed. With both times
    // unset the window stays closed, since no time is earlier than the minimum date.
    return (StartTime == eng::DateTime::MinValue || StartTime < now) && now < EndTime;
}

bool BaseBusinessActivityTable::CheckTime() const {
    return CheckTime(TimeHelper::NowTime());
}

std::string BaseBusinessActivityTable::SeenMarkerKey(std::string_view switchId, eng::DateTime endTime) {
    // Moving the end to another day yields a new key, so the event counts as unseen again.
    return std::string(switchId) + TimeHelper::GetDayString(endTime);
}

bool BaseBusinessActivityTable::Unseen(std::string_view switchId) const {
    return eng::StoredSettings::Instance().GetInt(SeenMarkerKey(switchId, EndTime), 0) == 0;
}

ENG_RECORD_DEFINE(BaseBusinessActivityTable, ENG_FIELD(Version), ENG_FIELD(_id), ENG_FIELD(StartTime),
                  ENG_FIELD(EndTime))

} // namespace Game

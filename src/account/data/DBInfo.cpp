/*
 * Turns a server entry's raw fields into display values: Status serves as a localization key, and
 * the id is reduced to a short number.
 */
#include "account/data/DBInfo.h"

#include <charconv>

#include "content/LocalizationText.h"

namespace Game {

std::string DBInfo::StatusText() const {
    return LocalizationText::Get(Status);
}

int DBInfo::GetNameIndex() const {
    long long value = 0;
    const auto [end, ec] = std::from_chars(_id.data(), _id.data() + _id.size(), value);
    // The whole id must parse: "10023" gives 23, while "12a" or a number too large for long long
    // gives 0.
    if (_id.empty() || ec != std::errc() || end != _id.data() + _id.size()) return 0;
    return static_cast<int>(value % 10000);
}

ENG_RECORD_DEFINE(DBInfo, ENG_FIELD(CNChannel), ENG_FIELD(CNChannelName), ENG_FIELD(_id), ENG_FIELD(Name),
                  ENG_FIELD(Status), ENG_FIELD(Time), ENG_FIELD(IsOn))

} // namespace Game

#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The body of "ActivityHandler.AddAcivityCount": the activity whose plays are bought back.
class AddAcivityCountRequest {
public:
    std::string Activity;
};

ENG_RECORD(AddAcivityCountRequest, ENG_FIELD(Activity))

// Its reply: the activity's new play record and the account's premium-currency balance after the charge ("Gold",
// as the server wrote it: absent or unreadable, the balance is kept).
class AddAcivityCountResult {
public:
    std::string Activity;
    int Count = 0;
    int RetryCount = 0;
    eng::DateTime Time;
    std::optional<std::string> Gold;
};

ENG_RECORD(AddAcivityCountResult, ENG_FIELD(Activity), ENG_FIELD(Count), ENG_FIELD(RetryCount), ENG_FIELD(Time),
           ENG_FIELD(Gold))

} // namespace Game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One mail of the account as the mail query answers it; so far what the reminders read.
class MailData {
public:
    std::string _id;
    std::string StaticID;
    // When the mail was sent, on the game clock.
    eng::DateTime CreateTime = eng::DateTime::MinValue;
    // The mail's items were taken (or it had none and was read).
    bool Received = false;
};

ENG_RECORD(MailData, ENG_FIELD(_id), ENG_FIELD(StaticID), ENG_FIELD(CreateTime), ENG_FIELD(Received))

// The reply of the mailbox query.
class QueryAllMailResult {
public:
    std::vector<std::shared_ptr<MailData>> Mails;
};

ENG_RECORD(QueryAllMailResult, ENG_FIELD(Mails))

} // namespace Game

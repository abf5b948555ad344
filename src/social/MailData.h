#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One mail of the account as the mail query answers it; so far what the reminders read.
class MailData {
public:
    std::string _id;
    // The mail's items were taken (or it had none and was read).
    bool Received = false;
};

ENG_RECORD(MailData, ENG_FIELD(_id), ENG_FIELD(Received))

} // namespace Game

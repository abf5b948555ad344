#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// An account lock: forever or until EndTime. A lock the player asked for (reason "SelfLock") is an account
// removal and reports the removal error id.
class LockAccountInfo {
public:
    static constexpr const char* SelfLockReason = "SelfLock";

    std::string _id;
    bool Forever = false;
    eng::DateTime EndTime = eng::DateTime::MinValue;
    std::string Reason;

    // "RemoveAccountError " (with its trailing blank) for a self lock, else "LockAccountError".
    const char* ErrorID() const { return Reason == SelfLockReason ? "RemoveAccountError " : "LockAccountError"; }
};

ENG_RECORD(LockAccountInfo, ENG_FIELD(_id), ENG_FIELD(Forever), ENG_FIELD(EndTime), ENG_FIELD(Reason))

} // namespace Game

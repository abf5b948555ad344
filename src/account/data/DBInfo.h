#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One game server of the server list ("AccountHandler.GetDBList").
class DBInfo {
public:
    static constexpr const char* InitDBID = "1";
    static constexpr const char* Good = "UI_ServerStatus_Good";
    static constexpr const char* New = "UI_ServerStatus_New";
    static constexpr const char* Busy = "UI_ServerStatus_Busy";
    static constexpr const char* Update = "UI_ServerStatus_Update";

    std::optional<std::string> CNChannel;
    std::string CNChannelName;
    std::string _id = InitDBID;
    std::string Name = std::string("Server_") + InitDBID;
    std::string Status = Good;
    eng::DateTime Time = eng::DateTime::MinValue;
    bool IsOn = false;

    // The localized text of Status.
    std::string StatusText() const;
    // The id modulo 10000; an id that is not a decimal integer gives 0.
    int GetNameIndex() const;
};

ENG_RECORD_DECLARE(DBInfo)

} // namespace Game

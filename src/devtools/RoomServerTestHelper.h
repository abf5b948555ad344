#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Game {

// Records room messages to text files, one file per network id: "<id>_RoomTestCmd.txt" in the working folder,
// one JSON line per message holding the id, the message and the seconds since that id's previous message. The
// files stay open for the rest of the process. Used by test scenes only.
class RoomServerTestHelper {
public:
    static constexpr const char* TimeKey = "Time";
    static constexpr const char* CmdKey = "Cmd";
    static constexpr const char* FileName = "RoomTestCmd.txt";

    // Appends one message of a network id to its file (opened on the id's first message). The id comes from a
    // room server and names a file, so only ids of ASCII letters, digits, "_" and "-" are recorded; any other id
    // is logged and its message skipped (false).
    static bool OnDataReceive(const std::string& netID, const nlohmann::ordered_json& message);

    // Whether the id may name a record file.
    static bool IsRecordableID(std::string_view netID);
    // The file an id's messages go to.
    static std::string RecordFileName(const std::string& netID);
};

} // namespace Game

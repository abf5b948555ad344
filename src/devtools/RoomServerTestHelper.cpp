/*
 * Writes incoming room messages to one text file per network id. OnDataReceive checks the id,
 * then, under one process-wide lock, finds or opens the id's stream, builds a JSON line and
 * updates the id's time. Streams and times live in a single shared Recorder.
 */
#include "devtools/RoomServerTestHelper.h"

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "rooms/RoomControl.h"

namespace Game {

namespace {

using Clock = std::chrono::steady_clock;

// The open record files and the time of each id's last message; messages may arrive on a network thread.
struct Recorder {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<std::ofstream>> StreamMap;
    std::map<std::string, Clock::time_point> LastUpdateTimeMap;
};

// Built on the first call and never deleted, so a message that arrives while static objects are
// being destroyed still finds a live mutex and maps.
Recorder& TheRecorder() {
    static Recorder* recorder = new Recorder(); // the files stay open until the process ends
    return *recorder;
}

bool IsIDCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

// An id such as "room_7-a" passes; "a/b" or "a.b" fails, which keeps separators and dots out of
// the file name.
bool RoomServerTestHelper::IsRecordableID(std::string_view netID) {
    if (netID.empty()) return false;
    for (char c : netID)
        if (!IsIDCharacter(c)) return false;
    return true;
}

std::string RoomServerTestHelper::RecordFileName(const std::string& netID) {
    return netID + "_" + FileName;
}

bool RoomServerTestHelper::OnDataReceive(const std::string& netID, const nlohmann::ordered_json& message) {
    if (!IsRecordableID(netID)) {
        eng::log::Error("room message recorder: network id '{}' cannot name a file; message not recorded", netID);
        return false;
    }
    Recorder& recorder = TheRecorder();
    std::lock_guard lock(recorder.mutex);
    auto stream = recorder.StreamMap.find(netID);
    if (stream == recorder.StreamMap.end()) {
        // Append mode keeps the lines of earlier runs. A stream that fails to open is not stored,
        // so the id's next message tries again.
        auto file = std::make_unique<std::ofstream>(RecordFileName(netID), std::ios::app);
        if (!*file) {
            eng::log::Error("room message recorder: cannot open {}", RecordFileName(netID));
            return false;
        }
        stream = recorder.StreamMap.emplace(netID, std::move(file)).first;
        // Seeds the time so the first message's gap is close to zero; without an entry, operator[]
        // would yield the clock's epoch.
        recorder.LastUpdateTimeMap[netID] = Clock::now();
    }
    const Clock::time_point now = Clock::now();
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line[RoomControl::NetIDKey] = netID;
    line[CmdKey] = message;
    line[TimeKey] = std::chrono::duration<double>(now - recorder.LastUpdateTimeMap[netID]).count();
    recorder.LastUpdateTimeMap[netID] = now;
    *stream->second << line.dump() << std::endl; // written through at once
    return true;
}

} // namespace Game

/*
 * Reads the settings file over a struct that starts with its defaults. Load parses the file into
 * one JSON object, then hands each setting to a reader for its type, which writes only a value
 * that passes its check. One bad value thus costs only its own setting.
 */
#include "room/RoomSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace room {

namespace {

// A missing name is passed over silently. The range is checked as long long, before the narrowing
// to int: with a least of 1, both 0 and 5000000000 are refused. So is 5.0, which the parser holds
// as a floating-point number.
void ReadInt(const nlohmann::json& file, const char* name, int& into, int least) {
    const auto it = file.find(name);
    if (it == file.end()) return;
    if (!it->is_number_integer() || it->get<long long>() < least || it->get<long long>() > 1'000'000) {
        eng::log::Warning("room: the setting {} is not a whole number of at least {}; keeping {}", name, least, into);
        return;
    }
    into = it->get<int>();
}

void ReadText(const nlohmann::json& file, const char* name, std::string& into) {
    const auto it = file.find(name);
    if (it == file.end()) return;
    // An empty text counts as wrong too, so the file cannot blank a setting.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        eng::log::Warning("room: the setting {} is not a text; keeping the default", name);
        return;
    }
    into = it->get<std::string>();
}

void ReadBool(const nlohmann::json& file, const char* name, bool& into) {
    const auto it = file.find(name);
    if (it == file.end()) return;
    if (!it->is_boolean()) {
        eng::log::Warning("room: the setting {} is not true or false; keeping {}", name, into);
        return;
    }
    into = it->get<bool>();
}

} // namespace

RoomSettings RoomSettings::Load(const std::string& resourcesFolder) {
    RoomSettings settings;
    const std::string path = resourcesFolder + "/" + FileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::log::Warning("room: no settings file {}; using the defaults", path);
        return settings;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is no object: the
    // check below catches it along with valid JSON such as a list.
    const auto file = nlohmann::json::parse(text.str(), nullptr, false);
    if (!file.is_object()) {
        eng::log::Error("room: the settings file {} is not a JSON object; using the defaults", path);
        return settings;
    }
    ReadText(file, "Version", settings.version);
    ReadInt(file, "IdleSeconds", settings.idleSeconds, 1);
    ReadInt(file, "FloodMessagesPerSecond", settings.floodMessagesPerSecond, 1);
    ReadInt(file, "FloodStrikes", settings.floodStrikes, 1);
    ReadInt(file, "StartAnswerSeconds", settings.startAnswerSeconds, 0);
    ReadInt(file, "MemberCheckSeconds", settings.memberCheckSeconds, 1);
    ReadInt(file, "ReportExpirySeconds", settings.reportExpirySeconds, 2);
    // roomServerKey keeps its default whatever the file holds, and the log names the file, not the
    // key.
    if (file.contains("RoomServerKey"))
        eng::log::Warning("room: the settings file {} holds a key, which is no setting of that file: ignored", path);
    ReadInt(file, "LoadWaitSeconds", settings.loadWaitSeconds, 0);
    ReadInt(file, "EnterSeconds", settings.enterSeconds, 1);
    ReadInt(file, "PendingLinks", settings.pendingLinks, 1);
    ReadInt(file, "PvpLimitSeconds", settings.pvpLimitSeconds, 0);
    ReadInt(file, "EndReplySeconds", settings.endReplySeconds, 1);
    ReadInt(file, "OverWaitSeconds", settings.overWaitSeconds, 1);
    ReadBool(file, "SendRing", settings.sendRing);
    return settings;
}

} // namespace room

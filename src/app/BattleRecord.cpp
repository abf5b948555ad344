/*
 * Turns a battle record into a JSON file and back, and holds the request-body helpers that the
 * recorder and the replayer share. Save and Load mirror each other: Load reads with at() the keys
 * Save writes, so a field added to one side must be added to the other, and a file without it is
 * then refused. Bodies, errors and replies pass through BytesJson on the way out and BytesOf on
 * the way in, because a JSON string cannot hold arbitrary bytes. WithoutSession and RouteOf look
 * at a body alone and need no record.
 */
#include "app/BattleRecord.h"

#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/web/WebRequest.h"

namespace app {

using nlohmann::ordered_json;

namespace {

// The dump the game-server transport sends bodies with, so that a body read back dumps to the same bytes.
std::string Dump(const ordered_json& json, int indent = -1) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw out
    // of Save. An indent of -1 gives the compact single-line form.
    return json.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

// Steps from lead byte to lead byte; the top bits of each give the length of its sequence. For
// 0xC3 0xA9, 0xC3 >> 5 is 6, so two bytes are expected, and 0xA9 & 0xC0 is 0x80 as a continuation
// byte needs. Empty input passes, so it is stored as a plain string.
bool IsUtf8(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        if (lead < 0x80)
            length = 1;
        else if ((lead >> 5) == 0x6)
            length = 2;
        else if ((lead >> 4) == 0xE)
            length = 3;
        else if ((lead >> 3) == 0x1E)
            length = 4;
        // Length 0 is a byte that cannot start a sequence, such as a stray 0x80. The second test
        // catches a sequence cut short by the end of the text, which the loop below would
        // otherwise read past.
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Text as a JSON string; other bytes (a server may send anything) as {"hex": "..."}, so that they are read back
// as they were.
ordered_json BytesJson(const std::string& bytes) {
    if (IsUtf8(bytes)) return bytes;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Without the cast, a char above 0x7F could be negative and index before the table. Byte
        // 0x9C becomes "9c".
        hex += kHex[static_cast<unsigned char>(c) >> 4];
        hex += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    return {{"hex", hex}};
}

// Accepts only the lower-case digits BytesJson writes; -1 makes BytesOf throw.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The inverse of BytesJson. A value that is neither a string nor an object with a "hex" string
// throws, and Load reports that as an incomplete record.
std::string BytesOf(const ordered_json& json) {
    if (json.is_string()) return json.get<std::string>();
    const std::string hex = json.at("hex").get<std::string>();
    if (hex.size() % 2 != 0) throw std::invalid_argument("hex bytes of odd length");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("not hex bytes");
        // The pair "9c" gives 9 * 16 + 12 = 156, the byte 0x9C. The even length checked above
        // guarantees that hex[i + 1] exists.
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return bytes;
}

ordered_json ExchangeJson(const BattleRecord::Exchange& e) {
    return {{"sent", e.sent},
            {"done", e.done},
            {"method", e.method},
            {"url", e.url},
            {"body", BytesJson(e.body)},
            {"code", e.code},
            {"networkError", e.networkError},
            {"error", BytesJson(e.error)},
            {"reply", BytesJson(e.reply)}};
}

// Reads the keys ExchangeJson writes; a missing key or a wrong type throws into Load's handler.
BattleRecord::Exchange ExchangeOf(const ordered_json& j) {
    BattleRecord::Exchange e;
    e.sent = j.at("sent").get<std::int64_t>();
    e.done = j.at("done").get<std::int64_t>();
    e.method = j.at("method").get<std::string>();
    e.url = j.at("url").get<std::string>();
    e.body = BytesOf(j.at("body"));
    e.code = j.at("code").get<long>();
    e.networkError = j.at("networkError").get<bool>();
    e.error = BytesOf(j.at("error"));
    e.reply = BytesOf(j.at("reply"));
    return e;
}

} // namespace

bool BattleRecord::Save(const std::string& path, std::string& error) const {
    ordered_json json = {
        {"format", Format},
        {"seed", seed},
        {"options",
         {{"autoFight", autoFight}, {"developer", developer}, {"answer", answer}, {"name", name}, {"until", until}}},
        {"server", server},
        {"startUtcTicks", startUtcTicks},
        {"localOffsetMinutes", localOffsetMinutes},
        {"tablesVersion", tablesVersion},
        {"levelDesign", levelDesign},
        {"levelDesignVersion", levelDesignVersion},
        {"stage", stage},
        {"entryFrame", entryFrame},
        {"endFrame", endFrame},
        {"exitCode", exitCode}};
    // Created as an array so that a run without requests writes [] and not null.
    ordered_json list = ordered_json::array();
    for (const Exchange& e : exchanges)
        list.push_back(ExchangeJson(e));
    json["exchanges"] = std::move(list);
    // An input without an answer is written as null, which Load turns back into none. That keeps
    // it distinct from an empty answer.
    ordered_json answers = ordered_json::array();
    for (const Input& input : inputs)
        answers.push_back({{"frame", input.frame},
                           {"panel", input.panel},
                           {"answer", input.answer ? ordered_json(*input.answer) : ordered_json()}});
    json["inputs"] = std::move(answers);
    json["frames"] = frames;
    json["stageEnd"] =
        stageEnd ? ordered_json{{"frame", stageEnd->frame}, {"route", stageEnd->route}, {"body", stageEnd->body}}
                 : ordered_json();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    // An indent of 1 puts each element on its own line, so two records can be compared with text
    // tools.
    out << Dump(json, 1) << '\n';
    // Closing flushes the buffered text, so a write that fails only at this point, as on a full
    // disk, still shows in the stream state tested next.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::optional<BattleRecord> BattleRecord::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value instead of a throw. The object
    // test matters too, since value() below throws on anything but an object.
    const ordered_json json = ordered_json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = path + " is not JSON";
        return std::nullopt;
    }
    // Checked before the other fields, so a file of another format gets this message and not one
    // about a missing key.
    if (json.value("format", std::string()) != Format) {
        error = path + " is not a battle record of the format \"" + std::string(Format) + "\"";
        return std::nullopt;
    }
    // One handler covers missing keys, wrong types and bad hex, as each throws a std::exception.
    // The half-filled record is dropped with the scope.
    try {
        BattleRecord record;
        record.seed = json.at("seed").get<std::uint64_t>();
        const ordered_json& options = json.at("options");
        record.autoFight = options.at("autoFight").get<bool>();
        record.developer = options.at("developer").get<bool>();
        record.answer = options.at("answer").get<std::string>();
        record.name = options.at("name").get<std::string>();
        record.until = options.at("until").get<std::string>();
        record.server = json.at("server").get<std::string>();
        record.startUtcTicks = json.at("startUtcTicks").get<std::int64_t>();
        record.localOffsetMinutes = json.at("localOffsetMinutes").get<int>();
        record.tablesVersion = json.at("tablesVersion").get<std::string>();
        record.levelDesign = json.at("levelDesign").get<std::string>();
        record.levelDesignVersion = json.at("levelDesignVersion").get<std::string>();
        record.stage = json.at("stage").get<std::string>();
        record.entryFrame = json.at("entryFrame").get<std::int64_t>();
        record.endFrame = json.at("endFrame").get<std::int64_t>();
        record.exitCode = json.at("exitCode").get<int>();
        for (const auto& e : json.at("exchanges"))
            record.exchanges.push_back(ExchangeOf(e));
        for (const auto& i : json.at("inputs")) {
            Input input{i.at("frame").get<std::int64_t>(), i.at("panel").get<std::string>(), std::nullopt};
            if (!i.at("answer").is_null()) input.answer = i.at("answer").get<std::string>();
            record.inputs.push_back(std::move(input));
        }
        record.frames = json.at("frames").get<std::vector<std::string>>();
        if (const ordered_json& end = json.at("stageEnd"); !end.is_null())
            record.stageEnd = StageEnd{end.at("frame").get<std::int64_t>(), end.at("route").get<std::string>(),
                                       end.at("body").get<std::string>()};
        return record;
    } catch (const std::exception& e) {
        error = path + " is not a whole battle record: " + e.what();
        return std::nullopt;
    }
}

// Even a body without a session is parsed and dumped again, so spacing does not count when two
// results are compared. The order of the keys does, because ordered_json keeps it.
std::string BattleRecord::WithoutSession(const std::string& body) {
    ordered_json envelope = ordered_json::parse(body, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("data") || !envelope["data"].is_object())
        return body;
    // Erasing a key that is absent does nothing.
    envelope["data"].erase("SessionID");
    return Dump(envelope);
}

// Empty also stands for a body that is not JSON or whose route is not a string, so callers cannot
// tell these cases apart.
std::string BattleRecord::RouteOf(const std::string& body) {
    const ordered_json envelope = ordered_json::parse(body, nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("route") ||
        !envelope["route"].is_string())
        return {};
    return envelope["route"].get<std::string>();
}

const char* BattleRecord::MethodOf(const eng::WebRequest& request) {
    switch (request.method()) {
    case eng::WebRequest::Method::Get:
        return "GET";
    case eng::WebRequest::Method::Put:
        return "PUT";
    case eng::WebRequest::Method::Post:
        return "POST";
    // Leaves the switch for the return below, which also gives a value outside the listed ones a
    // name.
    case eng::WebRequest::Method::File:
        break;
    }
    return "FILE";
}

} // namespace app

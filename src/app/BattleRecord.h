#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class WebRequest;
}

namespace app {

// What a run consumed and what its battle looked like, as `game-client --record FILE` writes it and `--replay FILE`
// reads it back: the seed and the options the run answered with, the start of its dates, the versions of the
// design tables and of the level design it fought on, every exchange with the game server (what was sent in
// which frame, what came back in which frame), the headless answers it gave (the player's inputs), and from the
// stage entry on one summary per frame and the end-of-stage request. Frames are the engine's frame counts.
struct BattleRecord {
    static constexpr const char* Format = "game-client battle record 1";

    // One network request and its outcome.
    struct Exchange {
        std::int64_t sent = 0;  // the frame that sent it
        std::int64_t done = -1; // the frame whose start completed it; -1: never completed
        std::string method;     // "GET", "PUT" or "POST"
        std::string url;
        std::string body;
        long code = 0;
        bool networkError = false;
        std::string error;
        std::string reply;
    };
    // One answer a headless run gave to a panel that waits for a player; none: it left the panel to a player.
    struct Input {
        std::int64_t frame = 0;
        std::string panel;
        std::optional<std::string> answer;
    };
    // The end-of-stage request: its route and its body without the envelope's session.
    struct StageEnd {
        std::int64_t frame = 0;
        std::string route;
        std::string body;
    };

    std::uint64_t seed = 0;
    // The options a headless run answers and stops with.
    bool autoFight = false;
    bool developer = false;
    std::string answer = "yes";
    std::string name = "Hero";
    std::string until;
    // The game-server address the requests went to.
    std::string server;
    // The run's dates at its first frame: UTC ticks and the local offset.
    std::int64_t startUtcTicks = 0;
    int localOffsetMinutes = 0;
    // The design tables' version (StaticDataControl's queue digest, hex) and the level design fought on, by name
    // and version (a digest of its template, hex); empty when the run never got there.
    std::string tablesVersion;
    std::string levelDesign;
    std::string levelDesignVersion;
    // The stage entered: its scene id, and the frame after which the battle scene was up. Frame summaries start
    // with the next frame.
    std::string stage;
    std::int64_t entryFrame = -1;
    // The frame the run ended after, and its exit code.
    std::int64_t endFrame = 0;
    int exitCode = 0;

    std::vector<Exchange> exchanges;
    std::vector<Input> inputs;
    // frames[i] summarises frame entryFrame + 1 + i.
    std::vector<std::string> frames;
    std::optional<StageEnd> stageEnd;

    // Writes the record as JSON; false with the reason.
    bool Save(const std::string& path, std::string& error) const;
    // Reads a record; none with the reason when the file is missing, is not JSON or is not a record of this format.
    static std::optional<BattleRecord> Load(const std::string& path, std::string& error);

    // A request body (the game server's envelope {"data", "route"}) with the data's "SessionID" taken out: the
    // session is the one part of a request that may differ between two runs of the same battle. A body that is not
    // such an envelope comes back as it is.
    static std::string WithoutSession(const std::string& body);
    // The envelope's route, or empty.
    static std::string RouteOf(const std::string& body);
    // A request's method as an exchange names it: "GET", "PUT", "POST" (or "FILE", which is no exchange).
    static const char* MethodOf(const eng::WebRequest& request);
};

} // namespace app

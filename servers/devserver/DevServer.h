#pragma once

#include <memory>
#include <string>
#include <vector>

namespace devserver {

// One request as the server received it: the route, and the data object as JSON text as read (short keys
// expanded) and as sent (short keys unexpanded).
struct DevRequest {
    std::string route;
    std::string data;
    std::string sentData;
};

// A room server the region list names: its "host:port", its region (also its `_id`) and its room count.
struct DevRegionServer {
    std::string address;
    int region = 1;
    int count = 0;
};

struct DevServerOptions {
    // Always the loopback host; 0 picks a free port (Port() reports it).
    int port = 0;
    // Seeds the session ids.
    unsigned seed = 1;
    // Versions the patch list names; empty: the resources' "Version" text, else "1.0.0".
    std::vector<std::string> patchVersions;
    // Where the short-key table and the version text are read; empty: the engine's resources folder.
    std::string resourcesFolder;
    // Opt-in: the folder of patch files served under ServerSettingsHandler::PatchFilesPath, and the patch list
    // then names the chain of `patchChainFile` with this server as its patch address. Empty: no patches. When
    // the folder or the chain cannot be used the server logs it and runs without patches.
    std::string patchFolder;
    // Empty: "<resources>/DemoPatches/chain.json".
    std::string patchChainFile;
    // The server list: the demo list of 1 or of 3 servers (ServerListHandler::DemoList).
    int serverCount = 1;
    // The first this many server-list requests are answered with an error (to try the client's retry).
    int dbListErrors = 0;
    // The first this many end-of-story requests are answered with an error (to try the story's error box).
    int endStoryErrors = 0;
    // The login bulletin's "WebGLDataPath": the web root a preload build reads its packaged set from.
    std::string webGLDataPath;
    // The feature switches of new accounts (a bit set in Base64 text); empty: every switch off.
    std::string newAccountSwitches;
    // The SQLite file the accounts and the server's records are kept in (loaded at start, written as they
    // change); empty: in memory only, a fresh seeded store each start.
    std::string storeFile;
    // What a store file that cannot be used does to Start: Recover logs it and goes on (a damaged file is moved
    // aside as "<file>.damaged" and a new store made in its place; a file that cannot be opened or written leaves
    // the store in memory); Refuse fails the start.
    enum class StoreProblem { Recover, Refuse };
    StoreProblem storeProblem = StoreProblem::Recover;
    // The key the room server's requests carry ("RoomServerHandler" routes), the same the room server is given;
    // empty: the room routes answer nobody.
    std::string roomServerKey;
};

// The local development game server: speaks the request envelope {"data", "route"} on
// "/Router/RouterHandler.ashx" (PUT, and POST for the plain client), answers JSON objects or error texts
// "<id>_<message>", keeps a small seeded store (in memory, or in a store file), and logs each request with its
// secrets masked. Every route but those a client sends before its login needs the live session of the account it
// names; a route it does not know gets an empty object. Serves on its own threads, the requests of different
// accounts side by side; Start and Stop from one thread.
class DevServer {
public:
    static constexpr const char* Host = "127.0.0.1";
    static constexpr const char* EndpointPath = "/Router/RouterHandler.ashx";

    explicit DevServer(DevServerOptions options = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Opens the store file, binds and starts serving; false (logged, and Failure() says which) when the store file
    // is refused, the port cannot be bound or it already runs.
    bool Start();
    enum class StartFailure { None, Store, Listen };
    StartFailure Failure() const;
    // Stops serving and waits for the server thread; safe to call twice.
    void Stop();
    bool Running() const;
    int Port() const;
    // "127.0.0.1:<port>": host and port, the form the client's settings use.
    std::string Address() const;
    // Requests answered so far.
    std::size_t RequestCount() const;
    // The requests received so far (the latest 10,000), oldest first, for tests that check what a client sent and
    // in which order; ClearJournal forgets them.
    std::vector<DevRequest> Journal() const;
    void ClearJournal();
    // The routes answered without a session, in text order.
    std::vector<std::string> BeforeLoginRoutes() const;
    // The room server ("host:port") the room brokering routes name; empty: none.
    void SetRoomServerAddress(const std::string& address);
    // The servers "MatchRoomHandler.QueryRegionsInfo" lists in place of the one room server; empty: that one.
    void SetRegionServers(const std::vector<DevRegionServer>& servers);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace devserver

#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/DevTables.h"
#include "support/RoomKey.h"
#include "support/SourceDir.h"
#include "support/client/DevPeer.h"

namespace devserver_test {

// The built-in resources folder.
inline std::string Resources() {
    return (gc_test::SourceDir() / "resources").string();
}

// The design tables of the built-in resources, loaded once per process as a server of its own loads them.
inline void LoadTables() {
    static const int loaded = devserver::DevTables::Load(Resources());
    ASSERT_GT(loaded, 20);
}

// A fresh, empty folder under the system's temporary folder, removed with what it holds when it goes.
class Scratch {
public:
    Scratch() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("gc-devserver-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// An in-process devserver over the design tables, with field names on the wire, and a peer talking to it.
class DevServerFixture : public ::testing::Test {
protected:
    using Json = gc_test::DevPeer::Json;

    static devserver::DevServerOptions Options() {
        devserver::DevServerOptions options;
        options.resourcesFolder = "/nonexistent"; // no short-key table: field names on the wire
        options.roomServerKey = gc_test::kRoomKey;
        return options;
    }
    // A room of the room server in battle with the members in a scene, as its report tells the game server (a new
    // room each call); its id.
    static std::string BattleRoom(gc_test::DevPeer& peer, const std::string& scene,
                                  const std::vector<std::string>& members) {
        return peer.ReportBattle(scene, members, gc_test::kRoomKey);
    }
    void SetUp() override { LoadTables(); }

    // The account's money as its login reply or a GM command tells it (-1 when the reply has none).
    static int MoneyOf(const Json& reply) {
        if (reply.is_object() && reply.contains("Money")) return reply["Money"].get<int>();
        if (reply.is_object() && reply.contains("Info")) return reply["Info"]["Money"].get<int>();
        return -1;
    }
};

} // namespace devserver_test

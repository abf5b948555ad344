#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "devserver/StageHandler.h"
#include "engine/base/Log.h"

namespace {

using devserver::DevServer;
using devserver::DevServerOptions;
using devserver::DevStore;
using devserver_test::DevServerFixture;
using devserver_test::Scratch;

// The devserver on a store file: what it keeps survives a restart on the same file, and a file it cannot read is
// replaced (or refused) without a crash.
class StoreFileTest : public DevServerFixture {
protected:
    // A server on the scratch store file, started.
    std::unique_ptr<DevServer> Open(DevServerOptions::StoreProblem problem = DevServerOptions::StoreProblem::Recover) {
        DevServerOptions options = Options();
        options.storeFile = file;
        options.storeProblem = problem;
        auto server = std::make_unique<DevServer>(std::move(options));
        started = server->Start();
        return server;
    }
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    Scratch scratch;
    const std::string file = scratch.File("store.db");
    bool started = false;
    const std::string known = DevStore::KnownAccountID;
};

TEST_F(StoreFileTest, AccountsRecordsAndSessionsSurviveARestart) {
    std::string knownSession;
    std::string newcomer;
    std::string newcomerSession;
    {
        auto server = Open();
        ASSERT_TRUE(started);
        gc_test::DevPeer peer(server->Address());
        ASSERT_TRUE(peer.Login(known).is_object());
        ASSERT_EQ(MoneyOf(peer.SendJson("AccountHandler.GMAddMoney", {{"AID", known}, {"Money", 1000}})), 6000);
        ASSERT_TRUE(peer.SendJson("StageHandler.EndStory", {{"AID", known}, {"SceneID", "3"}}).is_object());
        newcomer = peer.Login("")["AID"];
        ASSERT_TRUE(peer.SendJson("AccountHandler.SetName", {{"AID", newcomer}, {"Name", "Newcomer"}}).is_object());
        knownSession = peer.sessions.at(known);
        newcomerSession = peer.sessions.at(newcomer);
        server->Stop();
    }
    auto server = Open();
    ASSERT_TRUE(started);
    gc_test::DevPeer peer(server->Address());
    // The sessions of the last run are live: no login needed.
    EXPECT_EQ(MoneyOf(peer.SendJson("AccountHandler.GMAddMoney",
                                    {{"AID", known}, {"SessionID", knownSession}, {"Money", 0}})),
              6000 + devserver::StageHandler::FirstStoryMoney);
    const Json card = peer.SendJson("AccountHandler.GetPlayerCard",
                                    {{"AID", newcomer}, {"SessionID", newcomerSession}, {"CardID", newcomer}});
    EXPECT_EQ(card["Info"]["Name"], "Newcomer");
    // The story stays seen, and a new account does not take an id of the last run.
    EXPECT_EQ(peer.Send("StageHandler.EndStory", {{"AID", known}, {"SessionID", knownSession}, {"SceneID", "3"}}),
              "StageError_Reward has been get");
    const std::string another = peer.Login("")["AID"];
    EXPECT_NE(another, newcomer);
    EXPECT_GT(std::stoll(another), std::stoll(newcomer));
}

TEST_F(StoreFileTest, ALoggedOutSessionStaysRefusedAfterARestart) {
    std::string session;
    {
        auto server = Open();
        gc_test::DevPeer peer(server->Address());
        ASSERT_TRUE(peer.Login(known).is_object());
        session = peer.sessions.at(known);
        ASSERT_EQ(peer.Send("AccountHandler.RemoveSession", {{"AID", known}}).rfind("{", 0), 0u);
    }
    auto server = Open();
    gc_test::DevPeer peer(server->Address());
    EXPECT_EQ(peer.Send("AccountHandler.GMAddMoney", {{"AID", known}, {"SessionID", session}}),
              "SessionError_the session is not valid");
    EXPECT_TRUE(peer.Login(known).is_object());
}

struct Damage {
    const char* name;
    // Damages the store file at the path (a store of this server, written by an earlier run).
    void (*apply)(const std::string& path);
};

void Garbage(const std::string& path) {
    std::ofstream(path, std::ios::trunc) << std::string(4096, 'x');
}
void Truncated(const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 3);
}
// An SQL statement run on the file as another program would.
void Sql(const std::string& path, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
void BrokenRecord(const std::string& path) {
    Sql(path, "UPDATE accounts SET record = '{\"money\": \"lots\"' WHERE id = '100001'");
}
void RecordOfTheWrongType(const std::string& path) {
    Sql(path, "UPDATE accounts SET record = '{\"id\": \"100001\", \"money\": \"lots\"}' WHERE id = '100001'");
}
void OtherFormat(const std::string& path) {
    Sql(path, "UPDATE store SET value = 'devserver-store 99' WHERE key = 'format'");
}
void OtherTables(const std::string& path) {
    Sql(path, "CREATE TABLE settings (key TEXT)");
}
void ServerRecordsLost(const std::string& path) {
    Sql(path, "DELETE FROM store WHERE key = 'server'");
}

class DamagedStoreTest : public StoreFileTest, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        StoreFileTest::SetUp();
        {
            auto server = Open();
            ASSERT_TRUE(started);
            gc_test::DevPeer peer(server->Address());
            ASSERT_TRUE(peer.Login(known).is_object());
        }
        GetParam().apply(file);
    }
};

// A damaged file is logged, moved aside and replaced by a fresh store that serves.
TEST_P(DamagedStoreTest, IsReplacedWhenTheServerRecovers) {
    eng::log::Capture capture;
    auto server = Open();
    ASSERT_TRUE(started);
    EXPECT_TRUE(capture.Contains(eng::log::Level::Error, "is damaged")) << GetParam().name;
    EXPECT_TRUE(std::filesystem::exists(file + ".damaged"));
    gc_test::DevPeer peer(server->Address());
    const Json login = peer.Login(known);
    ASSERT_TRUE(login.is_object());
    EXPECT_EQ(login["Info"]["Money"], 5000);
    server->Stop();
    // The new file is a store in its turn.
    auto again = Open();
    EXPECT_TRUE(started);
    EXPECT_FALSE(capture.Contains(eng::log::Level::Error, "cannot write"));
}

// A server that refuses a damaged file does not start, and leaves the file as it was.
TEST_P(DamagedStoreTest, IsRefusedUntouchedWhenTheServerRefuses) {
    const std::string before = ReadFile(file);
    auto server = Open(DevServerOptions::StoreProblem::Refuse);
    EXPECT_FALSE(started);
    EXPECT_EQ(server->Failure(), DevServer::StartFailure::Store);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", &Garbage}, Damage{"Truncated", &Truncated},
                                           Damage{"BrokenRecord", &BrokenRecord},
                                           Damage{"RecordOfTheWrongType", &RecordOfTheWrongType},
                                           Damage{"OtherFormat", &OtherFormat}, Damage{"OtherTables", &OtherTables},
                                           Damage{"ServerRecordsLost", &ServerRecordsLost}),
                         [](const auto& c) { return std::string(c.param.name); });

// A store file that cannot be made at all (its folder is missing) leaves a recovering server in memory.
TEST_F(StoreFileTest, AFileThatCannotBeMadeLeavesTheStoreInMemory) {
    eng::log::Capture capture;
    DevServerOptions options = Options();
    options.storeFile = scratch.File("none/store.db");
    DevServer server(options);
    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(capture.Contains(eng::log::Level::Error, "cannot be used"));
    gc_test::DevPeer peer(server.Address());
    EXPECT_TRUE(peer.Login(known).is_object());
    options.storeProblem = DevServerOptions::StoreProblem::Refuse;
    DevServer refusing(options);
    EXPECT_FALSE(refusing.Start());
    EXPECT_EQ(refusing.Failure(), DevServer::StartFailure::Store);
}

} // namespace

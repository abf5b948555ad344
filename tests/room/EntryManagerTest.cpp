// The entry server's client: it asks the entry server of the build settings for the room servers' list, tries again
// every 10 s of game time while no list has come, keeps the first list, says it closes and goes when the link ends.
// The entry server here is a plain loopback socket the test drives.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "net/socket/FrameCodec.h"
#include "rooms/EntryManager.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/ServerSetting.h"
#include "support/EngineTest.h"

namespace room_test {
namespace {

using Json = nlohmann::ordered_json;
using Game::GNET::MatchRoom::EntryManager;

// True when the message, or a member of its batch, holds the key.
bool Holds(const Json& message, const char* key) {
    if (!message.is_object()) return false;
    if (message.contains(key)) return true;
    if (const auto batch = message.find("#sd"); batch != message.end() && batch->is_array())
        for (const auto& part : *batch)
            if (Holds(part, key)) return true;
    return false;
}

class EntryManagerTest : public gc_test::EngineTest {
protected:
    void SetUp() override {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listenFd_, 8), 0);
        ASSERT_EQ(::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length), 0);
        auto& setting = Game::MiscSetting::Instance();
        savedIp_ = setting.EntryIP;
        savedPort_ = setting.EntryPort;
        setting.EntryIP = "127.0.0.1";
        setting.EntryPort = ntohs(address.sin_port);
        savedList_ = Game::RoomNetworkManager::ServerSetting();
        Game::RoomNetworkManager::ServerSetting().reset();
    }
    void TearDown() override {
        for (int fd : {first_, second_, listenFd_})
            if (fd >= 0) ::close(fd);
        auto& setting = Game::MiscSetting::Instance();
        setting.EntryIP = savedIp_;
        setting.EntryPort = savedPort_;
        Game::RoomNetworkManager::ServerSetting() = savedList_;
    }

    // Steps frames until the entry server takes a connection (real time bound); -1 when none came.
    int AcceptWithin(double seconds) {
        int fd = -1;
        StepUntilReal(
            [&] {
                fd = ::accept(listenFd_, nullptr, nullptr);
                return fd >= 0;
            },
            seconds);
        return fd;
    }
    int AcceptNow() { return ::accept(listenFd_, nullptr, nullptr); }
    static void SendFrame(int fd, const Json& message) {
        const std::string text = message.dump();
        const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(text.size()));
        std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
        bytes += text;
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Steps frames until a message holding the key arrives on fd (real time bound).
    bool ReceiveWithin(int fd, const char* key, double seconds) {
        Net::FrameCodec codec(16192);
        bool found = false;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        StepUntilReal(
            [&] {
                std::uint8_t buffer[4096];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n > 0)
                    codec.Feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)),
                               [&](std::span<const std::uint8_t> payload) {
                                   found =
                                       found || Holds(Json::parse(payload.begin(), payload.end(), nullptr, false), key);
                                   return true;
                               });
                return found;
            },
            seconds);
        return found;
    }
    // Steps frames until fd's peer has closed it (real time bound).
    bool ClosedWithin(int fd, double seconds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        return StepUntilReal(
            [&] {
                char byte;
                return ::recv(fd, &byte, 1, 0) == 0;
            },
            seconds);
    }

    int listenFd_ = -1;
    int first_ = -1;
    int second_ = -1;

private:
    std::string savedIp_;
    int savedPort_ = 0;
    std::shared_ptr<Game::ServerSetting> savedList_;
};

TEST_F(EntryManagerTest, TriesAgainEveryTenSecondsOfGameTimeThenKeepsTheFirstListAndGoes) {
    eng::Ref<EntryManager> entry(eng::GameObject::Create("Entry")->AddComponent<EntryManager>());
    first_ = AcceptWithin(5);
    ASSERT_GE(first_, 0) << "no connection to the entry server";
    // The entry server stays silent: nothing new before 10 s of game time, a new link after them.
    Step(9 * 60);
    EXPECT_LT(AcceptNow(), 0) << "tried again before 10 s";
    Step(2 * 60);
    second_ = AcceptWithin(5);
    ASSERT_GE(second_, 0) << "no second try after 10 s of game time";
    EXPECT_TRUE(ClosedWithin(first_, 5)) << "the first link stays open beside the second";

    SendFrame(second_, {{"Servers", Json::array({{{"_id", 3}, {"IP", "10.0.0.5"}, {"Port", 7100}}})}});
    ASSERT_TRUE(StepUntilReal([] { return Game::RoomNetworkManager::ServerSetting() != nullptr; }, 5));
    const auto& list = Game::RoomNetworkManager::ServerSetting()->Servers;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->_id, 3);
    EXPECT_EQ(list[0]->IP.value_or(""), "10.0.0.5");
    EXPECT_EQ(list[0]->Port, 7100);
    EXPECT_TRUE(ReceiveWithin(second_, "Close", 5)) << "no close message after the list";

    // The entry server ends the link: the object goes.
    ::close(second_);
    second_ = -1;
    EXPECT_TRUE(StepUntilReal([&] { return entry.Get() == nullptr; }, 5));
}

TEST_F(EntryManagerTest, AListAlreadyThereMeansNoConnectionAndTheObjectGoes) {
    Game::RoomNetworkManager::ServerSetting() = std::make_shared<Game::ServerSetting>();
    eng::Ref<EntryManager> entry(eng::GameObject::Create("Entry")->AddComponent<EntryManager>());
    EXPECT_TRUE(StepUntilReal([&] { return entry.Get() == nullptr; }, 5));
    Step(11 * 60);
    EXPECT_LT(AcceptNow(), 0);
}

} // namespace
} // namespace room_test

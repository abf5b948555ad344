// A link's send queue as the loop writes it once a turn: every frame queued in a turn, and across turns whose
// writes the socket took only in part, reaches the member whole and in order.
#include "room/RoomLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/socket/FrameCodec.h"

namespace {

class RoomLinkQueue : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        // A small socket buffer, so that a turn's queue goes out over several writes.
        const int small = 4096;
        ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
        link = std::make_unique<room::RoomLink>(fds[0], 1, 8u << 20, 0);
        peer = fds[1];
    }
    void TearDown() override { ::close(peer); }

    // What the member has received so far, at most `most` bytes of it, cut into frames.
    void Receive(std::size_t most) {
        char buffer[8192];
        while (most > 0) {
            const ssize_t n = ::read(peer, buffer, std::min(sizeof buffer, most));
            if (n <= 0) return;
            most -= static_cast<std::size_t>(n);
            codec.Feed(std::span(reinterpret_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(n)),
                       [this](std::span<const std::uint8_t> payload) {
                           received.emplace_back(reinterpret_cast<const char*>(payload.data()), payload.size());
                           return true;
                       });
        }
    }

    std::unique_ptr<room::RoomLink> link;
    int peer = -1;
    Net::FrameCodec codec;
    std::vector<std::string> received;
};

TEST_F(RoomLinkQueue, ATurnsFramesArriveWholeAndInOrderInOneWrite) {
    std::vector<std::string> sent;
    for (int i = 0; i < 5; ++i) {
        sent.push_back("{\"CI\":3,\"ID\":\"100001_1\",\"P\":[\"" + std::to_string(i) + "\",\"0.0\"]}");
        ASSERT_TRUE(link->Send(sent.back()));
    }
    Receive(1 << 16);
    EXPECT_TRUE(received.empty()) << "nothing goes out before the turn's flush";
    ASSERT_TRUE(link->Flush());
    EXPECT_FALSE(link->WantsWrite());
    Receive(1 << 16);
    EXPECT_EQ(received, sent);
}

TEST_F(RoomLinkQueue, FramesQueuedWhileEarlierOnesWaitForTheSocketKeepTheirOrder) {
    std::vector<std::string> sent;
    std::size_t backlog = 0;
    bool compacted = false;
    for (int turn = 0; turn < 60; ++turn) {
        // Frames of several sizes, some larger than the socket takes at once.
        std::size_t queued = 0;
        for (int frame = 0; frame < 20; ++frame) {
            std::string payload = "turn " + std::to_string(turn) + " frame " + std::to_string(frame) + " ";
            payload.append(static_cast<std::size_t>((turn * 37 + frame * 211) % 3000), static_cast<char>('a' + frame));
            ASSERT_TRUE(link->Send(payload));
            queued += payload.size() + Net::FrameCodec::HeaderSize;
            sent.push_back(std::move(payload));
        }
        // The member takes two thirds of each turn's bytes: the queue never empties, and more than half of what
        // it holds has gone out once it is past the size at which that part is cut off.
        backlog += queued / 3;
        for (int i = 0; i < 10'000 && link->QueuedBytes() > backlog; ++i) {
            ASSERT_TRUE(link->Flush());
            Receive(1 << 16);
        }
        compacted = compacted || (link->WantsWrite() && backlog > (1u << 17));
    }
    EXPECT_TRUE(compacted) << "the queue held frames while most of it had gone out";
    for (int i = 0; i < 10'000 && (link->WantsWrite() || received.size() < sent.size()); ++i) {
        ASSERT_TRUE(link->Flush());
        Receive(1 << 16);
    }
    EXPECT_FALSE(link->WantsWrite());
    ASSERT_EQ(received.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ(received[i], sent[i]) << "frame " << i;
}

} // namespace

// The pool that writes a busy step's queues side by side: every link's frames reach its own peer whole and in
// order, and a failed send is reported for its own link only.
#include "room/RoomFlushPool.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/socket/FrameCodec.h"
#include "room/RoomLink.h"

namespace {

struct LinkPair {
    std::unique_ptr<room::RoomLink> link;
    int peer = -1;
};

LinkPair MakePair(std::uint64_t serial) {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    return {std::make_unique<room::RoomLink>(fds[0], serial, 1u << 20, 0), fds[1]};
}

std::string ReadAll(int fd, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, bytes.data() + got, size - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

class RoomFlushPoolTest : public ::testing::TestWithParam<int> {};

TEST_P(RoomFlushPoolTest, EveryLinkReachesItsOwnPeerInOrder) {
    room::RoomFlushPool pool(GetParam());
    constexpr int kLinks = 200; // far above the parallel threshold
    std::vector<LinkPair> pairs;
    std::vector<room::RoomLink*> links;
    std::vector<std::string> expected(kLinks);
    for (int i = 0; i < kLinks; ++i) {
        pairs.push_back(MakePair(static_cast<std::uint64_t>(i + 1)));
        links.push_back(pairs.back().link.get());
    }
    for (int frame = 0; frame < 5; ++frame)
        for (int i = 0; i < kLinks; ++i) {
            const std::string payload = "link " + std::to_string(i) + " frame " + std::to_string(frame);
            ASSERT_TRUE(links[static_cast<std::size_t>(i)]->Send(payload));
            expected[static_cast<std::size_t>(i)] += payload;
        }
    std::vector<int> errors;
    pool.Flush(links, errors);
    ASSERT_EQ(errors.size(), links.size());
    for (int i = 0; i < kLinks; ++i) {
        const auto index = static_cast<std::size_t>(i);
        EXPECT_EQ(errors[index], 0) << i;
        EXPECT_FALSE(links[index]->WantsWrite()) << i;
        const std::size_t size = expected[index].size() + 5 * Net::FrameCodec::HeaderSize;
        const std::string got = ReadAll(pairs[index].peer, size);
        std::string payloads;
        Net::FrameCodec codec;
        codec.Feed(std::span(reinterpret_cast<const std::uint8_t*>(got.data()), got.size()),
                   [&payloads](std::span<const std::uint8_t> payload) {
                       payloads.append(reinterpret_cast<const char*>(payload.data()), payload.size());
                       return true;
                   });
        EXPECT_EQ(payloads, expected[index]) << i;
        ::close(pairs[index].peer);
    }
}

TEST_P(RoomFlushPoolTest, AFailedSendIsReportedForItsOwnLink) {
    room::RoomFlushPool pool(GetParam());
    std::vector<LinkPair> pairs;
    std::vector<room::RoomLink*> links;
    for (int i = 0; i < 64; ++i) {
        pairs.push_back(MakePair(static_cast<std::uint64_t>(i + 1)));
        links.push_back(pairs.back().link.get());
        ASSERT_TRUE(links.back()->Send("hello"));
    }
    ::close(pairs[17].peer); // this member is gone
    pairs[17].peer = -1;
    std::vector<int> errors;
    pool.Flush(links, errors);
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(errors[i] != 0, i == 17) << i;
        EXPECT_FALSE(links[i]->Closing()) << "the loop marks a link, not the pool";
        if (pairs[i].peer >= 0) ::close(pairs[i].peer);
    }
    EXPECT_EQ(errors[17], EPIPE);
}

INSTANTIATE_TEST_SUITE_P(Workers, RoomFlushPoolTest, ::testing::Values(0, 1, 3),
                         [](const auto& p) { return "Workers" + std::to_string(p.param); });

} // namespace

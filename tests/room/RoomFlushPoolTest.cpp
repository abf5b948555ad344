// The pool that writes a busy step's queues, on both of its roads (a send a link, side by side on its workers, or
// the whole step in one call of the send ring): every link's frames reach its own peer whole and in order, the rest
// of a queue the socket took only part of goes out after it in order, a failed send is reported for its own link
// only, and a process whose kernel refuses the ring writes with sends.
#include "room/RoomFlushPool.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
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

std::string PayloadsOf(const std::string& bytes) {
    std::string payloads;
    Net::FrameCodec codec;
    codec.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
               [&payloads](std::span<const std::uint8_t> payload) {
                   payloads.append(reinterpret_cast<const char*>(payload.data()), payload.size());
                   return true;
               });
    return payloads;
}

// A loopback TCP link whose socket buffers are small, so that a queue of a few hundred KB goes out in parts.
LinkPair MakeSmallTcpPair() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(listener, 1), 0);
    EXPECT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    ::setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    EXPECT_EQ(::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const int fd = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return {std::make_unique<room::RoomLink>(fd, 1, 1u << 20, 0), peer};
}

// The pool's road: workers beside the loop for a send a link, or the send ring.
struct FlushRoad {
    int workers;
    bool ring;
};

class RoomFlushPoolTest : public ::testing::TestWithParam<FlushRoad> {
protected:
    void SetUp() override {
        pool_ = std::make_unique<room::RoomFlushPool>(GetParam().workers, GetParam().ring);
        if (GetParam().ring && !pool_->UsesRing()) GTEST_SKIP() << "this kernel refuses the send ring";
        ASSERT_FALSE(pool_->UsesRing() && pool_->Workers() > 0) << "the ring writes without workers";
    }
    std::unique_ptr<room::RoomFlushPool> pool_;
};

TEST_P(RoomFlushPoolTest, EveryLinkReachesItsOwnPeerInOrder) {
    room::RoomFlushPool& pool = *pool_;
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
        EXPECT_EQ(PayloadsOf(ReadAll(pairs[index].peer, size)), expected[index]) << i;
        ::close(pairs[index].peer);
    }
}

TEST_P(RoomFlushPoolTest, AFailedSendIsReportedForItsOwnLink) {
    room::RoomFlushPool& pool = *pool_;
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

// A queue far larger than the socket takes: each flush writes a part, frames queued meanwhile go after it, and the
// peer reads every frame once, in order.
TEST_P(RoomFlushPoolTest, ThePartOfAQueueTheSocketDidNotTakeGoesOutInOrder) {
    LinkPair pair = MakeSmallTcpPair();
    std::vector<room::RoomLink*> links{pair.link.get()};
    std::string expected;
    int queued = 0;
    const auto queue = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++queued) {
            const std::string payload = "frame " + std::to_string(queued) + " " + std::string(200 + queued % 97, 'x');
            ASSERT_TRUE(pair.link->Send(payload));
            expected += payload;
        }
    };
    queue(1500); // about 450 KB
    std::vector<int> errors;
    pool_->Flush(links, errors);
    ASSERT_EQ(errors[0], 0);
    ASSERT_TRUE(pair.link->WantsWrite()) << "the socket took the whole queue: the test needs a part left";
    ASSERT_GT(pair.link->QueuedBytes(), 0u);
    std::string got;
    char buffer[65536];
    for (int round = 0; round < 3000 && (pair.link->WantsWrite() || queued < 3000); ++round) {
        pollfd readable{pair.peer, POLLIN, 0};
        if (::poll(&readable, 1, 10) > 0) {
            const ssize_t n = ::recv(pair.peer, buffer, sizeof buffer, MSG_DONTWAIT);
            ASSERT_GT(n, 0);
            got.append(buffer, static_cast<std::size_t>(n));
        }
        if (round % 20 == 0 && queued < 3000) queue(100);
        pool_->Flush(links, errors);
        ASSERT_EQ(errors[0], 0);
    }
    ASSERT_FALSE(pair.link->WantsWrite());
    const std::size_t total = expected.size() + static_cast<std::size_t>(queued) * Net::FrameCodec::HeaderSize;
    got += ReadAll(pair.peer, total - got.size());
    EXPECT_EQ(got.size(), total);
    EXPECT_EQ(PayloadsOf(got), expected);
    ::close(pair.peer);
}

// A peer that reset the connection: the flush reports the link's error, never a signal or a hang.
TEST_P(RoomFlushPoolTest, APeerThatResetTheLinkIsReportedAsItsError) {
    LinkPair pair = MakeSmallTcpPair();
    std::vector<room::RoomLink*> links{pair.link.get()};
    ASSERT_TRUE(pair.link->Send("before the reset"));
    std::vector<int> errors;
    pool_->Flush(links, errors);
    ASSERT_EQ(errors[0], 0);
    const linger reset{1, 0};
    ::setsockopt(pair.peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(pair.peer); // unread bytes and no linger: the peer's side answers with a reset
    int error = 0;
    for (int i = 0; i < 50 && error == 0; ++i) {
        ASSERT_TRUE(pair.link->Send("after the reset"));
        pool_->Flush(links, errors);
        error = errors[0];
        if (error == 0) ::usleep(1000);
    }
    EXPECT_TRUE(error == ECONNRESET || error == EPIPE) << std::strerror(error);
}

INSTANTIATE_TEST_SUITE_P(Roads, RoomFlushPoolTest,
                         ::testing::Values(FlushRoad{0, false}, FlushRoad{1, false}, FlushRoad{3, false},
                                           FlushRoad{0, true}),
                         [](const auto& p) {
                             return p.param.ring ? std::string("Ring") : "Workers" + std::to_string(p.param.workers);
                         });

// A process whose seccomp filter refuses the ring (as a container's may): the pool asked for it writes with sends,
// and the frames still arrive.
// In a child process: a seccomp filter refuses the ring (as a container's may); the pool asked for it writes with
// sends and the frames still arrive. 0 when all held, else the step that failed.
int WriteWithTheRingRefused() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return 2;
    room::RoomFlushPool pool(0, true);
    if (pool.UsesRing()) return 3;
    LinkPair pair = MakePair(1);
    std::vector<room::RoomLink*> links{pair.link.get()};
    if (!pair.link->Send("still out")) return 4;
    std::vector<int> errors;
    pool.Flush(links, errors);
    if (errors[0] != 0 || pair.link->WantsWrite()) return 5;
    if (PayloadsOf(ReadAll(pair.peer, Net::FrameCodec::HeaderSize + 9)) != "still out") return 6;
    return 0;
}

TEST(RoomFlushPoolFallback, APoolWhoseRingIsRefusedWritesWithSends) {
    EXPECT_EXIT(std::_Exit(WriteWithTheRingRefused()), ::testing::ExitedWithCode(0), "");
}

} // namespace

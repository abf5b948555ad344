// A link's reads: whatever pieces a member's frames arrive in, each payload comes out whole and in order, read
// after read, from the one buffer the reads share.
#include "room/RoomLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/socket/FrameCodec.h"

namespace {

class RoomLinkRead : public ::testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
        link = std::make_unique<room::RoomLink>(fds[0], 1, 1u << 20, 0);
        peer = fds[1];
    }
    void TearDown() override { ::close(peer); }

    void Write(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(peer, bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
    }

    std::unique_ptr<room::RoomLink> link;
    int peer = -1;
};

std::string Frame(const std::string& payload) {
    const auto header = Net::FrameCodec::EncodeHeader(static_cast<std::uint32_t>(payload.size()));
    return std::string(reinterpret_cast<const char*>(header.data()), header.size()) + payload;
}

// Payloads of many sizes: empty, shorter and longer than a short string, larger than one receive takes.
std::vector<std::string> Payloads() {
    std::vector<std::string> payloads;
    int n = 0;
    for (const std::size_t size : {0, 1, 15, 16, 17, 120, 16'383, 16'384, 40'000, 3, 0, 70'000, 9}) {
        std::string payload = "#" + std::to_string(n++) + ":";
        for (std::size_t i = 0; payload.size() < size; ++i)
            payload.push_back(static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(n)) % 26));
        payloads.push_back(size == 0 ? std::string() : payload);
    }
    return payloads;
}

TEST_F(RoomLinkRead, FramesInAnyPiecesComeOutWholeAndInOrderAcrossReads) {
    const std::vector<std::string> sent = Payloads();
    std::string stream;
    for (const std::string& payload : sent)
        stream += Frame(payload);
    // Pieces that cut headers and payloads anywhere; the reads' payloads are kept without a clear in between, so
    // every payload is found again by its place in the shared buffer.
    room::RoomLink::Payloads payloads;
    constexpr std::array<std::size_t, 7> kPieces{1, 3, 2, 4096, 7, 30'000, 11};
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const std::size_t piece = std::min(kPieces[i % kPieces.size()], stream.size() - at);
        Write(stream.substr(at, piece));
        at += piece;
        ASSERT_TRUE(link->Read(payloads, 0)) << link->CloseReason();
    }
    ASSERT_EQ(payloads.Count(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(payloads[i], sent[i]) << "payload " << i;
}

TEST_F(RoomLinkRead, AClearedBufferHoldsOnlyTheNextReadsPayloads) {
    const std::vector<std::string> sent = Payloads();
    room::RoomLink::Payloads payloads;
    std::vector<std::string> received;
    // Each turn writes two frames and the start of the next; the turn's read is cleared before it.
    std::string stream;
    for (const std::string& payload : sent)
        stream += Frame(payload);
    std::size_t at = 0;
    for (std::size_t frame = 0; frame < sent.size(); frame += 2) {
        std::size_t end = at;
        for (std::size_t f = frame; f < std::min(frame + 2, sent.size()); ++f)
            end += Net::FrameCodec::HeaderSize + sent[f].size();
        end = std::min(stream.size(), end + 3);
        Write(stream.substr(at, end - at));
        at = end;
        payloads.Clear();
        ASSERT_TRUE(link->Read(payloads, 0)) << link->CloseReason();
        for (std::size_t i = 0; i < payloads.Count(); ++i)
            received.emplace_back(payloads[i]);
    }
    EXPECT_EQ(received, sent);
}

} // namespace

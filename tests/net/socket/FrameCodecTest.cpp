/*
 * Feeds byte streams to a FrameCodec and checks which payloads reach the handler, what Feed
 * returns and what stays buffered. A frame is the marker 0x21, a four-byte little-endian length
 * and the payload. The table cases push a list of chunks through one codec each, since a socket
 * read can end in the middle of a frame; the single tests after them cover limits, early stop,
 * pending text and header encoding. The codec keeps state between Feed calls, so the order of
 * chunks matters.
 */
#include "net/socket/FrameCodec.h"

#include "SocketTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Net::FrameCodec;
using SocketTest::Bytes;
using SocketTest::Frame;
using SocketTest::HeaderWithLength;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Copies the half-open range [from, to). Nothing checks the bounds, so from <= to <= bytes.size()
// must hold.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

struct ChunkCase {
    std::string Name;
    std::vector<Bytes> Chunks;                 // one Feed each, in order
    // Needs one entry per chunk, an empty one where no frame completes: the test indexes it with
    // the chunk number unchecked.
    std::vector<std::vector<std::string>> Out; // payloads expected after each chunk
    FrameCodec::Result Final = FrameCodec::Result::Ok;
};

std::ostream& operator<<(std::ostream& out, const ChunkCase& c) {
    return out << c.Name;
}

class FrameCodecChunks : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(FrameCodecChunks, HandsOverExactlyTheCompletePayloadsAfterEachRead) {
    const ChunkCase& c = GetParam();
    FrameCodec codec;
    FrameCodec::Result result = FrameCodec::Result::Ok;
    for (std::size_t i = 0; i < c.Chunks.size(); ++i) {
        // Starts empty for each chunk, so a payload handed over too early or twice shows up at the
        // chunk that caused it.
        std::vector<std::string> got;
        result = codec.Feed(c.Chunks[i], [&got](std::span<const std::uint8_t> payload) {
            got.emplace_back(payload.begin(), payload.end());
            return true;
        });
        EXPECT_EQ(got, c.Out[i]) << "after chunk " << i;
    }
    // Holds the result of the last Feed, so a case that expects an error must put the bad bytes in
    // its last chunk.
    EXPECT_EQ(result, c.Final);
    if (c.Final != FrameCodec::Result::Ok) {
        EXPECT_FALSE(codec.LastError().empty());
    }
}

// 12 bytes: 5 of header and 7 of payload. Cuts at 3 and 8 therefore split it inside the length
// field and after three payload bytes.
const Bytes kThree = Frame("{\"a\":1}");

INSTANTIATE_TEST_SUITE_P(
    Streams, FrameCodecChunks,
    ::testing::Values(
        ChunkCase{"TwoFramesInOneRead", {Join({Frame("one"), Frame("two")})}, {{"one", "two"}}},
        ChunkCase{"OneFrameOverThreeReads",
                  {Slice(kThree, 0, 3), Slice(kThree, 3, 8), Slice(kThree, 8, kThree.size())},
                  {{}, {}, {"{\"a\":1}"}}},
        ChunkCase{"GarbageBeforeTheMarkerIsSkipped", {Join({Bytes{0, 1, 2, 3}, Frame("x")})}, {{"x"}}},
        ChunkCase{"GarbageInItsOwnReadIsSkipped", {Bytes{7, 7, 7}, Frame("y")}, {{}, {"y"}}},
        ChunkCase{"SplitLengthField", {Slice(Frame("split"), 0, 3), Slice(Frame("split"), 3, 10)}, {{}, {"split"}}},
        ChunkCase{"ZeroLengthFrameGivesAnEmptyPayload", {Join({Frame(""), Frame("z")})}, {{"", "z"}}},
        ChunkCase{"FrameAfterAFrameTailInTheSameRead",
                  {Slice(kThree, 0, 6), Join({Slice(kThree, 6, kThree.size()), Frame("next")})},
                  {{}, {"{\"a\":1}", "next"}}},
        ChunkCase{"NegativeLengthIsAnError", {HeaderWithLength(-1)}, {{}}, FrameCodec::Result::NegativeLength},
        ChunkCase{"LengthAboveTheCapIsAnError",
                  {HeaderWithLength(FrameCodec::MaxPayloadLength + 1)},
                  {{}},
                  FrameCodec::Result::LengthOverLimit},
        ChunkCase{"FramesBeforeABadLengthAreStillHandedOver",
                  {Join({Frame("ok"), HeaderWithLength(-5)})},
                  {{"ok"}},
                  FrameCodec::Result::NegativeLength}),
    [](const auto& p) { return p.param.Name; });

TEST(FrameCodec, AcceptsALengthExactlyAtTheCapWithoutBufferingMoreThanTheFrame) {
    FrameCodec codec;
    // Sends the header alone: a length equal to the cap is accepted and the codec waits for the
    // payload. One more than the cap is the LengthOverLimit case in the table.
    EXPECT_EQ(codec.Feed(HeaderWithLength(FrameCodec::MaxPayloadLength), [](auto) { return true; }),
              FrameCodec::Result::Ok);
    EXPECT_EQ(codec.BufferedBytes(), FrameCodec::HeaderSize);
}

TEST(FrameCodec, ClosesOnBytesWithoutAMarkerBeyondTheCapButNotBefore) {
    FrameCodec codec;
    const Bytes garbage(64 * 1024, 0x00);
    std::size_t fed = 0;
    FrameCodec::Result result = FrameCodec::Result::Ok;
    // The second condition bounds the loop if the codec accepts too much. Together with the check
    // on fed below, it pins the refusal to the chunk that crosses the limit.
    while (result == FrameCodec::Result::Ok && fed <= FrameCodec::MaxUnmatchedBytes) {
        result = codec.Feed(garbage, [](auto) { return true; });
        fed += garbage.size();
        if (result == FrameCodec::Result::Ok) {
            EXPECT_EQ(codec.BufferedBytes(), 0u) << "unmatched bytes are counted, not kept";
        }
    }
    EXPECT_EQ(result, FrameCodec::Result::NoMarkerWithinLimit);
    EXPECT_GT(fed, FrameCodec::MaxUnmatchedBytes);
}

TEST(FrameCodec, AMarkerResetsTheUnmatchedCount) {
    FrameCodec codec;
    // Two of these chunks together exceed MaxUnmatchedBytes, so the second round would fail if the
    // frame between them did not set the count back.
    const Bytes garbage(FrameCodec::MaxUnmatchedBytes / 2 + 1, 0x00);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(codec.Feed(garbage, [](auto) { return true; }), FrameCodec::Result::Ok);
        EXPECT_EQ(codec.Feed(Frame("m"), [](auto) { return true; }), FrameCodec::Result::Ok);
    }
}

TEST(FrameCodec, DescribesWhatACloseWouldLose) {
    FrameCodec codec;
    EXPECT_FALSE(codec.PendingDescription().has_value());
    // Eight bytes are the 5-byte header and three payload bytes, hence 3 of 10.
    codec.Feed(Slice(Frame("0123456789"), 0, 8), [](auto) { return true; });
    EXPECT_EQ(codec.PendingDescription(), "Incomplete Message (3 of 10 bytes received)");
    codec.Reset();
    // A marker with one length byte: the total is not known yet, so the text gives the raw byte
    // count instead.
    codec.Feed(Bytes{0x21, 0x01}, [](auto) { return true; });
    EXPECT_EQ(codec.PendingDescription(), "Unprocessed data 2 bytes");
}

TEST(FrameCodec, StopsWhenTheHandlerSaysSoAndKeepsTheRest) {
    FrameCodec codec;
    int calls = 0;
    // The first call raises calls to 1, and 1 < 1 is false, so the handler stops the codec after
    // "a".
    codec.Feed(Join({Frame("a"), Frame("b")}), [&calls](auto) { return ++calls < 1; });
    EXPECT_EQ(calls, 1);
    std::vector<std::string> rest;
    // Feeding no new bytes still works through what is buffered. Getting just "b" shows that the
    // refused call had consumed "a".
    codec.Feed({}, [&rest](std::span<const std::uint8_t> p) {
        rest.emplace_back(p.begin(), p.end());
        return true;
    });
    EXPECT_EQ(rest, std::vector<std::string>{"b"});
}

TEST(FrameCodec, EncodesTheLengthLittleEndianAfterTheMarker) {
    const auto header = FrameCodec::EncodeHeader(0x01020304);
    EXPECT_EQ(header, (std::array<std::uint8_t, 5>{0x21, 0x04, 0x03, 0x02, 0x01}));
}

} // namespace

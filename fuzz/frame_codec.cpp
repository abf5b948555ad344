// Room and peer byte streams through the frame codec. The stream is fed once whole and once cut into pieces whose
// sizes come from the first input byte; both must hand over the same payloads and end in the same result,
// whatever the cut. Payloads must lie inside the buffer (ASan checks the spans) and within the length limit.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/socket/FrameCodec.h"
#include "support/FuzzSupport.h"

namespace {

using Payloads = std::vector<std::vector<std::uint8_t>>;

Net::FrameCodec::Result FeedAll(Net::FrameCodec& codec, std::span<const std::uint8_t> stream, std::size_t piece,
                                Payloads& out) {
    auto result = Net::FrameCodec::Result::Ok;
    const auto collect = [&out](std::span<const std::uint8_t> payload) {
        GC_FUZZ_CHECK(payload.size() <= static_cast<std::size_t>(Net::FrameCodec::MaxPayloadLength));
        out.emplace_back(payload.begin(), payload.end());
        return true;
    };
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        result = codec.Feed(stream.subspan(at, std::min(piece, stream.size() - at)), collect);
        if (result != Net::FrameCodec::Result::Ok) break;
    }
    (void)codec.PendingDescription();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::Cursor input(data, size);
    const std::size_t piece = 1 + input.Byte() % 64;
    const auto stream = input.RestBytes();

    Net::FrameCodec whole(64);
    Payloads wholePayloads;
    const auto wholeResult = FeedAll(whole, stream, stream.size() + 1, wholePayloads);

    Net::FrameCodec cut(64);
    Payloads cutPayloads;
    const auto cutResult = FeedAll(cut, stream, piece, cutPayloads);

    GC_FUZZ_CHECK(wholeResult == cutResult);
    GC_FUZZ_CHECK(wholePayloads == cutPayloads);
    if (wholeResult == Net::FrameCodec::Result::Ok) GC_FUZZ_CHECK(whole.BufferedBytes() == cut.BufferedBytes());

    // A handler that stops after the first frame keeps the rest buffered; a reset codec starts clean.
    Net::FrameCodec stopping(64);
    const auto stopResult = stopping.Feed(stream, [](std::span<const std::uint8_t>) { return false; });
    if (stopResult == Net::FrameCodec::Result::Ok) GC_FUZZ_CHECK(stopping.BufferedBytes() <= stream.size());
    stopping.Reset();
    GC_FUZZ_CHECK(stopping.BufferedBytes() == 0 && !stopping.PendingDescription());
    return 0;
}

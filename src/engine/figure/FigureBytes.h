#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace eng::figure {

// Reads the little-endian fields of the figure formats, each read checked against the end of the bytes. The
// first failed read or check keeps its reason and offset; later reads fail too, so a parser may read a whole
// record and test once.
class FigureBytes {
public:
    explicit FigureBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Magic(std::string_view magic);
    bool U8(std::uint8_t& out);
    bool U16(std::uint16_t& out);
    bool U32(std::uint32_t& out);
    // A finite float.
    bool F32(float& out);
    // A name: one length byte (1 to 64) and that many bytes, none of them 0.
    bool Name(std::string& out);
    // Fails with the reason when the condition does not hold.
    bool Check(bool condition, std::string_view reason);
    // Fails unless every byte has been read.
    bool End();
    // End, then whether every read held; logs the first failure as an error of the named asset of that kind
    // ("figure model \"Cat.moc\": ...").
    bool Finish(std::string_view kind, std::string_view name);

    bool ok() const { return error_.empty(); }
    // The first reason with its byte offset ("... at byte 12"), or empty.
    std::string Error() const;

private:
    bool Take(std::size_t count, const std::uint8_t*& at, std::string_view what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string error_;
    std::size_t errorOffset_ = 0;
};

} // namespace eng::figure

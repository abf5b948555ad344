#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace figure_test {

// Writes the little-endian fields of the figure formats, for test files.
struct FigureBytesWriter {
    std::vector<std::uint8_t> bytes;

    FigureBytesWriter& Raw(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    FigureBytesWriter& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    FigureBytesWriter& U16(std::uint16_t v) {
        return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8));
    }
    FigureBytesWriter& U32(std::uint32_t v) {
        return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16));
    }
    FigureBytesWriter& F32(float v) { return U32(std::bit_cast<std::uint32_t>(v)); }
    FigureBytesWriter& Name(std::string_view name) { return U8(static_cast<std::uint8_t>(name.size())).Raw(name); }
};

// A model: 200 x 100 canvas, 2 slots, parts Body (slot 0) and Hat (opacity 0, no slot), parameters AngleX
// (-30..30, 0) and EyeOpenL (0..1, 1).
inline FigureBytesWriter GoodModel() {
    FigureBytesWriter w;
    w.Raw("FGMD").U16(1).U16(0).F32(200).F32(100).U16(2);
    w.U16(2).Name("Body").F32(1).U8(0).Name("Hat").F32(0).U8(0xFF);
    w.U16(2).Name("AngleX").F32(-30).F32(30).F32(0).Name("EyeOpenL").F32(0).F32(1).F32(1);
    return w;
}

// A motion of `ms` moving AngleX from 0 to 20 at its middle and back to 0 at its end.
inline FigureBytesWriter GoodMotion(bool loop, std::uint32_t ms = 1000) {
    FigureBytesWriter w;
    w.Raw("FGMO").U16(1).U8(loop ? 1 : 0).U8(0).U32(ms);
    w.U16(1).Name("AngleX").U16(3).U32(0).F32(0).U32(ms / 2).F32(20).U32(ms).F32(0);
    return w;
}

} // namespace figure_test

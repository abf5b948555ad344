#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A growable set of numbered bits carried as Base64 text (feature switches, quest and tutorial progress and
// other server bit strings). Bit i lives in byte i / 8 under the mask 1 << (i % 8); a bit beyond the end is
// clear. Negative indices are never set.
class BaseBitData {
public:
    // Indices at or above this are refused (logged) so that a bad index cannot allocate without bound.
    static constexpr int MaxIndex = 1 << 24;

    std::vector<std::uint8_t> Bytes;

    BaseBitData() = default;
    explicit BaseBitData(std::string_view bitString) { SetBitString(bitString); }

    // The bytes in standard Base64 (RFC 4648 alphabet with '+' and '/', '=' padding, no line breaks); empty
    // for no bytes.
    std::string BitString() const;
    // Clears the set, then takes the bytes of the Base64 text. Empty text, or text that is not valid Base64
    // (blanks and line breaks are skipped; the rest must be whole, padded groups of four), leaves the set empty
    // without an error.
    void SetBitString(std::string_view text);

    bool IsContainIndex(int inIndex) const;
    // Grows the bytes to hold the bit, then sets it.
    void SetIndex(int inIndex);
    // Grows the bytes to hold the bit (so clearing a bit beyond the end lengthens the text), then clears it.
    void ResetIndex(int inIndex);

    // Standard Base64 of bytes, and its strict reverse (false for text that is not Base64).
    static std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);
    static bool DecodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

private:
    bool Grow(int inIndex);
};

} // namespace Game

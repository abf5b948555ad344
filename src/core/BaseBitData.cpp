/*
 * Converts between a byte vector and Base64 text, and tests, sets and clears single bits in that
 * vector. SetBitString decodes text into Bytes, the bit methods work on Bytes directly, and
 * BitString encodes them afresh on each call, so no cached text can go stale. Both mutators go
 * through Grow for the range check and the lengthening, while a lookup leaves the length alone.
 */
#include "core/BaseBitData.h"

#include "engine/base/Log.h"

namespace Game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for '=' too, so DecodeBase64 must deal with padding before it calls this.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string BaseBitData::EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // The sum stands on the left because size() - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Bytes 1, 2, 3 make 0x010203, which splits into the sextets 0, 16, 8, 3 and gives "AQID".
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{bytes[i]} << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool BaseBitData::DecodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) {
            symbols += c;
        }
    }
    // Empty or all-blank text passes this test, skips the loop and returns true with no bytes.
    if (symbols.size() % 4 != 0) {
        return false;
    }
    out.reserve(symbols.size() / 4 * 3);
    for (std::size_t group = 0; group < symbols.size(); group += 4) {
        const bool last = group + 4 == symbols.size();
        int padding = 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = symbols[group + k];
            if (c == '=') {
                // Padding only closes the last group, in its last one or two places.
                if (!last || k < 2) {
                    out.clear();
                    return false;
                }
                ++padding;
                // Shifting for padding keeps the earlier sextets in position: "AQ==" ends as
                // 0x010000, whose top byte is 1.
                v <<= 6;
                continue;
            }
            const int sextet = SextetOf(c);
            // The padding test refuses a symbol after '=', as in "AB=C".
            if (sextet < 0 || padding > 0) {
                out.clear();
                return false;
            }
            v = (v << 6) | static_cast<std::uint32_t>(sextet);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2) {
            out.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        if (padding < 1) {
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return true;
}

std::string BaseBitData::BitString() const {
    return EncodeBase64(Bytes);
}

void BaseBitData::SetBitString(std::string_view text) {
    Bytes.clear();
    if (text.empty()) {
        return;
    }
    if (!DecodeBase64(text, Bytes)) {
        Bytes.clear();
    }
}

bool BaseBitData::IsContainIndex(int inIndex) const {
    if (inIndex < 0) {
        return false;
    }
    const auto byte = static_cast<std::size_t>(inIndex / 8);
    // The size test must come first, as it keeps the index within Bytes. Index 10 reads byte 1
    // with mask 4.
    return byte < Bytes.size() && (Bytes[byte] & (1u << (inIndex % 8))) != 0;
}

// True means the byte for this index exists, so callers touch Bytes only then. New bytes are zero
// and present bits stay; index 10 on an empty set makes two bytes.
bool BaseBitData::Grow(int inIndex) {
    if (inIndex < 0) {
        return false;
    }
    if (inIndex >= MaxIndex) {
        eng::log::Error("BaseBitData: bit index {} is beyond the limit {}; ignored", inIndex, MaxIndex);
        return false;
    }
    const auto needed = static_cast<std::size_t>(inIndex / 8) + 1;
    if (Bytes.size() < needed) {
        Bytes.resize(needed, 0);
    }
    return true;
}

void BaseBitData::SetIndex(int inIndex) {
    if (Grow(inIndex)) {
        Bytes[static_cast<std::size_t>(inIndex / 8)] |= static_cast<std::uint8_t>(1u << (inIndex % 8));
    }
}

void BaseBitData::ResetIndex(int inIndex) {
    if (Grow(inIndex)) {
        // The complement is computed in a wider type and cut to one byte: index 10 gives 0xFB,
        // clearing bit 2 alone.
        Bytes[static_cast<std::size_t>(inIndex / 8)] &= static_cast<std::uint8_t>(~(1u << (inIndex % 8)));
    }
}

} // namespace Game

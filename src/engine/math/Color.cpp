/*
 * Converts colours to and from hex text: parsing gathers digit pairs with HexDigit into bytes for
 * FromBytes, and formatting sends each channel through ToByte, so text keeps 256 levels per
 * channel.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <fmt/format.h>

namespace eng {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A channel of 0.5 gives 127.5, a tie that rounds to the even 128.
int ToByte(float channel) {
    return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f);
}

} // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return false;
    }
    // Alpha starts at 255, so a six-digit text comes out opaque.
    int bytes[4] = {0, 0, 0, 255};
    // Index i sits just before a pair, which steps over the '#'.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[i / 2] = high * 16 + low;
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Color::ToHexRGB() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRGBA() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

} // namespace eng

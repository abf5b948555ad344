/*
 * Estimates a label's size from its text alone, with no font data. The text is first reduced to
 * its plain form by dropping recognised tags, then split at newlines, and each line's width is
 * summed per code point in units of the font size. Nothing is cached, so a change to the text or
 * its settings shows in the next call.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace eng::ui {

namespace {

constexpr std::array<std::string_view, 5> kTags = {"b", "i", "color", "size", "material"};

// Takes what stands between the angle brackets. "color=red" and "/color" pass, while "color",
// "color=" and "/color=red" do not and so stay in the text.
bool IsKnownTag(std::string_view inner) {
    bool closing = false;
    if (!inner.empty() && inner.front() == '/') {
        closing = true;
        inner.remove_prefix(1);
    }
    const auto eq = inner.find('=');
    const std::string_view name = inner.substr(0, eq);
    if (closing && eq != std::string_view::npos) return false;
    if (!closing && (name == "color" || name == "size" || name == "material") &&
        (eq == std::string_view::npos || eq + 1 == inner.size()))
        return false;
    return std::find(kTags.begin(), kTags.end(), name) != kTags.end();
}

template <class F> void ForEachLine(std::string_view text, F f) {
    std::size_t start = 0;
    while (true) {
        // An empty text still gives one empty line and "a\n" gives two, so a trailing break adds
        // to the height.
        const auto nl = text.find('\n', start);
        f(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) return;
        start = nl + 1;
    }
}

} // namespace

std::string Text::StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const auto close = text.find('>', i + 1);
            // A '<' that opens no known tag is copied and the scan moves on by one: "<<b>" keeps
            // its first bracket and loses the tag.
            if (close != std::string_view::npos && IsKnownTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::PlainText() const {
    return supportRichText ? StripRichText(text) : text;
}

float Text::LineWidth(std::string_view line, int size) {
    float em = 0;
    for (std::size_t pos = 0; pos < line.size();)
        em += utf8::Next(line, pos) >= 0x2E80 ? kWideGlyphWidth : kGlyphWidth;
    return em * static_cast<float>(size);
}

float Text::preferredWidth() const {
    float widest = 0;
    ForEachLine(PlainText(), [&](std::string_view line) { widest = std::max(widest, LineWidth(line, fontSize)); });
    return widest;
}

float Text::PreferredHeightAt(float width) const {
    const std::string plain = PlainText();
    // Without this, the empty text would count as one empty line and get a height.
    if (plain.empty()) return 0;
    float lines = 0;
    ForEachLine(plain, [&](std::string_view line) {
        const float w = LineWidth(line, fontSize);
        lines += (width > 0 && w > width) ? std::ceil(w / width) : 1.0f;
    });
    return lines * static_cast<float>(fontSize) * kLineHeight * lineSpacing;
}

float Text::preferredHeight() const {
    const float width = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().width() : 0.0f;
    return PreferredHeightAt(width);
}

} // namespace eng::ui

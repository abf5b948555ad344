#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutTypes.h"

namespace eng::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A text label. Rich-text tags (<b>, <i>, <color=...>, <size=...>, <material=...> and their closing tags) stay in
// the text as written; they are skipped only when measuring. The font slot may be empty (a loader assigns the
// default font later).
// The preferred size is a deterministic estimate, not a glyph layout: each code point is half the font size
// wide (a full font size for CJK and other wide code points from U+2E80 up), a line is 1.2 font sizes times the
// line spacing high; with wrapping on and a rectangle width above zero, long lines wrap at that width.
class Text : public Graphic {
public:
    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    static constexpr float kGlyphWidth = 0.5f;
    static constexpr float kWideGlyphWidth = 1.0f;
    static constexpr float kLineHeight = 1.2f;

    std::string_view TypeName() const override { return "Text"; }

    bool HasFont() const { return !font.empty(); }
    // The text without the rich-text tags (the text itself when rich text is off).
    std::string PlainText() const;
    // Width of the widest line, unwrapped.
    float preferredWidth() const;
    // Height of all lines, wrapped at the current width when wrapping is on.
    float preferredHeight() const;
    // Height when wrapped at a given width (0 or less: no wrapping).
    float PreferredHeightAt(float width) const;

    // Removes the known rich-text tags from a text; unknown tags stay.
    static std::string StripRichText(std::string_view text);
    // The estimated width of one line (no line breaks) at a font size.
    static float LineWidth(std::string_view line, int fontSize);
};

} // namespace eng::ui

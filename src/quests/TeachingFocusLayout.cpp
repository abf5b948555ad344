/*
 * Turns a focused element's position and size into the overlay's finger, boxes and bands by plain
 * arithmetic, without touching any object. The scale must be positive, since the band sizes are
 * divided by it.
 */
#include "quests/TeachingFocusLayout.h"

#include <algorithm>

namespace Game {

namespace {
// A direction box whose top comes within this many pixels of the screen's top is moved down.
constexpr float DirectionTopMargin = 100;
} // namespace

TeachingFocusLayout ComputeTeachingFocusLayout(const TeachingFocusInput& in) {
    TeachingFocusLayout out;
    const float s = in.scale;
    const eng::Vector2 p = in.point;
    // An element exactly on a middle line counts as left or lower.
    const bool left = p.x <= in.screen.x / 2;
    const bool lower = p.y <= in.screen.y / 2;
    const float side = left ? 1.0f : -1.0f;
    const float up = lower ? 1.0f : -1.0f;

    // Half the element plus half the finger makes them touch. At scale 2, x 200, widths 50 and 40,
    // a left element gives 200 + 45 * 2 = 290.
    out.finger = {p.x + side * (in.size.x + in.finger.x) / 2 * s, p.y + up * (in.size.y + in.finger.y) / 2 * s};
    out.info = {out.finger.x + side * (in.infoWidth / 2 + in.finger.x / 2) * s, out.finger.y};
    out.direction = {p.x + side * (in.size.x + in.directionText.x) / 2 * s, p.y};
    const float halfText = in.directionText.y / 2 * s;
    const float top = out.direction.y + halfText + DirectionTopMargin;
    if (top > in.screen.y)
        out.direction.y -= top - in.screen.y;
    else if (out.direction.y - halfText < 0)
        out.direction.y += halfText;
    out.fingerEuler = {0, left ? 0.0f : 180.0f, lower ? 0.0f : 270.0f};

    // The bands in pixels, then in canvas units.
    const float L = in.size.x * s;
    // With screen width 1000, scale 2, x 200 and element width 50, L is 100 and M is 150; the
    // widths 75, 50 and 375 add up to the canvas's 500 units.
    const float V = in.size.y * s;
    const float M = p.x - L / 2;
    auto units = [s](float pixels) { return std::max(0.0f, pixels) / s; };
    out.mask1Width = units(M);
    out.mask2Width = units(in.screen.x - p.x - L / 2);
    out.mask3 = {{units(M), 0}, {units(L), units(in.screen.y - p.y - V / 2)}};
    out.mask4 = {{units(M), 0}, {units(L), units(p.y - V / 2)}};
    out.centerSize = {units(L), units(V)};
    return out;
}

} // namespace Game

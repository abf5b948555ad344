#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game {

// Where the tutorial overlay puts its finger, boxes and darkening bands around a focused element. Screen values
// are pixels of the main canvas (origin bottom left, y up); sizes of the element and of the overlay's own parts
// are canvas units, so a move by a size is that size times the scale factor on screen.
struct TeachingFocusInput {
    eng::Vector2 screen;        // the main canvas's width W and height H in pixels
    float scale = 1;            // its scale factor s
    eng::Vector2 point;         // the element's pivot on screen, p
    eng::Vector2 size;          // the element's size (w, h)
    eng::Vector2 finger;        // the finger's size (fw, fh)
    float infoWidth = 0;        // the info box's width
    eng::Vector2 directionText; // the direction text's size
};

// A band or hole: its offset from the corner it hangs at and its size, canvas units.
struct TeachingBand {
    eng::Vector2 offset;
    eng::Vector2 size;
};

struct TeachingFocusLayout {
    eng::Vector2 finger;      // the finger's pivot, pixels
    eng::Vector3 fingerEuler; // its turn, pointing back at the element
    eng::Vector2 info;        // the info box's pivot, pixels
    eng::Vector2 direction;   // the direction box's pivot, pixels
    // Mask1 hangs at the left edge and Mask2 at the right one, full height, these wide; Mask3 hangs at the
    // top-left corner and Mask4 at the bottom-left one, over the element's columns; the hole sits at the element.
    float mask1Width = 0, mask2Width = 0;
    TeachingBand mask3, mask4;
    eng::Vector2 centerSize;
};

// The finger goes beside the element on the side toward the screen's middle (right of an element in the left
// half, above one in the lower half), the info box beside the finger at its height, the direction box beside
// the element and kept on screen; the four bands cover everything but the element's rectangle. A band that
// would have a negative length (an element partly off screen) is empty.
TeachingFocusLayout ComputeTeachingFocusLayout(const TeachingFocusInput& in);

} // namespace Game

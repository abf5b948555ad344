/*
 * Makes a new opaque black image for each capture, at the screen's current size.
 */
#include "engine/device/HeadlessScreen.h"

namespace eng::device {

Image HeadlessScreen::Capture() {
    return Image(width(), height(), 0, 0, 0, 255);
}

} // namespace eng::device

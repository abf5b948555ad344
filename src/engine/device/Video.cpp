/*
 * Builds full-screen playback out of the virtual Prepare and Play.
 */
#include "engine/device/Video.h"

#include <utility>

#include "engine/base/Log.h"

namespace eng::device {

void Video::PlayFullScreen(const std::string& source, Color background, VideoControls controls, Finished onFinished) {
    log::Info("Full-screen movie {} (background {} {} {}, controls {})", source, background.r, background.g,
              background.b, static_cast<int>(controls));
    // Prepare must come first, as Play acts on the current source; it need not be ready yet.
    Prepare(source);
    Play(std::move(onFinished));
}

} // namespace eng::device

/*
 * Fallback for when no music player is installed: a play request only leaves a debug line naming
 * the music.
 */
#include "core/ui/BackgroundMusic.h"

#include "engine/base/Log.h"

namespace Game {

void BackgroundMusic::Default::Play(const std::string& name) {
    eng::log::Debug("no music player for '{}'", name);
}

} // namespace Game

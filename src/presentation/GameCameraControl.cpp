#include "presentation/GameCameraControl.h"

#include "presentation/PostProcessingControl.h"

namespace Game {

GameCameraControl::GameCameraControl() = default;
GameCameraControl::~GameCameraControl() = default;

PostProcessingControl& GameCameraControl::PostProcessingControl() {
    if (!postProcessing_) postProcessing_ = std::make_unique<Game::PostProcessingControl>();
    return *postProcessing_;
}

} // namespace Game

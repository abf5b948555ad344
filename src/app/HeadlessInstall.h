#pragma once

#include <memory>

#include "app/AppOptions.h"

namespace Game {
class ClientServices;
class HeadlessConfirm;
} // namespace Game

namespace app {

// The application's own part of the composition root: a headless run answers the boxes and panels that wait for
// a player by itself, as its command line says (--answer, --name), and stops when an answer is refused or asked
// for again. Called once by the composition root; main thread only. Returns the answers installed.
std::shared_ptr<Game::HeadlessConfirm> InstallHeadlessAnswers(Game::ClientServices& services,
                                                              const AppOptions& options);

} // namespace app

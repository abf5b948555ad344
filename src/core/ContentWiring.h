#pragma once

namespace Game {

// Connects the content loaders' hooks to the client object and the message boxes: asset-package mode from
// GameControl, and a fatal content condition to an OK box whose OK quits.
void InstallContentHooks();

} // namespace Game

#pragma once

namespace Game {

// Connects the content loaders' hooks to the client object and the message boxes: asset-package mode from
// GameControl, and a fatal content condition to an OK box whose OK quits.
void InstallContentHooks();

struct StartupSteps;
// Fills the start-up steps the content loaders provide: the package streaming set-up, the language texts and the
// design tables (the table package in asset-package mode, else the built-in tables on the parse worker).
void InstallContentSteps(StartupSteps& steps);

} // namespace Game

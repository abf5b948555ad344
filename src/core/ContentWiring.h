#pragma once

namespace Game {

// Connects the content loaders' hooks to the client object and the message boxes: asset-package mode from
// GameControl, and a fatal content condition to an OK box whose OK quits.
void InstallContentHooks();

class ClientServices;
// Installs the start-up's static data loading (StaticDataLoading) through the content loaders: the short-key
// table, the package streaming set-up and the design tables (the table package in asset-package mode, else the
// built-in tables on the parse worker).
void InstallContentSteps(ClientServices& services);

} // namespace Game

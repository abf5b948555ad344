#pragma once

namespace Game {

class ClientServices;

// Connects the content loaders to the client object and the message boxes (the content services of `services`):
// asset-package mode, preload and web root, the routine host, the timers and the loading log switches from
// GameControl, and a fatal content condition to an OK box whose OK quits.
void InstallContentServices(ClientServices& services);

// Installs the start-up's static data loading (StaticDataLoading) through the content loaders: the short-key
// table, the package streaming set-up and the design tables (the table package in asset-package mode, else the
// built-in tables on the parse worker).
void InstallContentSteps(ClientServices& services);

} // namespace Game

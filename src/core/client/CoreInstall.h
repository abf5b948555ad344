#pragma once

namespace Game {

class ClientServices;

// The client core's part of the composition root: its template components and tables, the localization and
// content steps of the start-up sequence, the widgets' seams, the login driver, and the services through which core
// base reaches the client object, its tables and the screens above it (ClientObjectView, ScreenModel,
// LocalSettingTargets, LoadingPictures, TypedNameFilter, the loading panel's hold and front list). Called once by
// the composition root, before the first scene loads; main thread only.
void InstallCore(ClientServices& services);

} // namespace Game

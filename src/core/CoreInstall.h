#pragma once

namespace Game {

class ClientServices;

// The client core's part of the composition root: its template components and tables, the localization and
// content steps of the start-up sequence, the widgets' seams, the login driver, and the texts and language that
// the user-interface toolkit and the request layer read (the loaded language texts and the current language).
// Called once by the composition root, before the first scene loads; main thread only.
void InstallCore(ClientServices& services);

} // namespace Game

#pragma once

namespace Game {

class ClientServices;

// Connects the shared widgets' seams (WidgetHooks) and the item widgets' seams to the services that now exist:
// the account model (level, head picture, scene passes, the activity point record), the drop preview list, the
// item icon and the item list, the grid rows, and (the ItemWidgetLinks service) the activity pages' point marks and
// the lobby's card-colour pictures. Seams whose service does not
// exist yet keep their defaults: the scene name (the scene table has no name column yet) and the head-picture and
// head-frame paths (no head-picture table yet). Called once at start-up; main thread only.
void InstallWidgetHooks(ClientServices& services);

} // namespace Game

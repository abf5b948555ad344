#pragma once

namespace Game {

class ClientServices;

// Installs the item widgets' links to the activity pages and the lobby (the ItemWidgetLinks service): the activity
// pages' point marks and the lobby's card-colour pictures. Called once at start-up; main thread only.
void InstallItemWidgetLinks(ClientServices& services);

} // namespace Game

#pragma once

#include <string>

namespace room {

// The design tables a stand-alone room server reads: the scene rows (a room's size) and what the fighters' attribute
// computation needs. An embedded room server reads the tables its client process has loaded.
class RoomTables {
public:
    // Binds the parse entries and loads the tables of the resources folder; the number of tables read.
    static int Load(const std::string& resourcesFolder);
    // Fills the caches that the rows of the tables the room server reads (characters, attributes, skills, statuses,
    // scenes) make of their own on first read, so that the server's loops only ever read them and may read the same
    // rows at once. Runs before the loops start; a later call does the work again only when a table changed since.
    static void FillCaches();
};

} // namespace room

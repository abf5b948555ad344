#pragma once

#include <string>

namespace room {

// The design tables a stand-alone room server reads: the scene rows (a room's size) and what the fighters' attribute
// computation needs. An embedded room server reads the tables its client process has loaded.
class RoomTables {
public:
    // Binds the parse entries and loads the tables of the resources folder; the number of tables read.
    static int Load(const std::string& resourcesFolder);
};

} // namespace room

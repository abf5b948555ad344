#pragma once

namespace devserver {

class DevRouteTable;

// The pet energy gift routes: "PetSendEnergyHandler.QueryTable" (two windows, 0 to 12 and 12 to 23 o'clock, each
// with the pet's two lines in English and traditional Chinese), "QueryRecord" (the windows claimed on the game
// clock's today; a record of an earlier day starts afresh) and "Receive" ("LocalTime": the window of that hour of
// the device's day, once a day, for 20 energy; "Error_ErrorTableData" outside every window, "Error_ErrorReceiced"
// when claimed already).
class PetSendEnergyHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver

#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A broker reply's room-server end point: the room to join (empty: create a new room there) and the address.
class EndPointData {
public:
    std::string ID;
    std::string IP;
    std::string Domain;
    int Port = 0;
};

ENG_RECORD(EndPointData, ENG_FIELD(ID), ENG_FIELD(IP), ENG_FIELD(Domain), ENG_FIELD(Port))

} // namespace Game

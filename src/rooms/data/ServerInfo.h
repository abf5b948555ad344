#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"
#include "net/socket/EndPoint.h"

namespace Game {

class EndPointData;

// A room server as the game server lists it, and the end point the room link connects to.
class ServerInfo {
public:
    // The request member that carries a region number.
    static constexpr const char* RegionKey = "Region";

    ServerInfo();

    int _id = 0;
    int Group = 0;
    std::string Domain;
    std::optional<std::string> IP;
    std::optional<std::string> InIP;
    int Port = 0;
    // Rooms the server holds.
    int Count = 0;
    int Region = 1;
    std::string SaveURL;
    eng::DateTime UpdateTime;
    int FPS = 0;

    // The TCP end point: the first address `Domain` resolves to, else `IP` when it parses as an address; none when
    // neither gives one (the link then reports a failed connect).
    std::optional<Net::EndPoint> CreateIPPoint() const;
    // Takes the address of a broker reply (IP, Port, Domain).
    void SetEndPoint(const EndPointData& inEndPoint);
    void ResetToPlayerData();
};

ENG_RECORD(ServerInfo, ENG_FIELD(_id), ENG_FIELD(Group), ENG_FIELD(Domain), ENG_FIELD(IP), ENG_FIELD(InIP),
           ENG_FIELD(Port), ENG_FIELD(Count), ENG_FIELD(Region), ENG_FIELD(SaveURL), ENG_FIELD(UpdateTime),
           ENG_FIELD(FPS))

} // namespace Game

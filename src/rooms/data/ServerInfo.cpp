/*
 * Turns a room server's stored address into a connectable end point, and takes over the address a
 * broker reply gives.
 */
#include "rooms/data/ServerInfo.h"

#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "net/socket/NameLookup.h"
#include "rooms/data/EndPointData.h"

namespace Game {

ServerInfo::ServerInfo() : UpdateTime(TimeHelper::NowTime()) {}

std::optional<Net::EndPoint> ServerInfo::CreateIPPoint() const {
    // The range check must come before the narrowing cast: 65616 would otherwise wrap to port 80.
    if (Port <= 0 || Port > 65535) {
        eng::log::Error("room server end point: port {} is out of range", Port);
        return std::nullopt;
    }
    const auto port = static_cast<std::uint16_t>(Port);
    // A domain that does not resolve falls through to the IP, so the error is logged only when
    // both have failed.
    if (!Domain.empty())
        if (auto address = Net::NameLookup::FirstAddress(Domain)) return Net::EndPoint{*address, port};
    if (IP)
        if (auto address = Net::NameLookup::ParseAddress(*IP)) return Net::EndPoint{*address, port};
    eng::log::Error("room server end point: neither the domain '{}' resolves nor the IP '{}' parses", Domain,
                    IP.value_or(""));
    return std::nullopt;
}

void ServerInfo::SetEndPoint(const EndPointData& inEndPoint) {
    IP = inEndPoint.IP;
    Port = inEndPoint.Port;
    Domain = inEndPoint.Domain;
}

void ServerInfo::ResetToPlayerData() {
    FPS = 0;
    // Leaves InIP set to an empty text, not unset.
    InIP = std::string();
}

} // namespace Game

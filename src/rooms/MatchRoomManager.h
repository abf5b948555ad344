#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rooms/MatchRoomSizes.h"

namespace Game {

class AccountManager;

// The room manager: best region 1 and an empty world king ranking at creation. The least form the account root
// builds; its own subsystem fills it in.
class MatchRoomManager {
public:
    explicit MatchRoomManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    MatchRoomManager(const MatchRoomManager&) = delete;
    MatchRoomManager& operator=(const MatchRoomManager&) = delete;

    // Players of a co-operative room and of a king-fight room.
    static constexpr int PVECount = MatchRoomSizes::PVECount;
    static constexpr int PVPCount = MatchRoomSizes::PVPCount;

    // The account model that owns this manager.
    AccountManager& Account;

    int BestRegion = 1;
    std::vector<std::shared_ptr<nlohmann::ordered_json>> WorldKingRanking;
};

} // namespace Game

#pragma once

#include <string>
#include <vector>

namespace Game::CPManager::Utils {

// Picks the tracking id out of a provider's row texts.
class ITrackDataHandler {
public:
    virtual ~ITrackDataHandler() = default;
    // The tracking id, or the empty text (no rows, or rows that cannot be read: logged).
    virtual std::string ExtractMostRecentTrackID(const std::vector<std::string>& rows) = 0;
};

} // namespace Game::CPManager::Utils

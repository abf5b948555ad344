#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/CPManagerPluginException.h"
#include "account/ContentProviderManager.h"
#include "account/ITrackDataHandler.h"
#include "account/data/ITrackFilterData.h"

namespace Game::CPManager::Utils {

// Reads the tracking-id rows from the providers with its filter and picks the tracking id with its row handler.
class TrackIDHandler {
public:
    // The default filter and row handler.
    TrackIDHandler();
    TrackIDHandler(std::unique_ptr<ITrackFilterData> filter, std::unique_ptr<ITrackDataHandler> handler);

    std::vector<std::string> GetTrackRowsFromCP(const std::vector<std::string>& authorities,
                                                std::optional<Plugins::CPManagerPluginException>& error);
    std::string GetMostRecentTrackIDFromCP(const std::vector<std::string>& rows);

private:
    std::unique_ptr<ITrackFilterData> filter_;
    std::unique_ptr<ITrackDataHandler> handler_;
    ContentProviderManager manager_;
};

} // namespace Game::CPManager::Utils

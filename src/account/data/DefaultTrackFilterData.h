#pragma once

#include "account/data/ITrackFilterData.h"

namespace Game::CPManager::Utils {

// The tracking ids addressed to this application (the application service's package identifier), by date.
class DefaultTrackFilterData final : public ITrackFilterData {
public:
    std::string ContentUri() const override { return "trackids"; }
    std::string Selection() const override { return "appID=?"; }
    std::vector<std::string> SelectionArgs() const override;
    std::string SortOrder() const override { return "date"; }
    bool AttachProviderURI() const override { return true; }
};

} // namespace Game::CPManager::Utils

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/CPManagerPluginException.h"

namespace Game::CPManager::Plugins {

// Reads rows of other applications' content providers. The rows are JSON texts; a failure of the whole call is
// reported through `error` (the rows are then empty).
class ICPManagerPlugin {
public:
    virtual ~ICPManagerPlugin() = default;
    virtual std::vector<std::string> GetRows(const std::vector<std::string>& authorities,
                                             const std::string& contentPath, const std::string& selection,
                                             const std::vector<std::string>& selectionArgs,
                                             const std::string& sortOrder, bool attachProviderUri,
                                             std::optional<CPManagerPluginException>& error) = 0;
};

} // namespace Game::CPManager::Plugins

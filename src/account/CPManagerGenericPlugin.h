#pragma once

#include "account/ICPManagerPlugin.h"

namespace Game::CPManager::Plugins {

// The reader of platforms without content providers: logs and gives no rows.
class CPManagerGenericPlugin final : public ICPManagerPlugin {
public:
    std::vector<std::string> GetRows(const std::vector<std::string>& authorities, const std::string& contentPath,
                                     const std::string& selection, const std::vector<std::string>& selectionArgs,
                                     const std::string& sortOrder, bool attachProviderUri,
                                     std::optional<CPManagerPluginException>& error) override;
};

} // namespace Game::CPManager::Plugins

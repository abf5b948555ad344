#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/ICPManagerPlugin.h"

namespace Game::CPManager {

// Reads content-provider rows through the Android bridge's reader, made on first use and kept.
class ContentProviderManager {
public:
    std::vector<std::string> GetRows(const std::vector<std::string>& authorities, const std::string& contentPath,
                                     const std::string& selection, const std::vector<std::string>& selectionArgs,
                                     const std::string& sortOrder, bool attachProviderUri,
                                     std::optional<Plugins::CPManagerPluginException>& error);

private:
    std::unique_ptr<Plugins::ICPManagerPlugin> plugin_;
};

} // namespace Game::CPManager

/*
 * Creates the row reader on the first query and passes queries on to it unchanged, together with
 * the error output. The reader lives as long as the manager, so the Java object it holds is reused
 * between calls.
 */
#include "account/ContentProviderManager.h"

#include "account/CPManagerAndroidPlugin.h"

namespace Game::CPManager {

std::vector<std::string> ContentProviderManager::GetRows(const std::vector<std::string>& authorities,
                                                         const std::string& contentPath, const std::string& selection,
                                                         const std::vector<std::string>& selectionArgs,
                                                         const std::string& sortOrder, bool attachProviderUri,
                                                         std::optional<Plugins::CPManagerPluginException>& error) {
    // Always the Android reader: where there is no Java it answers no rows.
    if (!plugin_) plugin_ = std::make_unique<Plugins::CPManagerAndroidPlugin>();
    // Both the rows and any failure come straight from the reader.
    return plugin_->GetRows(authorities, contentPath, selection, selectionArgs, sortOrder, attachProviderUri, error);
}

} // namespace Game::CPManager

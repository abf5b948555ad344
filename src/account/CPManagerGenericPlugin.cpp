/*
 * Answers a row query with a logged warning and an empty list, whatever the arguments. The error
 * output is left untouched, so the result looks like a query that found nothing and did not fail.
 */
#include "account/CPManagerGenericPlugin.h"

#include "engine/base/Log.h"

namespace Game::CPManager::Plugins {

std::vector<std::string> CPManagerGenericPlugin::GetRows(const std::vector<std::string>&, const std::string&,
                                                         const std::string&, const std::vector<std::string>&,
                                                         const std::string&, bool,
                                                         std::optional<CPManagerPluginException>&) {
    eng::log::Warning("ContentProviderManager => Manager is still not compatible for your current build target "
                      "platform.");
    return {};
}

} // namespace Game::CPManager::Plugins

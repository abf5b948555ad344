/*
 * Joins a filter, which says what to query, with a row handler, which picks the id from the rows;
 * the caller passes the rows from the first method to the second.
 */
#include "account/TrackIDHandler.h"

#include "account/DefaultTrackDataHandler.h"
#include "account/data/DefaultTrackFilterData.h"

namespace Game::CPManager::Utils {

TrackIDHandler::TrackIDHandler()
    : TrackIDHandler(std::make_unique<DefaultTrackFilterData>(), std::make_unique<DefaultTrackDataHandler>()) {}

// Takes ownership of both objects. Neither may be null, since the methods use them without a test.
TrackIDHandler::TrackIDHandler(std::unique_ptr<ITrackFilterData> filter, std::unique_ptr<ITrackDataHandler> handler)
    : filter_(std::move(filter)), handler_(std::move(handler)) {}

std::vector<std::string> TrackIDHandler::GetTrackRowsFromCP(const std::vector<std::string>& authorities,
                                                            std::optional<Plugins::CPManagerPluginException>& error) {
    // The whole query comes from the filter; the error output is passed straight through to the
    // manager.
    return manager_.GetRows(authorities, filter_->ContentUri(), filter_->Selection(), filter_->SelectionArgs(),
                            filter_->SortOrder(), filter_->AttachProviderURI(), error);
}

std::string TrackIDHandler::GetMostRecentTrackIDFromCP(const std::vector<std::string>& rows) {
    return handler_->ExtractMostRecentTrackID(rows);
}

} // namespace Game::CPManager::Utils

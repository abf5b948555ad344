#pragma once

#include <string>

#include "account/ITrackDataHandler.h"
#include "engine/reflect/Reflect.h"

namespace Game::CPManager::Utils {

// One provider row.
class TrackRow {
public:
    std::string _id;
    std::string appID;
    std::string trackID;
    std::string date; // a signed 64-bit integer in decimal; larger is more recent
    std::string providerUri;
};

ENG_RECORD_DECLARE(TrackRow)

// The most recent row's tracking id: the first row is the best until a later one has a strictly greater date (so
// on equal dates the earlier row stays). A single row is taken without reading its date.
class DefaultTrackDataHandler final : public ITrackDataHandler {
public:
    using Row = TrackRow;
    std::string ExtractMostRecentTrackID(const std::vector<std::string>& rows) override;
};

} // namespace Game::CPManager::Utils

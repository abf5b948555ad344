/*
 * Picks the tracking id of the newest row out of JSON rows from content providers, and supplies
 * the application's identifier as the filter's selection argument. All rows are parsed before any
 * is compared, so one bad row makes the whole extraction return an empty id. Such failures are
 * logged, not thrown.
 */
#include "account/DefaultTrackDataHandler.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>

#include "account/data/DefaultTrackFilterData.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "net/json/JsonSerializer.h"

namespace Game::CPManager::Utils {

std::vector<std::string> DefaultTrackFilterData::SelectionArgs() const {
    return {eng::device::Services::Get().application().Identifier()};
}

namespace {

// Accepts a whole decimal integer only: "1700" gives 1700 and "-5" gives -5, while "17x", "+17",
// an empty text or a value beyond 64 bits gives nullopt.
std::optional<std::int64_t> DateOf(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

void Unable(const std::string& cause) {
    eng::log::Error("DefaultTrackDataHandler => Unable to extract track ID. Cause: {}\n", cause);
}

} // namespace

std::string DefaultTrackDataHandler::ExtractMostRecentTrackID(const std::vector<std::string>& rows) {
    std::vector<std::shared_ptr<Row>> parsed;
    for (const auto& text : rows) {
        auto row = JsonSerializer::DeserializeFromString<Row>(text);
        if (!row) {
            Unable("a row is not a track row");
            return {};
        }
        parsed.push_back(std::move(row));
    }
    std::shared_ptr<Row> best;
    std::int64_t bestDate = 0;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const auto& row = parsed[i];
        eng::log::Info("DefaultTrackDataHandler => Checking Row from Provider Uri: {}", row->providerUri);
        // A single row is taken as it is; with more, every date must read as an integer.
        std::int64_t date = 0;
        // The check covers each row, so an unreadable date after the best row still voids the
        // result.
        if (parsed.size() > 1) {
            auto value = DateOf(row->date);
            if (!value) {
                Unable("the date \"" + row->date + "\" is not an integer");
                return {};
            }
            date = *value;
        }
        // With dates 5, 9 and 9 the second row wins. Testing best first lets the first row in
        // whatever its date, even a negative one.
        if (!best || date > bestDate) {
            best = row;
            bestDate = date;
        }
    }
    // Only an empty input gets here without a best row, and it is not logged as a failure.
    if (!best) return {};
    eng::log::Info("DefaultTrackDataHandler => Found most recent track id from: {}\nWith TrackID: {}",
                   best->providerUri, best->trackID);
    return best->trackID;
}

ENG_RECORD_DEFINE(TrackRow, ENG_FIELD(_id), ENG_FIELD(appID), ENG_FIELD(trackID), ENG_FIELD(date),
                  ENG_FIELD(providerUri))

} // namespace Game::CPManager::Utils

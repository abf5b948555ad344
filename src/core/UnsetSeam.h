#pragma once

#include <string_view>
#include <utility>

#include "core/ClientServices.h"

namespace Game {

// The default of a member of a table of settable functions that stands in for another folder's work: reports the
// member unset (one error per member and process, ClientServices::ReportUnsetSeam), then answers as `fallback`.
// `member` names the table and the member, e.g. "GameStateServices::AccountID"; it must outlive the table.
template <class F> auto ReportingUnset(std::string_view member, F fallback) {
    return [member, fallback = std::move(fallback)](auto&&... args) {
        ClientServices::ReportUnsetSeam(member);
        return fallback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Game

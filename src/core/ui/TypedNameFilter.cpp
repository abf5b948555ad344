/*
 * Judges a typed name without a table: a blank refuses it before the banned-word service is asked.
 */
#include "core/ui/TypedNameFilter.h"

#include <algorithm>

#include "core/ClientServices.h"
#include "core/ui/BannedWordCheck.h"

namespace Game {

std::string TypedNameFilter::Lower(std::string_view text) {
    std::string out(text);
    // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 letters stay whole.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

bool TypedNameFilter::PassesWithoutTable(std::string_view name) {
    if (name.find(' ') != std::string_view::npos) return false;
    return ClientServices::Current().Get<BannedWordCheck>().Passes(Lower(name));
}

} // namespace Game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// A "-" separated list column of a pet table: split on first use and kept; each read hands out a new list (empty
// pieces kept, so an empty column gives one empty part).
class DashList {
public:
    std::vector<std::string> Parts(std::string_view text) const {
        if (!parts_) {
            std::vector<std::string> pieces;
            for (;;) {
                const auto dash = text.find('-');
                pieces.emplace_back(text.substr(0, dash));
                if (dash == std::string_view::npos) break;
                text.remove_prefix(dash + 1);
            }
            parts_ = std::move(pieces);
        }
        return *parts_;
    }

private:
    mutable std::optional<std::vector<std::string>> parts_;
};

} // namespace Game

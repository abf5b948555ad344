/*
 * Answers queries from a table the test fills through Publish, and keeps a list of what was asked.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/sdk/ContentReader.h"

namespace eng::device {

// Content providers as the test scripts them; records the queries.
class FakeContentReader final : public ContentReader {
public:
    // Publishing the same address and column again replaces the value.
    void Publish(const std::string& uri, const std::string& column, const std::string& value) {
        values_[{uri, column}] = value;
    }
    const std::vector<std::pair<std::string, std::string>>& queries() const { return queries_; }

    bool IsAvailable() const override { return true; }
    std::optional<std::string> Query(const std::string& uri, const std::string& column) override {
        // Recorded before the lookup, so queries that find nothing are listed too, and repeated
        // ones each time.
        queries_.emplace_back(uri, column);
        // Address and column must both match exactly; a known address with another column gives
        // none.
        auto it = values_.find({uri, column});
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
    std::vector<std::pair<std::string, std::string>> queries_;
};

} // namespace eng::device

#pragma once

#include <optional>
#include <string>

namespace eng::device {

// Reads a value another application publishes through the platform's content providers: the first row's column
// of the query on a content address. Called on the main thread.
class ContentReader {
public:
    virtual ~ContentReader() = default;

    virtual bool IsAvailable() const = 0;
    // None when there is no such provider, row or column.
    virtual std::optional<std::string> Query(const std::string& uri, const std::string& column) = 0;
};

} // namespace eng::device

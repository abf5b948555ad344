/*
 * Abstract description of a content-provider query, whose parts an implementation supplies one by
 * one.
 */
#pragma once

#include <string>
#include <vector>

namespace Game::CPManager::Utils {

// The content-provider query of tracking ids.
class ITrackFilterData {
public:
    virtual ~ITrackFilterData() = default;
    virtual std::string ContentUri() const = 0;
    virtual std::string Selection() const = 0;
    // These values fill the "?" placeholders of Selection in order, so the two must agree in
    // number.
    virtual std::vector<std::string> SelectionArgs() const = 0;
    virtual std::string SortOrder() const = 0;
    virtual bool AttachProviderURI() const = 0;
};

} // namespace Game::CPManager::Utils

#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/DevReply.h"

namespace devserver {

class DevReader;
class DevStore;

// A route's handler: the reader of the request's data object (short keys already expanded) and the store.
using DevRouteHandler = std::function<DevReply(const DevReader& request, DevStore& store)>;

// Route text to handler. Each handler class adds its own routes, so each route text is written once, beside its
// handler.
class DevRouteTable {
public:
    void Add(std::string route, DevRouteHandler handler) { routes_[std::move(route)] = std::move(handler); }
    const DevRouteHandler* Find(const std::string& route) const {
        auto it = routes_.find(route);
        return it == routes_.end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return routes_.size(); }

private:
    std::map<std::string, DevRouteHandler> routes_;
};

} // namespace devserver

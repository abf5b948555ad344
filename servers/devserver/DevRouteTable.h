#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevStore;

// What a handler answers: a JSON object (success) or an error text "<id>_<message>".
struct DevReply {
    bool isError = false;
    std::string text; // the error text, or the object's JSON text

    static DevReply Object(const nlohmann::ordered_json& object);
    static DevReply Error(const std::string& id, const std::string& message) { return {true, id + "_" + message}; }
};

// A route's handler: the request's data object (short keys already expanded) and the store.
using DevRouteHandler = std::function<DevReply(const nlohmann::ordered_json& data, DevStore& store)>;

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

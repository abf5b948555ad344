#include "devserver/DevReply.h"

#include <nlohmann/json.hpp>

namespace devserver {

DevReply DevReply::Object(const nlohmann::ordered_json& object) {
    // The server adds "Utc" to the text of every success, which must therefore be an object without it.
    if (!object.is_object()) return Empty();
    if (object.contains("Utc")) {
        nlohmann::ordered_json without = object;
        without.erase("Utc");
        return Object(without);
    }
    return {false, object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

} // namespace devserver

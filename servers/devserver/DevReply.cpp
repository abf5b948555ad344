#include "devserver/DevReply.h"

#include <nlohmann/json.hpp>

namespace devserver {

DevReply DevReply::Object(const nlohmann::ordered_json& object) {
    return {false, object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

} // namespace devserver

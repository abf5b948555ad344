#include "net/http/WWWError.h"

namespace Game {

std::shared_ptr<WWWError> WWWError::FromText(const std::string& text) {
    const auto first = text.find('_');
    if (first != std::string::npos && text.find('_', first + 1) == std::string::npos)
        return std::make_shared<WWWError>(text.substr(0, first), text.substr(first + 1));
    return std::make_shared<WWWError>(WWW_ERROR, text);
}

} // namespace Game

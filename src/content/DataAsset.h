#pragma once

#include <string>

namespace Game {

// A data asset (content edited as a document, such as animation-event lists): the record type it holds and its
// JSON text. Its readers map the document onto their record type.
class DataAsset {
public:
    std::string name;
    std::string typeName;
    std::string json;
};

} // namespace Game

#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "LZMAList.txt" (header "LZMA,FilePath"): the compressed file's name without ".lzma", and the file's
// path relative to the target folder, beginning with '/'.
class GamePatchData {
public:
    std::string LZMA;
    std::string FilePath;
};

ENG_RECORD(GamePatchData, ENG_FIELD(LZMA), ENG_FIELD(FilePath))

} // namespace Game

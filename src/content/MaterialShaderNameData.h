#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "MaterialShaderName.txt": the shader a material should get back after loading. Keyed by the
// lower-cased material Name.
class MaterialShaderNameData {
public:
    std::string Name;
    std::string Shader;

    // Empties the table, then adds every row (a repeated name is skipped with an error line; reading goes on).
    static void InitStaticData(std::string_view inDataText);
    static std::shared_ptr<const MaterialShaderNameData> GetStaticData(std::string_view inName);
    static std::size_t Count();
    static void Clear();
};
ENG_RECORD_DECLARE(MaterialShaderNameData)

} // namespace Game

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The design tables a development server of its own reads its rows from (the server inside game-client shares
// the client's): the parse entries of the tables its handlers and the client rules they call use, bound in the
// design-table registry, then filled from "<resources>/StaticData/<name>.txt".
class DevTables {
public:
    // The tables a server cannot answer without (its stage, item, role, pet, equipment, rune and shop routes).
    static const std::vector<std::string_view>& Required();
    // The required tables the folder lacks ("StaticData/SCENE", ...), in the order of Required().
    static std::vector<std::string> MissingIn(const std::string& resourcesFolder);
    // Binds the parse entries and fills every bound table the folder holds; the number filled. Call once, before
    // the server starts.
    static int Load(const std::string& resourcesFolder);
};

} // namespace devserver

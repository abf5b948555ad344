#pragma once

#include <map>
#include <string>
#include <string_view>

namespace room {

// The short-key table the clients map embedded records with ("StaticData/JsonKey.txt": "FieldName,key" lines):
// the room server reads a record member under its field name and under its short key alike.
class RoomKeyTable {
public:
    // Reads the table of the resources folder; a missing file leaves it empty (field names only), logged.
    void Load(const std::string& resourcesFolder);
    // Lines "Name,key", as the file holds them.
    void Read(std::string_view text);
    // The short key of a field name, or empty when the table gives none.
    std::string_view ShortOf(std::string_view field) const;

private:
    std::map<std::string, std::string, std::less<>> shortOf_;
};

} // namespace room

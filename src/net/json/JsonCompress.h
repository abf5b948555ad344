#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/RecordDesc.h"

namespace Game {

// Text-level key compression of JSON texts: each registered field's quoted member name ("Name":) is replaced by
// a quoted number ("0":). No record type is registered in the client, so both operations return their input
// unchanged; the room layer's character synchronisation still passes its texts through them.
class JsonCompress {
public:
    JsonCompress() = delete;

    // Pairs of (long key text, short key text), both quote, name, quote, colon, in the order they were added; a
    // new run (RunState) starts without any.
    static const std::vector<std::pair<std::string, std::string>>& KeyMap() { return s_KeyMap; }
    // The next number to hand out.
    static int Count() { return s_Count; }

    // Gives every mapped field of the record the next number.
    static void AddClass(const eng::reflect::RecordDesc& inClass);
    // For each pair in order: first deletes every long key immediately followed by 0, (a zero member that is not
    // the last of its object), then replaces the long key by the short one.
    static std::string Compress(std::string_view inData);
    // Replaces every short key text by its long key text.
    static std::string DeCompress(std::string_view inData);

private:
    static inline std::vector<std::pair<std::string, std::string>> s_KeyMap;
    static inline int s_Count = 0;
};

} // namespace Game

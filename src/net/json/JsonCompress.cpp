/*
 * Shortens JSON texts by plain text replacement, without parsing them. AddClass numbers the fields
 * and fills the shared pair list; Compress and DeCompress run through it in order, so both ends
 * need the same registrations in the same order.
 */
#include "net/json/JsonCompress.h"

#include <algorithm>

#include "core/RunState.h"

namespace Game {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    // Still zero only when nothing matched, as a hit moves it past a non-empty search text; the
    // text then stays as it is.
    if (pos == 0) return;
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// quote, name, quote, colon: a member name as it stands in JSON text.
std::string QuotedKey(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 3);
    out.push_back('"');
    out.append(name);
    out.append("\":");
    return out;
}

} // namespace

void JsonCompress::AddClass(const eng::reflect::RecordDesc& inClass) {
    // The pairs belong to the run: a new run starts without any.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&s_KeyMap, [] {
        s_KeyMap.clear();
        s_Count = 0;
    });
    for (const eng::reflect::FieldDesc& f : inClass.Fields()) {
        if (f.NotMapped()) continue;
        std::string longKey = QuotedKey(f.name);
        std::string shortKey = QuotedKey(std::to_string(s_Count++));
        auto it = std::find_if(s_KeyMap.begin(), s_KeyMap.end(), [&](const auto& p) { return p.first == longKey; });
        // A name registered again keeps its place in the list but takes the new number; the old
        // number is not handed out again.
        if (it != s_KeyMap.end())
            it->second = std::move(shortKey);
        else
            s_KeyMap.emplace_back(std::move(longKey), std::move(shortKey));
    }
}

std::string JsonCompress::Compress(std::string_view inData) {
    std::string text(inData);
    for (const auto& [longKey, shortKey] : s_KeyMap) {
        // {"HP":0,"MP":5} becomes {"MP":5}, while "HP":0.5 does not match. This must precede the
        // key replacement, which removes the long key it looks for. DeCompress does not bring
        // dropped members back.
        ReplaceAll(text, longKey + "0,", "");
        ReplaceAll(text, longKey, shortKey);
    }
    return text;
}

std::string JsonCompress::DeCompress(std::string_view inData) {
    std::string text(inData);
    for (const auto& [longKey, shortKey] : s_KeyMap)
        ReplaceAll(text, shortKey, longKey);
    return text;
}

} // namespace Game

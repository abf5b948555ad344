#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/GccWarnings.h"

namespace Game {

// State of one write or read: the nesting depth (bounded, so that hostile input cannot exhaust the stack) and,
// after a failure, the message and the path of the value that failed, built while the failure unwinds.
class JsonMapContext {
public:
    static constexpr int kMaxDepth = 100;
    static constexpr std::size_t kMaxPathShown = 160;

    bool Fail(std::string message) {
        message_ = std::move(message);
        return false;
    }
    // Prefixes the path with a field name ("Items"), an element position ("[3]") or a dictionary key.
    void AddField(std::string_view name) {
        bool dot = !path_.empty() && path_.front() != '[';
        Prefix({name, dot ? std::string_view(".") : std::string_view()});
    }
    void AddIndex(std::size_t index) { Prefix({"[", std::to_string(index), "]"}); }
    void AddKey(std::string_view key) { Prefix({"[\"", key, "\"]"}); }

    // False (with the message set) when going one level deeper would pass the limit.
    bool Enter() {
        if (++depth_ > kMaxDepth) [[unlikely]]
            return TooDeep();
        return true;
    }
    void Leave() { --depth_; }

    const std::string& Message() const { return message_; }
    std::string Path() const {
        if (path_.empty()) return "the top";
        // g++ 12 takes the moved temporary of the concatenation for the short buffer it no longer uses.
        ENG_GCC_IGNORE_STRING_BEGIN
        return path_.size() <= kMaxPathShown ? path_ : path_.substr(0, kMaxPathShown) + "...";
        ENG_GCC_IGNORE_END
    }

private:
    // Out of line: Enter runs for every object read.
    [[gnu::noinline]] bool TooDeep() { return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels"); }
    // Built by appending: the operator+ chains trip a false -Wrestrict of g++ 12 at -O3.
    void Prefix(std::initializer_list<std::string_view> parts) {
        std::string head;
        for (std::string_view p : parts)
            head.append(p);
        path_.insert(0, head);
    }

    int depth_ = 0;
    std::string message_;
    std::string path_;
};

} // namespace Game

// Dates in design tables, replies and saved files. The input is a pattern, a newline, and a text: the text goes
// through ParseExact with that pattern and through the lenient Parse. A parsed date must be a valid one, and a
// date from Parse must come back unchanged from ParseExact of its own "yyyy-MM-dd HH:mm:ss.fffffff" text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "support/FuzzSupport.h"

namespace {

void CheckValid(const eng::DateTime& date) {
    GC_FUZZ_CHECK(date.ticks >= 0 && date.ticks <= eng::DateTime::MaxTicks);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::Cursor input(data, size);
    const auto pattern = input.TextUntil('\n');
    const auto text = input.Rest();

    if (const auto exact = eng::DateTime::ParseExact(text, pattern)) {
        CheckValid(*exact);
        (void)exact->ToString(pattern);
    }
    (void)eng::DateTime::ParseExact(pattern, text);

    if (const auto lenient = eng::DateTime::Parse(text)) {
        CheckValid(*lenient);
        constexpr const char* full = "yyyy-MM-dd HH:mm:ss.fffffff";
        const auto again = eng::DateTime::ParseExact(lenient->ToString(full), full);
        GC_FUZZ_CHECK(again && again->ticks == lenient->ticks);
    }
    return 0;
}

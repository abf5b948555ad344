// Text cells and values read by the table reader and the mapper through reflect's SetFromText, for every scalar
// kind. A text that is accepted must give a value whose ToText form reads back to the same value, and a text that
// is refused must leave the value unchanged.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

namespace {

template <class T> bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    }
    return a == b;
}

template <class T> void Check(std::string_view text, const T& initial) {
    const auto& type = eng::reflect::TypeOf<T>();
    T value = initial;
    if (!eng::reflect::SetFromText(type, &value, text)) {
        GC_FUZZ_CHECK(Same(value, initial));
        return;
    }
    const std::string written = eng::reflect::ToText(type, &value);
    T again = initial;
    GC_FUZZ_CHECK(eng::reflect::SetFromText(type, &again, written));
    GC_FUZZ_CHECK(Same(value, again));
    (void)eng::reflect::GetInteger(type, &value);
    (void)eng::reflect::GetNumber(type, &value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<bool>(text, true);
    Check<std::int8_t>(text, 7);
    Check<std::uint8_t>(text, 7);
    Check<std::int16_t>(text, 7);
    Check<std::uint16_t>(text, 7);
    Check<std::int32_t>(text, 7);
    Check<std::uint32_t>(text, 7);
    Check<std::int64_t>(text, 7);
    Check<std::uint64_t>(text, 7);
    Check<float>(text, 7.5f);
    Check<double>(text, 7.5);
    Check<std::string>(text, "seven");
    Check<std::optional<std::string>>(text, std::nullopt);
    Check<gc_fuzz::Mood>(text, gc_fuzz::Mood::Angry);
    Check<gc_fuzz::Flags>(text, gc_fuzz::Flags::Blue);
    return 0;
}

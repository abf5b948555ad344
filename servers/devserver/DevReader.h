#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "devserver/DevReply.h"

namespace devserver {

// Inclusive bounds of a read: an integer's value, or the length of a text (bytes), an object or a list.
struct DevBounds {
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
};

// The outcome of a checked read: the value, or why the member was refused (missing, of the wrong type or out of
// bounds) and the error answer that says so.
template <class T> class DevChecked {
public:
    static DevChecked Of(T value) { return DevChecked(std::move(value), {}); }
    static DevChecked Refused(std::string why) { return DevChecked(std::nullopt, std::move(why)); }

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // "RequestError_<why>": "RequestError_Items is missing", "..._Count must be an integer", "..._Name must be at
    // most 64 bytes", for a route whose clients know no error text of their own for the member.
    DevReply Refusal() const { return DevReply::Error("RequestError", why_); }

private:
    DevChecked(std::optional<T> value, std::string why) : value_(std::move(value)), why_(std::move(why)) {}
    std::optional<T> value_;
    std::string why_;
};

// Typed reads of the members of a JSON object: a request's data, a reward line, a stored inventory entry. A value
// that is not an object reads as one without members. Holds a reference: the JSON must outlive the reader.
//
// The plain reads never fail; they give what the development server has always made of a member, so that every
// client keeps its answers. The checked reads give the value only when the member is present, of its type and
// within its bounds; a handler answers the refusal (or an error text its clients know) otherwise.
class DevReader {
public:
    explicit DevReader(const nlohmann::ordered_json& value) : value_(&value) {}
    explicit DevReader(const nlohmann::ordered_json&& value) = delete; // would dangle

    const nlohmann::ordered_json& Json() const { return *value_; }

    // A text as it is; null or missing: empty; a number, bool, object or list: its JSON text (clients write some
    // ids and flags as numbers: "Stack": 1 reads "1").
    std::string Text(std::string_view key) const;
    // IntOf of the member, then clamped into `range`; `fallback` when missing or unreadable.
    int Int(std::string_view key, int fallback = 0, DevBounds range = {}) const;
    // The member as an integer is not 0: true, 1 and "1" are true; false, 0, missing and unreadable are false.
    bool Bool(std::string_view key) const;

    // A JSON text of `length` bytes; a number is refused.
    DevChecked<std::string> CheckedText(std::string_view key, DevBounds length = {}) const;
    // A JSON integer (not a text holding one, nor a bool) within `range`; past 64 bits it reads as the nearest
    // 64-bit value.
    DevChecked<std::int64_t> CheckedInt(std::string_view key, DevBounds range = {}) const;
    // An object of `size` members, or a list of `size` entries, to be read in turn.
    DevChecked<DevReader> CheckedObject(std::string_view key, DevBounds size = {}) const;
    DevChecked<DevReader> CheckedList(std::string_view key, DevBounds size = {}) const;

    // A value as an integer: an integer, a bool (0 or 1) or a text that is one whole integer (leading blanks and
    // a sign allowed), saturated to 32 bits; `fallback` for anything else.
    static int IntOf(const nlohmann::ordered_json& value, int fallback = 0);

private:
    // The member, or nullptr when it is missing or this is no object.
    const nlohmann::ordered_json* Find(std::string_view key) const;
    DevChecked<DevReader> CheckedContainer(std::string_view key, DevBounds size, bool object) const;

    const nlohmann::ordered_json* value_;
};

} // namespace devserver

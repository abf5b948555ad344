/*
 * Looks up members of a JSON object and converts them either leniently or strictly. Every keyed
 * read goes through Find, so a missing member and a value that is no object look the same to the
 * callers. The lenient reads end in a fallback or an empty text, while the checked ones test
 * presence, then type, then bounds, and return the first failure as a message. Nothing is copied
 * when a nested object or list is opened: the new reader points into the same document.
 */
#include "devserver/DevReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A JSON integer as 64 bits: an unsigned one past the signed range is saturated.
std::int64_t Integer(const ordered_json& value) {
    // Without this test a huge unsigned value would wrap to a negative one and could slip under an
    // upper bound.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return std::numeric_limits<std::int64_t>::max();
    return value.get<std::int64_t>();
}

// Why `count` falls outside `bounds`, empty when it does not; `unit` names what is counted ("byte", "member"), or
// nothing for an integer's value.
std::string OutOfBounds(std::string_view key, std::int64_t count, DevBounds bounds, std::string_view unit = {}) {
    const auto limit = [unit](const char* side, std::int64_t bound) {
        std::string text = std::string(side) + std::to_string(bound);
        // A bound of 1 gives "at most 1 byte", one of 64 "at most 64 bytes".
        if (!unit.empty()) text += " " + std::string(unit) + (bound == 1 ? "" : "s");
        return text;
    };
    // Callers take an empty result as success, so each failing branch must return some text.
    if (count < bounds.least) return std::string(key) + limit(" must be at least ", bounds.least);
    if (count > bounds.most) return std::string(key) + limit(" must be at most ", bounds.most);
    return {};
}

std::string Missing(std::string_view key) {
    return std::string(key) + " is missing";
}

} // namespace

const ordered_json* DevReader::Find(std::string_view key) const {
    if (!value_->is_object()) return nullptr;
    const auto it = value_->find(key);
    return it == value_->end() ? nullptr : &*it;
}

std::string DevReader::Text(std::string_view key) const {
    const ordered_json* member = Find(key);
    if (!member || member->is_null()) return {};
    if (member->is_string()) return member->get<std::string>();
    // The replace handler matters here: by default dump throws on invalid UTF-8.
    return member->dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

int DevReader::IntOf(const ordered_json& value, int fallback) {
    std::int64_t read = 0;
    if (value.is_number_integer()) {
        read = Integer(value);
    } else if (value.is_boolean()) {
        read = value.get<bool>() ? 1 : 0;
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        try {
            std::size_t used = 0;
            read = std::stoll(text, &used);
            // stoll stops at the first character that is no digit, so "12x" uses 2 of 3 characters
            // and gives the fallback. A text past 64 bits throws and gives it too, while
            // "3000000000" is read and then saturated to 2147483647.
            if (used != text.size()) return fallback;
        } catch (...) {
            return fallback;
        }
    } else {
        return fallback;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(read, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int DevReader::Int(std::string_view key, int fallback, DevBounds range) const {
    const ordered_json* member = Find(key);
    const int read = member ? IntOf(*member, fallback) : fallback;
    // The fallback is clamped as well: a missing member with fallback 0 and range 1 to 99 reads as
    // 1. Raising the upper bound to at least the lower one keeps clamp's precondition when a range
    // is given reversed.
    return static_cast<int>(std::clamp<std::int64_t>(read, range.least, std::max(range.least, range.most)));
}

bool DevReader::Bool(std::string_view key) const {
    return Int(key) != 0;
}

DevChecked<std::string> DevReader::CheckedText(std::string_view key, DevBounds length) const {
    const ordered_json* member = Find(key);
    if (!member || member->is_null()) return DevChecked<std::string>::Refused(Missing(key));
    if (!member->is_string()) return DevChecked<std::string>::Refused(std::string(key) + " must be a text");
    std::string text = member->get<std::string>();
    // The length is in bytes of UTF-8, so an accented letter can count as 2.
    std::string why = OutOfBounds(key, static_cast<std::int64_t>(text.size()), length, "byte");
    return why.empty() ? DevChecked<std::string>::Of(std::move(text)) : DevChecked<std::string>::Refused(why);
}

DevChecked<std::int64_t> DevReader::CheckedInt(std::string_view key, DevBounds range) const {
    const ordered_json* member = Find(key);
    if (!member || member->is_null()) return DevChecked<std::int64_t>::Refused(Missing(key));
    // The JSON number's stored kind decides, so 5 passes but 5.0 is refused.
    if (!member->is_number_integer())
        return DevChecked<std::int64_t>::Refused(std::string(key) + " must be an integer");
    const std::int64_t value = Integer(*member);
    std::string why = OutOfBounds(key, value, range);
    return why.empty() ? DevChecked<std::int64_t>::Of(value) : DevChecked<std::int64_t>::Refused(why);
}

DevChecked<DevReader> DevReader::CheckedContainer(std::string_view key, DevBounds size, bool object) const {
    const ordered_json* member = Find(key);
    if (!member || member->is_null()) return DevChecked<DevReader>::Refused(Missing(key));
    if (object ? !member->is_object() : !member->is_array())
        return DevChecked<DevReader>::Refused(std::string(key) + (object ? " must be an object" : " must be a list"));
    std::string why = OutOfBounds(key, static_cast<std::int64_t>(member->size()), size, object ? "member" : "item");
    // The returned reader refers to the member in place and is valid only as long as the original
    // JSON.
    return why.empty() ? DevChecked<DevReader>::Of(DevReader(*member)) : DevChecked<DevReader>::Refused(why);
}

DevChecked<DevReader> DevReader::CheckedObject(std::string_view key, DevBounds size) const {
    return CheckedContainer(key, size, true);
}

DevChecked<DevReader> DevReader::CheckedList(std::string_view key, DevBounds size) const {
    return CheckedContainer(key, size, false);
}

} // namespace devserver

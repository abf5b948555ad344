#include "JsonLayout.h"

#include <nlohmann/json.hpp>

namespace gc_template {

using nlohmann::ordered_json;

namespace {

// Columns a text takes: its UTF-8 code points.
int Columns(const std::string& text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Flat(const ordered_json& v) {
    if (v.is_object()) {
        std::string out = "{";
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it != v.begin()) out += ", ";
            out += ordered_json(it.key()).dump() + ": " + Flat(*it);
        }
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it != v.begin()) out += ", ";
            out += Flat(*it);
        }
        return out + "]";
    }
    return v.dump();
}

// Arrays of numbers and texts stay on one line however long; only objects and lists of them are broken.
bool HoldsStructures(const ordered_json& v) {
    if (v.is_object()) return !v.empty();
    if (!v.is_array()) return false;
    for (const ordered_json& e : v)
        if (e.is_structured()) return true;
    return false;
}

class Writer {
public:
    explicit Writer(int width) : width_(width) {}

    // Writes the value where the text stands; `indent` is that of the line it starts on.
    void Value(const ordered_json& v, int indent) {
        const std::string flat = Flat(v);
        if (column_ + Columns(flat) <= width_ || !HoldsStructures(v)) {
            Put(flat);
            return;
        }
        if (v.is_array()) {
            Put("[");
            for (auto it = v.begin(); it != v.end(); ++it) {
                NewLine(indent + 2);
                Value(*it, indent + 2);
                if (std::next(it) != v.end()) Put(",");
            }
            NewLine(indent);
            Put("]");
            return;
        }
        Put("{");
        int lineIndent = indent;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string key = ordered_json(it.key()).dump() + ": ";
            const std::string pair = key + Flat(*it);
            const bool first = it == v.begin();
            const int sep = first ? 0 : 2;
            // The closing brace after the last member.
            const int tail = std::next(it) == v.end() ? 1 : 0;
            if (column_ + sep + Columns(pair) + tail <= width_) {
                if (!first) Put(", ");
                Put(pair);
                continue;
            }
            // A member that does not fit goes on a new line, unless it is a list of objects (components,
            // children), which opens where it stands and puts its elements on lines of their own.
            const bool opensInPlace = it->is_array() && HoldsStructures(*it) &&
                                      lineIndent + 2 + Columns(pair) + tail > width_ &&
                                      column_ + sep + Columns(key) + 1 <= width_;
            if (!first && !opensInPlace) {
                Put(",");
                lineIndent = indent + 2;
                NewLine(lineIndent);
            } else if (!first) {
                Put(", ");
            }
            Put(key);
            Value(*it, lineIndent);
        }
        Put("}");
    }

    std::string text;

private:
    void Put(const std::string& s) {
        text += s;
        column_ += Columns(s);
    }
    void NewLine(int indent) {
        text += '\n';
        text.append(static_cast<std::size_t>(indent), ' ');
        column_ = indent;
    }

    int width_;
    int column_ = 0;
};

} // namespace

std::string Layout(const ordered_json& document, int width) {
    Writer w(width);
    w.Value(document, 0);
    return w.text + "\n";
}

} // namespace gc_template

/*
 * Converts between JSON and C++ objects by walking their reflected type descriptions. The four
 * FieldJson entry points each build a Walker, which recurses through Read or Write for every
 * nested value and picks the conversion by the value's Kind. While it descends, the Walker keeps
 * the path to the current field for its messages and a depth count that stops runaway nesting. A
 * bad value is counted and logged through Fail, and reading goes on with the next field, so one
 * mistake does not discard the rest of a document. The caller's Context supplies the object
 * lookups for references and collects the error count.
 */
#include "engine/assets/FieldJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/Values.h"

namespace eng {

using nlohmann::ordered_json;
using reflect::Kind;
using reflect::RecordDesc;
using reflect::TypeDesc;

namespace {

// Records nest through shared pointers and containers; deeper documents are refused rather than followed.
constexpr int kMaxDepth = 64;
// Used to write dates and tried first when reading them, so text produced here is read back by the
// exact parse; the more general DateTime::Parse is only the fallback for other spellings.
constexpr std::string_view kDatePattern = "yyyy-MM-ddTHH:mm:ss.fffffff";

// The names carry their article because they are placed straight after "found" in messages.
// Signed, unsigned and floating numbers share one name, since the difference is the JSON library's
// and not visible to whoever wrote the file.
const char* JsonTypeName(const ordered_json& j) {
    switch (j.type()) {
    case ordered_json::value_t::null:
        return "null";
    case ordered_json::value_t::boolean:
        return "a boolean";
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
    case ordered_json::value_t::number_float:
        return "a number";
    case ordered_json::value_t::string:
        return "a text";
    case ordered_json::value_t::array:
        return "an array";
    case ordered_json::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

// A float as the shortest decimal that reads back to the same float, so 0.1f is written as 0.1.
double FloatForJson(float f) {
    // The shortest text of a float needs about 15 characters at most, as in -1.1754944e-38, so 32
    // leaves room for the terminator added below.
    char buf[32];
    // to_chars does not terminate its output, and strtod reads until a character it cannot use, so
    // the zero has to be written at res.ptr first.
    auto res = std::to_chars(buf, buf + sizeof(buf), f);
    *res.ptr = '\0';
    // Parsing the short text as a double gives the value whose decimal form is short. Widening
    // 0.1f directly would put 0.10000000149011612 in the file; going through "0.1" puts 0.1 there,
    // and casting that to float gives 0.1f again.
    return std::strtod(buf, nullptr);
}

// JSON has no number for NaN or the infinities, so they become the texts "nan", "inf" and "-inf",
// the same three that ReadFloat accepts. Doubles are stored unchanged; only floats take the detour
// through their shortest decimal.
void WriteFloat(double v, bool isFloat, ordered_json& out) {
    if (std::isnan(v))
        out = "nan";
    else if (std::isinf(v))
        out = v > 0 ? "inf" : "-inf";
    else
        out = isFloat ? FloatForJson(static_cast<float>(v)) : v;
}

// Which components of a vector kind an object form names.
constexpr std::string_view kXyzw[] = {"x", "y", "z", "w"};
// Both tables have four entries so that ReadVector can bind either one to a single reference. It
// searches only as many as the type has components, so "z" is no member of a Vector2.
constexpr std::string_view kRgba[] = {"r", "g", "b", "a"};

// Accepts the component's registered name or the record name of any of its bases, found by
// following Base() upwards. A component with no registry entry or no record can match by its own
// name only.
bool MatchesComponentName(const Component& c, std::string_view name) {
    auto& registry = ComponentRegistry::Instance();
    if (registry.NameOf(c) == name) return true;
    const ComponentType* t = registry.TypeOf(c);
    for (const RecordDesc* r = t && t->record ? t->record->Base() : nullptr; r; r = r->Base())
        if (r->Name() == name) return true;
    return false;
}

// One Walker serves one call to an entry point, so the path and depth start empty each time. It
// keeps a reference to the caller's Context, which must outlive it.
class Walker {
public:
    explicit Walker(FieldJson::Context& context) : ctx_(context) {}

    // Loops over the keys of the document, not the fields of the record, so a field the document
    // leaves out keeps the value it had. The result is false if any key failed, but the fields
    // that could be read have been stored by then.
    bool ReadRecord(const RecordDesc& record, void* object, const ordered_json& j) {
        if (!j.is_object()) {
            Fail(fmt::format("expected an object of {} fields, found {}", record.Name(), JsonTypeName(j)));
            return false;
        }
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The type tag belongs to ReadRecordPtr, which has already used it to choose the
            // record; without this skip it would be reported as an unknown field.
            if (it.key() == "$type") continue;
            const reflect::FieldDesc* f = record.Find(it.key());
            // Pushed before the checks so that their messages name the offending key, and popped
            // once at the end of the loop body, which every branch reaches.
            Push(it.key());
            if (!f) {
                Fail(fmt::format("{} has no field of this name", record.Name()));
                ok = false;
            } else if (f->NotMapped()) {
                // WriteRecord leaves out the same fields, so a document written here does not run
                // into this error.
                Fail(fmt::format("{} does not read this field from files", record.Name()));
                ok = false;
            } else if (!Read(*f->type, f->Address(object), it.value())) {
                ok = false;
            }
            Pop();
        }
        return ok;
    }

    // Every nested value passes through here, which makes it the one place that has to limit
    // recursion. The count starts at 0, so 64 nested values are followed and the 65th is refused.
    // The refusal comes before the increment, so the counter stays balanced.
    bool Read(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (depth_ >= kMaxDepth) return Fail("nested too deeply");
        ++depth_;
        bool ok = ReadKind(type, addr, j);
        --depth_;
        return ok;
    }

    // Replaces whatever out held. Every mapped field is written, including those at their default,
    // and ordered_json keeps them in the order in which the record lists them.
    void WriteRecord(const RecordDesc& record, const void* object, ordered_json& out) {
        out = ordered_json::object();
        for (const reflect::FieldDesc& f : record.Fields()) {
            if (f.NotMapped()) continue;
            Push(f.name);
            Write(*f.type, f.Address(object), out[std::string(f.name)]);
            Pop();
        }
    }

    void Write(const TypeDesc& type, const void* addr, ordered_json& out) {
        // Shared record pointers can form a cycle; this limit ends such a walk with a null in the
        // output instead of exhausting the stack. The false argument makes the message appear even
        // when quietValues is set.
        if (depth_ >= kMaxDepth) {
            Fail("nested too deeply to write", false);
            out = nullptr;
            return;
        }
        ++depth_;
        WriteKind(type, addr, out);
        --depth_;
    }

private:
    // The name is a view, not a copy. It points into a JSON key, a field description or a
    // dictionary key, which must stay alive until the matching Pop.
    struct Segment {
        std::string_view name;
        std::size_t index = 0;
        bool isIndex = false;
    };

    void Push(std::string_view name) { path_.push_back({name, 0, false}); }
    void PushIndex(std::size_t i) { path_.push_back({{}, i, true}); }
    void Pop() { path_.pop_back(); }

    // Builds the path for a message: the segments "pools", index 2 and "name" give
    // "pools[2].name". The dot is added only before a name that is not the first, and an empty
    // path, as for a top-level value, gives "(value)".
    std::string Where() const {
        std::string out;
        for (const Segment& s : path_) {
            if (s.isIndex) {
                out += fmt::format("[{}]", s.index);
            } else {
                if (!out.empty()) out += '.';
                out += s.name;
            }
        }
        return out.empty() ? std::string("(value)") : out;
    }

    // Logs a problem at the current place. `valueProblem` marks what quietValues silences.
    bool Fail(std::string_view what, bool valueProblem = true) {
        // Counted before the quiet check, so callers can rely on errors even when nothing was
        // logged. The function returns false in every case, which lets readers report and give up
        // in one return statement.
        ++ctx_.errors;
        if (!(valueProblem && ctx_.quietValues))
            log::Error("{}: {}: {}", ctx_.asset.empty() ? std::string_view("(no asset)") : ctx_.asset, Where(), what);
        return false;
    }
    // The message promises that the field keeps its value, so this has to be called before
    // anything is stored at the address.
    bool Mismatch(const TypeDesc& type, const ordered_json& j) {
        return Fail(fmt::format("expected {}, found {}; the field keeps its value", type.name, JsonTypeName(j)));
    }

    // The JSON library keeps unsigned, signed and floating numbers apart, and each form needs its
    // own range check before the value is handed to SetInteger, which takes a signed 64-bit
    // number.
    bool ReadInteger(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            // Stored directly because the upper half of the unsigned 64-bit range has no signed
            // equivalent to pass through SetInteger.
            if (type.kind == Kind::UInt64) {
                *static_cast<std::uint64_t*>(addr) = v;
                return true;
            }
            // Guards the cast: 9223372036854775808, one above the signed maximum, would otherwise
            // turn negative. A value such as 300 for a UInt8 passes this test and is left for
            // SetInteger to refuse.
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
                reflect::SetInteger(type, addr, static_cast<std::int64_t>(v)))
                return true;
            return Fail(fmt::format("{} does not fit {}", v, type.name));
        }
        // is_number_integer is also true for unsigned numbers, but those have returned above, so
        // this branch sees the ones held as signed.
        if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (reflect::SetInteger(type, addr, v)) return true;
            return Fail(fmt::format("{} does not fit {}", v, type.name));
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // Accepts 3.0 and refuses 3.5. The bound of 9.2e18 lies just inside the signed 64-bit
            // limit of about 9.223e18, because casting a double beyond that limit is undefined.
            if (std::isfinite(d) && std::floor(d) == d && d >= -9.2e18 && d <= 9.2e18 &&
                reflect::SetInteger(type, addr, static_cast<std::int64_t>(d)))
                return true;
            return Fail(fmt::format("{} is not a whole number that fits {}", d, type.name));
        }
        return Mismatch(type, j);
    }

    bool ReadFloat(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (j.is_number()) {
            if (reflect::SetNumber(type, addr, j.get<double>())) return true;
            return Fail(fmt::format("{} does not fit {}", j.get<double>(), type.name));
        }
        if (j.is_string()) {
            // Only the exact spellings used by WriteFloat are accepted; a number in quotes such as
            // "1.5" is a mismatch.
            const auto& s = j.get_ref<const std::string&>();
            double v = 0;
            if (s == "inf")
                v = std::numeric_limits<double>::infinity();
            else if (s == "-inf")
                v = -std::numeric_limits<double>::infinity();
            else if (s == "nan")
                v = std::numeric_limits<double>::quiet_NaN();
            else
                return Mismatch(type, j);
            return reflect::SetNumber(type, addr, v) || Mismatch(type, j);
        }
        return Mismatch(type, j);
    }

    bool ReadVector(const TypeDesc& type, void* addr, const ordered_json& j) {
        // The address is treated as n consecutive floats, so each vector kind must be laid out
        // that way in memory.
        const int n = reflect::VectorComponents(type.kind);
        float* v = static_cast<float*>(addr);
        // Components are gathered in this local copy, which starts with the current values. An
        // object form can therefore name only some members: {"y": 5} on (1, 2, 3) gives (1, 5, 3).
        // A failure part way through leaves the target untouched.
        float values[4];
        for (int i = 0; i < n; ++i)
            values[i] = v[i];
        const auto& names = type.kind == Kind::Color ? kRgba : kXyzw;
        auto number = [](const ordered_json& e, float& out) {
            if (!e.is_number()) return false;
            // JSON numbers are doubles, so a value like 1e39 can exceed the float range; it is
            // rejected here because casting it to float would be undefined.
            double d = e.get<double>();
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
            out = static_cast<float>(d);
            return true;
        };
        if (j.is_array()) {
            // A colour may be given as three numbers and then becomes opaque: [1, 0, 0] gives
            // alpha 1. In the object form a missing "a" keeps the current alpha instead.
            const bool colorWithoutAlpha = type.kind == Kind::Color && j.size() == 3;
            if (static_cast<int>(j.size()) != n && !colorWithoutAlpha)
                return Fail(fmt::format("expected {} numbers for {}, found {}", n, type.name, j.size()));
            if (colorWithoutAlpha) values[3] = 1.0f;
            for (std::size_t i = 0; i < j.size(); ++i)
                if (!number(j[i], values[i])) return Mismatch(type, j);
        } else if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                int at = -1;
                for (int i = 0; i < n; ++i)
                    if (names[i] == it.key()) at = i;
                if (at < 0) return Fail(fmt::format("{} has no member \"{}\"", type.name, it.key()));
                if (!number(it.value(), values[at])) return Mismatch(type, j);
            }
        } else {
            return Mismatch(type, j);
        }
        for (int i = 0; i < n; ++i)
            v[i] = values[i];
        return true;
    }

    bool ReadList(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (!j.is_array()) return Mismatch(type, j);
        const reflect::ListOps& ops = *type.list;
        std::size_t n = j.size();
        // A fixed-size array cannot grow or shrink. A different count is reported, and reading
        // goes on with the smaller of the two: for a size of 4 and 2 elements in the file, the
        // first two are read and the last two keep their values.
        if (ops.fixedSize) {
            if (n != ops.fixedSize)
                Fail(fmt::format("expected {} elements, found {}; the rest keep their value", ops.fixedSize, n));
            n = std::min(n, ops.fixedSize);
        } else {
            // Cleared before resizing so that no old element survives. Records are read over their
            // existing values, so a kept element would leak its old fields wherever the document
            // leaves one out.
            ops.clear(addr);
            ops.resize(addr, n);
        }
        bool ok = true;
        for (std::size_t i = 0; i < n; ++i) {
            PushIndex(i);
            // Read stands before ok in the condition on purpose: the other way round, the first
            // failure would short-circuit and the remaining elements would not be read.
            ok = Read(*type.element, ops.at(addr, i), j[i]) && ok;
            Pop();
        }
        return ok;
    }

    bool ReadSet(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (!j.is_array()) return Mismatch(type, j);
        type.set->clear(addr);
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            PushIndex(i);
            // Elements of a set cannot be changed in place, so insert is given a callback that
            // fills the element from the JSON, and the callback's result tells it whether the read
            // succeeded.
            ok = type.set->insert(addr, [&](void* element) { return Read(*type.element, element, j[i]); }) && ok;
            Pop();
        }
        return ok;
    }

    bool ReadDictionary(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (!j.is_object()) return Mismatch(type, j);
        type.dict->clear(addr);
        bool ok = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            Push(it.key());
            // The key arrives as text and is converted by the dictionary's own hook; null means
            // the text is no valid key of that type. Otherwise the value is read in place at the
            // returned address.
            void* value = type.dict->findOrInsert(addr, it.key());
            if (!value)
                ok = Fail(fmt::format("\"{}\" is not a valid {} key", it.key(), type.key->name));
            else
                ok = Read(*type.element, value, it.value()) && ok;
            Pop();
        }
        return ok;
    }

    // Null clears the pointer. An object always creates a new record, so other holders of the
    // previous one do not see it change, and fields the document omits get the new record's
    // initial values.
    bool ReadRecordPtr(const TypeDesc& type, void* addr, const ordered_json& j) {
        if (j.is_null()) {
            type.ptr->reset(addr);
            return true;
        }
        if (!j.is_object()) return Mismatch(type, j);
        const RecordDesc& declared = type.Record();
        const RecordDesc* actual = &declared;
        if (auto t = j.find("$type"); t != j.end()) {
            // A tag that is not a text, names no registered record or names one not derived from
            // the declared type is refused before anything is created, so the pointer keeps what
            // it held.
            const RecordDesc* named = t->is_string() ? reflect::FindRecord(t->get_ref<const std::string&>()) : nullptr;
            if (!named || !named->IsA(declared))
                return Fail(fmt::format("\"$type\" {} is not a registered record derived from {}",
                                        t->is_structured() ? JsonTypeName(*t) : t->dump(), declared.Name()));
            actual = named;
        }
        std::shared_ptr<void> owner = actual->Create();
        if (!owner) return Fail(fmt::format("{} cannot be created", actual->Name()));
        // The result is not checked: field problems have already been reported and counted, and
        // the record is kept with the fields that could be read.
        ReadRecord(*actual, owner.get(), j);
        // The declared base may sit at a different address inside the created object, so the
        // pointer to expose is computed by CastTo, while owner keeps the whole object alive.
        void* asDeclared = actual->CastTo(owner.get(), declared);
        type.ptr->assign(addr, std::move(owner), asDeclared);
        return true;
    }

    // References are stored as {"ref": "path"} with an optional "component" name, or null for
    // none. How they are resolved depends on which hooks the Context supplies.
    bool ReadRef(const TypeDesc& type, void* addr, const ordered_json& j) {
        const reflect::RefHooks& hooks = *type.ref;
        if (j.is_null()) return hooks.set(addr, nullptr);
        auto refIt = j.is_object() ? j.find("ref") : j.end();
        if (refIt == j.end() || !refIt->is_string())
            return Fail("expected null or {\"ref\": \"path\"} for a reference");
        const std::string& path = refIt->get_ref<const std::string&>();
        std::string component;
        if (auto c = j.find("component"); c != j.end()) {
            if (!c->is_string()) return Fail("\"component\" must be a text");
            component = c->get<std::string>();
        }
        // In this mode the reference is only checked for existence and nothing is stored at the
        // address. A missing target is logged regardless of quietValues.
        if (ctx_.checkRef) {
            if (!ctx_.checkRef(path, component))
                return Fail(fmt::format("no object \"{}\"{} in this tree", path,
                                        component.empty() ? "" : " with a " + component),
                            false);
            return true;
        }
        // Without a lookup there is no tree to resolve the path in, so the reference is set to
        // none and this is not counted as an error unless the hook refuses.
        if (!ctx_.findObject) return hooks.set(addr, nullptr);
        GameObject* go = ctx_.findObject(path);
        // A path to nothing was reported when the document was checked; quietValues covers it.
        if (!go) return Fail(fmt::format("no object \"{}\" in this tree; the reference stays none", path));
        if (type.kind == Kind::ObjectRef) {
            if (hooks.set(addr, static_cast<Object*>(go))) return true;
            return Fail(fmt::format("\"{}\" is not a {}", path, hooks.targetTypeName), false);
        }
        // Takes the first component that passes the name filter and that set accepts, so set does
        // the type check. If an object has two colliders and the document names no component, the
        // earlier one in AllComponents is used.
        for (Component* c : go->AllComponents()) {
            if (!component.empty() && !MatchesComponentName(*c, component)) continue;
            if (hooks.set(addr, static_cast<Object*>(c))) return true;
        }
        return Fail(fmt::format("\"{}\" has no {} component{}", path, hooks.targetTypeName,
                                component.empty() ? "" : " named " + component),
                    false);
    }

    // Chooses the reader for the value's kind. Simple kinds check the JSON type before storing, so
    // a mismatch leaves the field as it was.
    bool ReadKind(const TypeDesc& type, void* addr, const ordered_json& j) {
        switch (type.kind) {
        case Kind::Bool:
            if (!j.is_boolean()) return Mismatch(type, j);
            *static_cast<bool*>(addr) = j.get<bool>();
            return true;
        case Kind::Int8:
        case Kind::UInt8:
        case Kind::Int16:
        case Kind::UInt16:
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
        case Kind::UInt64:
            return ReadInteger(type, addr, j);
        case Kind::Float:
        case Kind::Double:
            return ReadFloat(type, addr, j);
        case Kind::String:
            if (!j.is_string()) return Mismatch(type, j);
            *static_cast<std::string*>(addr) = j.get<std::string>();
            return true;
        // Null and an empty text stay distinct here: null resets the optional, while "" stores an
        // empty string.
        case Kind::OptionalString:
            if (j.is_null()) {
                static_cast<std::optional<std::string>*>(addr)->reset();
                return true;
            }
            if (!j.is_string()) return Mismatch(type, j);
            *static_cast<std::optional<std::string>*>(addr) = j.get<std::string>();
            return true;
        case Kind::Enum: {
            const reflect::EnumDesc& e = *type.enumeration;
            if (j.is_string()) {
                std::int64_t v = 0;
                if (!e.Parse(j.get_ref<const std::string&>(), true, v))
                    return Fail(fmt::format("{} is not a member of {}", j.dump(), e.name));
                e.set(addr, v);
                return true;
            }
            // Whole numbers are accepted because WriteKind falls back to the number for an enum
            // value that has no name.
            if (j.is_number_integer() && e.Fits(j.get<std::int64_t>())) {
                e.set(addr, j.get<std::int64_t>());
                return true;
            }
            return Mismatch(type, j);
        }
        case Kind::DateTime: {
            if (!j.is_string()) return Mismatch(type, j);
            const auto& s = j.get_ref<const std::string&>();
            auto d = DateTime::ParseExact(s, kDatePattern);
            if (!d) d = DateTime::Parse(s);
            if (!d) return Fail(fmt::format("\"{}\" is not a date and time", s));
            *static_cast<DateTime*>(addr) = *d;
            return true;
        }
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4:
        case Kind::Quaternion:
        case Kind::Color:
            return ReadVector(type, addr, j);
        case Kind::List:
        case Kind::Array:
            return ReadList(type, addr, j);
        case Kind::Dictionary:
            return ReadDictionary(type, addr, j);
        case Kind::Set:
            return ReadSet(type, addr, j);
        // An embedded record is read in place over its current values, unlike a record pointer,
        // which gets a new object.
        case Kind::Record: {
            if (!j.is_object()) return Mismatch(type, j);
            return ReadRecord(type.Record(), addr, j);
        }
        case Kind::RecordPtr:
            return ReadRecordPtr(type, addr, j);
        case Kind::Any: {
            // Copying (and later writing) such a value would recurse once per level.
            if (reflect::JsonDepth::Exceeds(j))
                return Fail(fmt::format("the value nests deeper than {} levels; the field keeps its value",
                                        reflect::JsonDepth::MaxDepth));
            auto& any = *static_cast<reflect::AnyValue*>(addr);
            // The value is copied into storage of its own, so the field does not depend on the
            // document staying alive. Null is held as an empty pointer, which WriteKind turns back
            // into null.
            any.value = j.is_null() ? nullptr : std::make_shared<ordered_json>(j);
            return true;
        }
        case Kind::ObjectRef:
        case Kind::ComponentRef:
            return ReadRef(type, addr, j);
        // Custom types convert through their own text hooks. A DataAsset field takes this way: its
        // read hook stores the path and loads the asset.
        case Kind::Custom:
            if (!type.text) return Fail(fmt::format("values of {} cannot be read from JSON", type.name));
            if (!j.is_string()) return Mismatch(type, j);
            if (!type.text->read(addr, j.get_ref<const std::string&>()))
                return Fail(fmt::format("\"{}\" is not a valid {}", j.get_ref<const std::string&>(), type.name));
            return true;
        }
        return Fail("unknown kind");
    }

    void WriteRef(const TypeDesc& type, const void* addr, ordered_json& out) {
        // Set first so that both early returns below leave a null in the document.
        out = nullptr;
        auto* target = static_cast<Object*>(type.ref->get(addr));
        if (!target) return;
        const GameObject* go = dynamic_cast<const GameObject*>(target);
        const Component* comp = dynamic_cast<const Component*>(target);
        // pathOf works on game objects, so a component is located through the object it sits on
        // and told apart by the "component" name added at the end.
        if (comp) go = &comp->gameObject();
        std::optional<std::string> path = go && ctx_.pathOf ? ctx_.pathOf(*go) : std::nullopt;
        if (!path) {
            Fail("the reference points outside the tree being written; written as null", false);
            return;
        }
        out = ordered_json::object();
        out["ref"] = *path;
        if (comp) out["component"] = std::string(ComponentRegistry::Instance().NameOf(*comp));
    }

    void WriteKind(const TypeDesc& type, const void* addr, ordered_json& out) {
        switch (type.kind) {
        case Kind::Bool:
            out = *static_cast<const bool*>(addr);
            return;
        // Handled apart from the other integers because the shared route goes through a signed
        // 64-bit number, which cannot hold the upper half of this range.
        case Kind::UInt64:
            out = *static_cast<const std::uint64_t*>(addr);
            return;
        case Kind::Int8:
        case Kind::UInt8:
        case Kind::Int16:
        case Kind::UInt16:
        case Kind::Int32:
        case Kind::UInt32:
        case Kind::Int64:
            out = reflect::GetInteger(type, addr).value_or(0);
            return;
        case Kind::Float:
            WriteFloat(*static_cast<const float*>(addr), true, out);
            return;
        case Kind::Double:
            WriteFloat(*static_cast<const double*>(addr), false, out);
            return;
        case Kind::String:
            out = *static_cast<const std::string*>(addr);
            return;
        case Kind::OptionalString: {
            const auto& s = *static_cast<const std::optional<std::string>*>(addr);
            if (s)
                out = *s;
            else
                out = nullptr;
            return;
        }
        case Kind::Enum: {
            const reflect::EnumDesc& e = *type.enumeration;
            const std::int64_t v = e.get(addr);
            std::string_view name = e.NameOf(v);
            // A value without a member name is written as its number, which the enum reader
            // accepts if it fits.
            if (name.empty())
                out = v;
            else
                out = std::string(name);
            return;
        }
        case Kind::DateTime:
            out = static_cast<const DateTime*>(addr)->ToString(kDatePattern);
            return;
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4:
        case Kind::Quaternion:
        case Kind::Color: {
            // Vectors and colours are always written as arrays with all their components, although
            // the reader also takes the object form.
            out = ordered_json::array();
            const float* v = static_cast<const float*>(addr);
            for (int i = 0; i < reflect::VectorComponents(type.kind); ++i)
                WriteFloat(v[i], true, out.emplace_back());
            return;
        }
        case Kind::List:
        case Kind::Array: {
            out = ordered_json::array();
            const std::size_t n = type.list->size(addr);
            for (std::size_t i = 0; i < n; ++i) {
                PushIndex(i);
                // The reference returned by emplace_back is used up before the next element is
                // added, which matters because growing the array may move its elements.
                Write(*type.element, type.list->atConst(addr, i), out.emplace_back());
                Pop();
            }
            return;
        }
        case Kind::Set:
            out = ordered_json::array();
            // Elements of a set have no index to push, so a problem inside one is reported under
            // the path of the set itself.
            type.set->forEach(addr, [&](const void* e) {
                Write(*type.element, e, out.emplace_back());
                return true;
            });
            return;
        case Kind::Dictionary:
            out = ordered_json::object();
            type.dict->forEach(addr, [&](std::string_view key, const void* value) {
                Push(key);
                Write(*type.element, value, out[std::string(key)]);
                Pop();
                return true;
            });
            return;
        case Kind::Record:
            WriteRecord(type.Record(), addr, out);
            return;
        case Kind::RecordPtr: {
            void* object = nullptr;
            // Finds the record of the object actually held, which may derive from the declared
            // one, and its address. A result of null is written as JSON null.
            const RecordDesc* record = reflect::DynamicRecord(type, addr, object);
            if (!record) {
                out = nullptr;
                return;
            }
            WriteRecord(*record, object, out);
            // The tag is written only when the held type differs from the declared one, since the
            // reader assumes the declared type without it. The object is rebuilt so that "$type"
            // comes first: ordered_json keeps insertion order, and update appends the fields after
            // it.
            if (record != &type.Record()) {
                ordered_json typed = ordered_json::object();
                typed["$type"] = std::string(record->Name());
                typed.update(out);
                out = std::move(typed);
            }
            return;
        }
        case Kind::Any: {
            const auto& any = *static_cast<const reflect::AnyValue*>(addr);
            if (any.value)
                out = *any.value;
            else
                out = nullptr;
            return;
        }
        case Kind::ObjectRef:
        case Kind::ComponentRef:
            WriteRef(type, addr, out);
            return;
        case Kind::Custom:
            if (type.text) {
                out = type.text->write(addr);
                return;
            }
            out = nullptr;
            Fail(fmt::format("values of {} cannot be written as JSON; written as null", type.name), false);
            return;
        }
    }

    FieldJson::Context& ctx_;
    // Each Push or PushIndex needs its Pop on every way out of the step; one left over would put a
    // wrong prefix on every later message.
    std::vector<Segment> path_;
    int depth_ = 0;
};

} // namespace

// True means only that the document was an object. Whether its fields were read without problems
// has to be taken from context.errors.
bool FieldJson::ReadRecord(const RecordDesc& record, void* object, const ordered_json& json, Context& context) {
    Walker w(context);
    w.ReadRecord(record, object, json); // a non-object is logged there
    return json.is_object();
}

// Unlike ReadRecord above, this passes on the result of the read itself, so false means that the
// value or, for most containers, something inside it was refused.
bool FieldJson::ReadValue(const TypeDesc& type, void* address, const ordered_json& json, Context& context) {
    return Walker(context).Read(type, address, json);
}

// Writing returns nothing: a value that cannot be expressed becomes null in the output and adds to
// context.errors, which callers need to look at to notice it.
void FieldJson::WriteRecord(const RecordDesc& record, const void* object, ordered_json& out, Context& context) {
    Walker(context).WriteRecord(record, object, out);
}

void FieldJson::WriteValue(const TypeDesc& type, const void* address, ordered_json& out, Context& context) {
    Walker(context).Write(type, address, out);
}

} // namespace eng

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/Reflect.h"

namespace Game {

class JsonReply;

// Maps described records (ENG_RECORD) to JSON objects and back, member by member, by field name. Fields that have
// a short key in the key table are written under the key and read under the field name or the key (the field
// name wins when both are present). The rules are listed in docs/json-mapper.md; in short:
//   writing: fields in mapping order (own before inherited); null values, empty lists and empty dictionaries are
//   left out, an empty set is an empty array; bools are 1/0; Vector3 is [x, y, z] rounded to one decimal (halves
//   to even); dates are "yyyy/M/d H:m:s"; enumerations by name; int8/16, unsigned numbers as decimal text;
//   reading: the declared type decides; bools by truthiness; dates also from {"$date": ms since 1970 UTC};
//   nested records are built as the field's declared type; members that name no field are ignored.
// Failures (a null element in a list, a value that does not fit its field...) abandon the whole write or read:
// the error is logged with the field's path and the caller gets a null result. Nothing throws.
//
// One process-wide service: every operation is static, and `s_JsonSerializer` is the instance callers may go
// through. The field-list cache is shared by every thread (the embedded local servers serialize on their own);
// the key maps are process-wide and unlocked: change them from one thread while nothing else serializes.
class JsonSerializer {
public:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using KeyMap = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

    // A record to write: a registered record by reference or through a shared pointer (null allowed), or an
    // address with its description. A polymorphic record is written as its registered run-time type.
    class RecordRef {
    public:
        RecordRef(const eng::reflect::RecordDesc& record, const void* object) : record_(&record), object_(object) {}
        template <class T>
        requires eng::reflect::detail::RegisteredRecord<T> RecordRef(const T& record)
            : record_(&eng::reflect::RecordOf<T>()), object_(&record) {}
        template <class T>
        RecordRef(const std::shared_ptr<T>& record)
            : record_(&eng::reflect::RecordOf<std::remove_const_t<T>>()), object_(record.get()) {}

        const eng::reflect::RecordDesc& Record() const { return *record_; }
        const void* Object() const { return object_; }

    private:
        const eng::reflect::RecordDesc* record_;
        const void* object_;
    };

    static JsonSerializer s_JsonSerializer;
    // When false, field names are never replaced by short keys (reading still accepts them). Nothing in the
    // client clears it.
    static inline bool IsUseKey = true;

    // Record to JSON object. A null record, or a failed write (logged), gives JSON null. A record whose fields
    // were all left out is an empty object.
    static nlohmann::ordered_json SerializeToJson(RecordRef inData);
    // One value of a described type to a JSON value. `out` is null when the value is left out (an empty list, a
    // none text...). False, logged, when the value cannot be written (a null element inside a container).
    static bool SerializeToObject(const eng::reflect::TypeDesc& type, const void* inData, nlohmann::ordered_json& out);
    template <class T> static bool SerializeToObject(const T& inData, nlohmann::ordered_json& out) {
        return SerializeToObject(eng::reflect::TypeOf<T>(), &inData, out);
    }

    // JSON object to a new record of the type, every field at its constructor default before the members are
    // read. Null when the JSON is null, is not an object, when the type cannot be made without arguments, or when
    // a member does not fit its field (logged).
    // A copy made through the mapper: only what the mapper writes is copied. None for none (or when the mapping
    // fails, logged).
    template <class T> static std::shared_ptr<T> DeepClone(const std::shared_ptr<T>& item) {
        if (!item) return nullptr;
        return std::static_pointer_cast<T>(DeepCloneRecord(eng::reflect::RecordOf<T>(), item.get()));
    }
    static std::shared_ptr<void> DeepCloneRecord(const eng::reflect::RecordDesc& record, const void* item);
    template <class T> static std::shared_ptr<T> Deserialize(const nlohmann::ordered_json& inJsonData) {
        return std::static_pointer_cast<T>(Deserialize(eng::reflect::RecordOf<T>(), inJsonData));
    }
    static std::shared_ptr<void> Deserialize(const eng::reflect::RecordDesc& inObjectType,
                                             const nlohmann::ordered_json& inJsonData);
    // Fills an existing record (one that cannot be made without arguments, or one the caller holds by value):
    // members present overwrite their fields, the rest keep their values. False when the JSON is null or not an
    // object, or on a failure (logged; the record may then be partly filled).
    static bool Deserialize(const eng::reflect::RecordDesc& inObjectType, const nlohmann::ordered_json& inJsonData,
                            void* inFeildDefaultObject);
    template <class T>
    requires eng::reflect::detail::RegisteredRecord<T>
    static bool Deserialize(const nlohmann::ordered_json& inJsonData, T& inFeildDefaultObject) {
        return Deserialize(eng::reflect::RecordOf<T>(), inJsonData, &inFeildDefaultObject);
    }
    // A parsed reply's top object (JsonReply, mapped straight from its parsed form), by the same rules. The reply
    // type is deduced so that a document argument never considers converting itself to a reply.
    template <class T, class Reply>
    requires std::is_same_v<Reply, JsonReply>
    static std::shared_ptr<T> Deserialize(const Reply& inReply) { return inReply.template Deserialize<T>(); }
    template <class Reply, class T>
    requires std::is_same_v<Reply, JsonReply> && eng::reflect::detail::RegisteredRecord<T>
    static bool Deserialize(const Reply& inReply, T& inFeildDefaultObject) {
        return inReply.Deserialize(eng::reflect::RecordOf<T>(), &inFeildDefaultObject);
    }
    // One JSON value into a value of the declared type at `inOutData` (which holds the field's current value).
    // False, logged, when the value does not fit.
    static bool DeserializeToObject(const eng::reflect::TypeDesc& inDataType, const nlohmann::ordered_json& inData,
                                    void* inOutData);
    // Parses JSON text (with JsonReply's parser: no short keys are expanded) and reads it as the record. Null for
    // text that is not JSON, nests deeper than JsonDepth::MaxDepth or whose top value is not an object (logged).
    template <class T> static std::shared_ptr<T> DeserializeFromString(std::string_view inJsonString) {
        return std::static_pointer_cast<T>(DeserializeFromString(eng::reflect::RecordOf<T>(), inJsonString));
    }
    static std::shared_ptr<void> DeserializeFromString(const eng::reflect::RecordDesc& inObjectType,
                                                       std::string_view inJsonString);

    // ---- short keys ----
    // The short key of a field name; the name itself when IsUseKey is false or the name has none. The view stays
    // valid while the key maps keep their pairs.
    static std::string_view GetKey(std::string_view inField);
    // Adds the pairs of a key-table text: one pair a line (LF, CR or CR LF), the field name, a comma, the short
    // key; further cells are ignored, lines with fewer than two cells skipped, and the first pair for a name wins
    // (a key shared by two names belongs to the later one in the reverse map). Nothing is trimmed. A key made only
    // of decimal digits, or an empty key, is added with a warning: replies carry such texts as dictionary keys,
    // and expanding short keys would rename those entries.
    static void ReadMatchString(std::string_view inAllMatch);
    // Gives every mapped field of the record a key through AddField. Nothing in the client calls it: the table
    // is the only source of keys.
    static void AddClass(const eng::reflect::RecordDesc& inClass);
    // Gives a name without a key the decimal text of the number of names already in the map.
    static void AddField(std::string_view inFieldName);

    static const KeyMap& FieldNameToKeyMap() { return s_FieldNameToKeyMap; }
    static const KeyMap& FieldKeyToNameMap() { return s_FieldKeyToNameMap; }
    // Changes each time pairs are added or dropped, so cached field lists pick up new keys.
    static std::uint64_t KeyGeneration() { return s_KeyGeneration; }

private:
    // Empties both maps. The client never removes pairs within a run; the pairs belong to the run, so a new run
    // (RunState) starts from an empty table.
    static void ClearKeyMaps();
    static void Enter(std::string name, std::string key);

    static inline KeyMap s_FieldNameToKeyMap;
    static inline KeyMap s_FieldKeyToNameMap;
    static inline std::uint64_t s_KeyGeneration = 0;
};

inline JsonSerializer JsonSerializer::s_JsonSerializer;

} // namespace Game

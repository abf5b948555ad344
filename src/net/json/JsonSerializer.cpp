/*
 * Turns described records into JSON documents and back, and keeps the process-wide table of short
 * keys that GetKey looks up. Writing goes through JsonValueWriter and reading through
 * JsonValueReader; the entry points here handle nulls, create the target record and log failures.
 * Each operation makes its own JsonMapContext, whose message and path end up in the log when a
 * step returns false. Pairs enter the two key maps through Enter and leave through ClearKeyMaps,
 * and both move the key generation on so that cached field lists can notice.
 */
#include "net/json/JsonSerializer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "net/json/JsonMapContext.h"
#include "net/json/JsonMapEntry.h"
#include "net/json/JsonRecordPlan.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonValueReader.h"
#include "net/json/JsonValueWriter.h"

namespace Game {

using Json = nlohmann::ordered_json;

namespace {

// Call this only after a writer or reader has returned false, since the reason and the field path
// come from the context it filled. The verb phrase is joined to the type name, so "write a" is
// meant for kind names and "write" for record names.
void LogFailure(std::string_view what, std::string_view type, const JsonMapContext& context) {
    eng::log::Error("JsonSerializer: cannot {} {}: {} at {}", what, type, context.Message(), context.Path());
}

// Signs, points and blanks make the answer false, so "12" passes but "-1" and "1.5" do not. Empty
// text is false as well, which is why ReadMatchString tests for an empty key separately.
bool IsDecimalNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Json JsonSerializer::SerializeToJson(RecordRef inData) {
    const void* object = inData.Object();
    if (!object) return nullptr;
    // The null check has to come first, because the run-time type is looked up from the object
    // itself.
    const eng::reflect::RecordDesc& record = JsonValueWriter::RunTimeRecord(inData.Record(), object);
    JsonMapContext context;
    Json out;
    if (!JsonValueWriter::WriteRecord(record, object, out, context)) {
        LogFailure("write", record.Name(), context);
        // Whatever was written to the local document before the failure is dropped with it, so a
        // caller gets a complete object or JSON null.
        return nullptr;
    }
    return out;
}

// True with a null result means the value was left out, so only the return value tells that apart
// from a failure.
bool JsonSerializer::SerializeToObject(const eng::reflect::TypeDesc& type, const void* inData, Json& out) {
    JsonMapContext context;
    out = nullptr;
    if (JsonValueWriter::IsNull(type, inData)) return true;
    if (!JsonValueWriter::WriteValue(type, inData, out, context)) {
        LogFailure("write a", eng::reflect::KindName(type.kind), context);
        // The writer may have stopped halfway through a container, so the partial value is
        // cleared.
        out = nullptr;
        return false;
    }
    return true;
}

// JSON null gives a null record without a log entry, while any other non-object is logged. The
// record is created only after both checks, and a failed read releases it, so no half-filled
// record gets out.
std::shared_ptr<void> JsonMapEntry::ReadNew(const eng::reflect::RecordDesc& type, bool isNull, bool isObject,
                                            const char* typeName, ReadFields read) {
    if (isNull) return nullptr;
    if (!isObject) {
        eng::log::Error("JsonSerializer: cannot read {} from a JSON {}", type.Name(), typeName);
        return nullptr;
    }
    std::shared_ptr<void> record = type.Create();
    if (!record) {
        eng::log::Error("JsonSerializer: {} cannot be made without arguments", type.Name());
        return nullptr;
    }
    JsonMapContext context;
    if (!read(record.get(), context)) {
        LogFailure("read", type.Name(), context);
        return nullptr;
    }
    return record;
}

// Unlike ReadNew, this writes straight into the caller's object and undoes nothing when the read
// fails. A null JSON or a null target returns false without a log entry.
bool JsonMapEntry::ReadInto(const eng::reflect::RecordDesc& type, bool isNull, bool isObject, const char* typeName,
                            void* object, ReadFields read) {
    if (isNull || !object) return false;
    if (!isObject) {
        eng::log::Error("JsonSerializer: cannot read {} from a JSON {}", type.Name(), typeName);
        return false;
    }
    JsonMapContext context;
    if (!read(object, context)) {
        LogFailure("read", type.Name(), context);
        return false;
    }
    return true;
}

std::shared_ptr<void> JsonSerializer::Deserialize(const eng::reflect::RecordDesc& inObjectType,
                                                  const Json& inJsonData) {
    // The lambda may capture by reference because ReadNew calls it before returning.
    return JsonMapEntry::ReadNew(inObjectType, inJsonData.is_null(), inJsonData.is_object(), inJsonData.type_name(),
                                 [&](void* object, JsonMapContext& context) {
                                     return JsonValueReader::ReadFields(inObjectType, object, inJsonData, context);
                                 });
}

bool JsonSerializer::Deserialize(const eng::reflect::RecordDesc& inObjectType, const Json& inJsonData,
                                 void* inFeildDefaultObject) {
    return JsonMapEntry::ReadInto(inObjectType, inJsonData.is_null(), inJsonData.is_object(), inJsonData.type_name(),
                                  inFeildDefaultObject, [&](void* object, JsonMapContext& context) {
                                      return JsonValueReader::ReadFields(inObjectType, object, inJsonData, context);
                                  });
}

// There is no null or object check as there is for whole records: JSON null goes to ReadValue like
// any other value, with the declared type.
bool JsonSerializer::DeserializeToObject(const eng::reflect::TypeDesc& inDataType, const Json& inData,
                                         void* inOutData) {
    JsonMapContext context;
    if (!JsonValueReader::ReadValue(inDataType, inData, inOutData, context)) {
        LogFailure("read a", eng::reflect::KindName(inDataType.kind), context);
        return false;
    }
    return true;
}

std::shared_ptr<void> JsonSerializer::DeserializeFromString(const eng::reflect::RecordDesc& inObjectType,
                                                            std::string_view inJsonString) {
    bool tooDeep = false;
    const std::shared_ptr<JsonReply> parsed = JsonReply::Parse(inJsonString, nullptr, &tooDeep);
    if (!parsed) {
        const std::string why =
            tooDeep ? "is nested deeper than " + std::to_string(eng::reflect::JsonDepth::MaxDepth) + " levels"
                    : std::string("is not valid JSON");
        eng::log::Error("JsonSerializer: the text for {} {}", inObjectType.Name(), why);
        return nullptr;
    }
    // A text that is just null is caught here and logged, whereas ReadNew would return null for it
    // silently.
    if (!parsed->IsObject()) {
        eng::log::Error("JsonSerializer: the text for {} is a JSON {}, not an object", inObjectType.Name(),
                        parsed->TypeName());
        return nullptr;
    }
    return parsed->Deserialize(inObjectType);
}

// ---- short keys ----

std::string_view JsonSerializer::GetKey(std::string_view inField) {
    if (!IsUseKey) return inField;
    auto it = s_FieldNameToKeyMap.find(inField);
    // The result views either the string stored in the map or the caller's own text, so without a
    // short key it lives only as long as the argument.
    return it == s_FieldNameToKeyMap.end() ? inField : std::string_view(it->second);
}

// Both callers check first that the name is new, because emplace would keep an old key while the
// reverse map had already taken the new one. The static registers ClearKeyMaps once, on the first
// pair entered.
void JsonSerializer::Enter(std::string name, std::string key) {
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&s_FieldNameToKeyMap, &ClearKeyMaps);
    // Copied before the moves below empty the strings. After "a,x" and "b,x", both names map to x,
    // but x maps back to b.
    s_FieldKeyToNameMap[key] = name;
    s_FieldNameToKeyMap.emplace(std::move(name), std::move(key));
    ++s_KeyGeneration;
}

void JsonSerializer::ReadMatchString(std::string_view inAllMatch) {
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < inAllMatch.size()) {
        std::size_t end = inAllMatch.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = inAllMatch.size();
        std::string_view line = inAllMatch.substr(pos, end - pos);
        pos = end;
        // For "a,1\r\nb,2" the first line ends at 3 and the next starts at 5; with a lone LF it
        // would start at 4.
        if (pos < inAllMatch.size()) // one line end: LF, CR or CR LF
            pos += inAllMatch[pos] == '\r' && pos + 1 < inAllMatch.size() && inAllMatch[pos + 1] == '\n' ? 2 : 1;
        // Counted before blank lines are skipped, so the number in the warning matches the line in
        // the text.
        ++lineNumber;
        if (line.empty()) continue;
        std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) continue;
        std::string_view name = line.substr(0, comma);
        std::string_view key = line.substr(comma + 1);
        // Cuts off further cells: "hp,a,note" gives the key "a". Without a second comma, find
        // returns npos and the whole rest is kept.
        key = key.substr(0, key.find(','));
        if (s_FieldNameToKeyMap.find(name) != s_FieldNameToKeyMap.end()) continue;
        if (IsDecimalNumber(key) || key.empty())
            eng::log::Warning("JsonSerializer: short key \"{}\" for {} (line {}) looks like a dictionary key; "
                              "expanding replies renames every such member at any depth",
                              key, name, lineNumber);
        Enter(std::string(name), std::string(key));
    }
}

void JsonSerializer::AddClass(const eng::reflect::RecordDesc& inClass) {
    // The names are copied out before any is added, because each AddField changes the key
    // generation that cached field lists follow.
    std::vector<std::string> names;
    for (const JsonRecordPlan::Field& f : JsonRecordPlan::For(inClass).Fields())
        names.emplace_back(f.desc->name);
    for (const std::string& name : names)
        AddField(name);
}

void JsonSerializer::AddField(std::string_view inFieldName) {
    if (s_FieldNameToKeyMap.find(inFieldName) != s_FieldNameToKeyMap.end()) return;
    // The count is taken before the name is entered, so the first name in an empty map gets "0"
    // and the next "1".
    Enter(std::string(inFieldName), std::to_string(s_FieldNameToKeyMap.size()));
}

void JsonSerializer::ClearKeyMaps() {
    s_FieldNameToKeyMap.clear();
    s_FieldKeyToNameMap.clear();
    // Moves on rather than resetting, so a field list cached with the old keys cannot match a
    // generation seen before.
    ++s_KeyGeneration;
}

// Goes through a JSON document, so nested records are rebuilt rather than shared with the source.
// The copy is created as the given record type, even when the source was written as its run-time
// type.
std::shared_ptr<void> JsonSerializer::DeepCloneRecord(const eng::reflect::RecordDesc& record, const void* item) {
    if (!item) return nullptr;
    nlohmann::ordered_json json = SerializeToJson(RecordRef(record, item));
    if (json.is_null()) return nullptr;
    return Deserialize(record, json);
}

} // namespace Game

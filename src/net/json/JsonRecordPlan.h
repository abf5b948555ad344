#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/RecordDesc.h"
#include "net/json/JsonSerializer.h"

namespace Game {

// The mapper's view of one record type, built on first use and cached for the process: the mapped fields in
// order with the member name each is written under, a lookup from member name (field name or short key) to
// the fields it fills, and the same lookup by the name a reply member has before its short keys are expanded.
// Rebuilt when the key table has changed since it was made.
class JsonRecordPlan {
public:
    struct Field {
        const eng::reflect::FieldDesc* desc;
        std::string key; // the member name written: the short key or the field name
        bool repeatsKey; // an earlier field is written under the same member (a hidden base field)
    };
    struct Target {
        std::uint32_t index; // into fields
        bool byName;         // matched by the field name (wins over a match by short key)
    };

    explicit JsonRecordPlan(const eng::reflect::RecordDesc& record);

    // The plan of a record, current for the key table.
    static const JsonRecordPlan& For(const eng::reflect::RecordDesc& record);

    const eng::reflect::RecordDesc& Record() const { return *record_; }
    const std::vector<Field>& Fields() const { return fields_; }
    // The fields a member fills; null when none.
    const std::vector<Target>* Find(std::string_view member) const { return lookup_.Find(member); }
    // The fields a reply member fills once short keys are expanded: Find of the name the member is renamed to
    // (JsonCompressKeyReplace::KeyToName), or of its own name when it is not a short key. Null when none.
    const std::vector<Target>* FindExpanded(std::string_view member) const { return expandedLookup_.Find(member); }
    // The address of field i in an object of the record: its distance from the object's address, the same for every
    // object of the record, is taken from the first object asked about and kept (for every thread).
    void* FieldAddress(std::size_t i, void* object) const {
        std::ptrdiff_t offset = offsets_[i].load(std::memory_order_relaxed);
        if (offset == kUnknownOffset) {
            offset = static_cast<char*>(fields_[i].desc->Address(object)) - static_cast<char*>(object);
            offsets_[i].store(offset, std::memory_order_relaxed);
        }
        return static_cast<char*>(object) + offset;
    }

private:
    // Member names to targets for the few names of one record, looked up once per member read: open addressing
    // in a power-of-two table at most half full, so a probe ends at an empty slot within the table.
    class Lookup {
    public:
        using Names = std::unordered_map<std::string, std::vector<Target>, JsonSerializer::StringHash, std::equal_to<>>;
        void Assign(const Names& names);
        const std::vector<Target>* Find(std::string_view name) const {
            if (slots_.empty()) return nullptr;
            const std::uint64_t hash = Hash(name);
            for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
                const Slot& slot = slots_[i];
                if (slot.targets.empty()) return nullptr;
                if (slot.hash == hash && SameBytes(slot.name, name)) return &slot.targets;
            }
        }

    private:
        struct Slot {
            std::uint64_t hash = 0;
            std::string name;
            std::vector<Target> targets; // empty: a free slot
        };
        // Names are short: compared in eight-byte words (the last word overlapping) instead of a library call.
        static bool SameBytes(std::string_view a, std::string_view b) {
            const std::size_t n = a.size();
            if (n != b.size()) return false;
            const char* x = a.data();
            const char* y = b.data();
            if (n >= 8) {
                for (std::size_t i = 0; i + 8 < n; i += 8)
                    if (Word(x + i) != Word(y + i)) return false;
                return Word(x + n - 8) == Word(y + n - 8);
            }
            for (std::size_t i = 0; i < n; ++i)
                if (x[i] != y[i]) return false;
            return true;
        }
        static std::uint64_t Word(const char* p) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        // The length and the first and last bytes (words where the name has them): names differ early or late.
        static std::uint64_t Hash(std::string_view name) {
            const std::size_t n = name.size();
            const char* p = name.data();
            std::uint64_t h = n * 0x9E3779B97F4A7C15ull;
            if (n >= 8) {
                h = (h ^ Word(p)) * 0xBF58476D1CE4E5B9ull;
                h ^= Word(p + n - 8);
            } else {
                for (std::size_t i = 0; i < n; ++i)
                    h = (h << 8) | static_cast<unsigned char>(p[i]);
            }
            h *= 0x94D049BB133111EBull;
            return h ^ (h >> 31);
        }
        std::vector<Slot> slots_;
        std::size_t mask_ = 0;
    };

    static constexpr std::ptrdiff_t kUnknownOffset = std::numeric_limits<std::ptrdiff_t>::min();

    const eng::reflect::RecordDesc* record_;
    std::uint64_t generation_;
    bool useKey_;
    std::vector<Field> fields_;
    Lookup lookup_;
    Lookup expandedLookup_;
    std::unique_ptr<std::atomic<std::ptrdiff_t>[]> offsets_; // by field; kUnknownOffset until first asked

    static inline std::unordered_map<const eng::reflect::RecordDesc*, std::unique_ptr<JsonRecordPlan>>
        s_CacheFieldInfoMap;
};

} // namespace Game

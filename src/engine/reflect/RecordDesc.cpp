/*
 * Flattens a record's own and inherited fields into one list with a name index, then enters the
 * record in a registry shared by the whole process. The base's list is copied during construction,
 * so the base descriptor must be complete first. DynamicRecord uses the registry to pair a pointer
 * with the record of the object it really points to.
 */
#include "engine/reflect/RecordDesc.h"

#include <mutex>
#include <string>
#include <typeindex>

#include <spdlog/spdlog.h>

namespace eng::reflect {

RecordDesc::RecordDesc(Init init, std::initializer_list<FieldDesc> ownFields)
    : name_(init.name), typeInfo_(init.typeInfo), valueType_(init.valueType), size_(init.size), align_(init.align),
      polymorphic_(init.polymorphic), create_(init.create), copyAssign_(init.copyAssign),
      mostDerived_(init.mostDerived), dynamicType_(init.dynamicType), ancestors_(std::move(init.ancestors)) {
    const RecordDesc* base = Base();
    fields_.reserve(ownFields.size() + (base ? base->Fields().size() : 0));
    for (FieldDesc f : ownFields) {
        f.declaredIn = this;
        f.toDeclaring = nullptr;
        fields_.push_back(f);
    }
    // Own fields form the front of the list, which is what lets OwnFields return a prefix.
    ownCount_ = fields_.size();
    if (base) {
        for (const FieldDesc& inherited : base->Fields()) {
            // The base's list holds no private fields of its own bases, so a private entry is the base's own.
            if (inherited.IsPrivate()) continue;
            FieldDesc f = inherited;
            // The base's cast starts from the base's address, so it can't be reused here. With C :
            // B : A, a field of A arrives carrying the cast from B and needs the one from C.
            f.toDeclaring = nullptr;
            for (const Ancestor& a : ancestors_)
                if (a.record == inherited.declaredIn) f.toDeclaring = a.cast;
            fields_.push_back(f);
        }
    }
    index_.reserve(fields_.size());
    // try_emplace keeps the first index for a name, so an own field at 0 wins over an inherited
    // namesake at 3.
    for (std::uint32_t i = 0; i < fields_.size(); ++i)
        index_.try_emplace(fields_[i].name, i);
    // Comes last because other threads can find the record as soon as it is registered.
    RegisterRecord(*this);
}

const FieldDesc* RecordDesc::Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &fields_[it->second];
}

bool RecordDesc::IsA(const RecordDesc& ancestor) const {
    if (&ancestor == this) return true;
    for (const Ancestor& a : ancestors_)
        if (a.record == &ancestor) return true;
    return false;
}

void* RecordDesc::CastTo(void* object, const RecordDesc& ancestor) const {
    if (&ancestor == this) return object;
    for (const Ancestor& a : ancestors_)
        if (a.record == &ancestor) return object ? a.cast(object) : nullptr;
    return nullptr;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string_view, const RecordDesc*> byName;
    std::unordered_map<std::type_index, const RecordDesc*> byType;
};

Registry& GetRegistry() {
    // Built on first call, so registrations made during static initialisation find it ready.
    static Registry registry;
    return registry;
}

} // namespace

bool RegisterRecord(const RecordDesc& record) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // The type is entered before the name is checked, so a record refused for its name can still
    // be found by type.
    r.byType.try_emplace(std::type_index(record.TypeInfo()), &record);
    auto [it, inserted] = r.byName.try_emplace(record.Name(), &record);
    if (!inserted && it->second != &record) {
        spdlog::warn("reflect: record name '{}' registered twice; the first registration stays",
                     std::string(record.Name()));
        return false;
    }
    return true;
}

const RecordDesc* FindRecord(std::string_view name) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const RecordDesc* FindRecord(const std::type_info& type) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

void ForEachRecord(FunctionRef<void(const RecordDesc&)> visit) {
    // Visits a copy taken under the lock, so the callback may itself use the registry without
    // deadlocking on the mutex.
    std::vector<const RecordDesc*> all;
    {
        Registry& r = GetRegistry();
        std::lock_guard lock(r.mutex);
        all.reserve(r.byName.size());
        for (auto& [name, record] : r.byName)
            all.push_back(record);
    }
    for (const RecordDesc* record : all)
        visit(*record);
}

const RecordDesc* DynamicRecord(const TypeDesc& ptrType, const void* ptrAddr, void*& object) {
    object = nullptr;
    if (ptrType.kind != Kind::RecordPtr) return nullptr;
    void* pointee = ptrType.ptr->get(ptrAddr);
    if (!pointee) return nullptr;
    const RecordDesc& declared = ptrType.Record();
    if (declared.IsPolymorphic()) {
        const std::type_info* type = ptrType.ptr->dynamicType(ptrAddr);
        if (type && *type != declared.TypeInfo()) {
            const RecordDesc* actual = FindRecord(*type);
            // A run-time type that is unregistered, or whose record doesn't list the declared one
            // as an ancestor, falls back to the declared record.
            if (actual && actual->IsA(declared)) {
                // The actual record's fields are addressed from the start of the whole object,
                // which can differ from the pointee's address when the base sits at an offset.
                object = ptrType.ptr->mostDerived(ptrAddr);
                return actual;
            }
        }
    }
    object = pointee;
    return &declared;
}

} // namespace eng::reflect

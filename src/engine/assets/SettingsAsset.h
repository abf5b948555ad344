#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/Asset.h"
#include "engine/reflect/RecordDesc.h"

namespace eng {

// A settings asset: a JSON document mapped onto a registered record type. The record belongs to the loader's
// caller; each load makes a new one.
class SettingsAsset final : public Asset {
public:
    SettingsAsset(std::string path, const reflect::RecordDesc& record, std::shared_ptr<void> object)
        : Asset(std::move(path)), record_(&record), object_(std::move(object)) {}

    AssetType type() const override { return AssetType::Settings; }
    const reflect::RecordDesc& record() const { return *record_; }
    // The record as T, or nullptr when the asset holds another type.
    template <class T> std::shared_ptr<T> As() const {
        if (record_->TypeInfo() != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(object_);
    }

private:
    const reflect::RecordDesc* record_;
    std::shared_ptr<void> object_;
};

} // namespace eng

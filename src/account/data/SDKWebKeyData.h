/*
 * Wraps the per-SDK key records in one reflected object, whose list is empty until filled.
 */
#pragma once

#include <memory>
#include <vector>

#include "account/data/SdkKeyData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "SdkHandler.QuerySdkKey".
class SDKWebKeyData {
public:
    std::vector<std::shared_ptr<SdkKeyData>> SdkKeyList;
};

ENG_RECORD(SDKWebKeyData, ENG_FIELD(SdkKeyList))

} // namespace Game

#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"

namespace Game {

enum class GameArea;

// How start-up loads what the requests and design tables need: the short-key table, the asset-package loader's
// streaming set-up and the design tables. A client service (ClientServices) installed by core's content wiring.
// Main thread only.
class StaticDataLoading {
public:
    static constexpr std::string_view ServiceName = "StaticDataLoading";
    class Default;

    virtual ~StaticDataLoading() = default;
    // Starts loading the short-key table (not awaited).
    virtual void InitJsonKey() = 0;
    // The asset-package loader's streaming set-up.
    virtual eng::Routine CoInitStreaming() = 0;
    virtual void SetTableGameArea(GameArea area) = 0;
    // Asset-package mode: loads every table, reporting progress from 0 to 1.
    virtual eng::Routine LoadAssetBundleStaticDataByAll(std::function<void(float)> progress) = 0;
    // Built-in mode: starts loading every table; IsStaticDataFinish tells when done.
    virtual void InitAllStaticData(bool force) = 0;
    virtual bool IsStaticDataFinish() const = 0;
};

// A start-up without content: the built-in short-key text "StaticData/JsonKey" into the JSON mapper; streaming
// ends at once; the package tables report 1 and end; no built-in tables to wait for.
class StaticDataLoading::Default : public StaticDataLoading {
public:
    void InitJsonKey() override;
    eng::Routine CoInitStreaming() override;
    void SetTableGameArea(GameArea) override {}
    eng::Routine LoadAssetBundleStaticDataByAll(std::function<void(float)> progress) override;
    void InitAllStaticData(bool) override {}
    bool IsStaticDataFinish() const override { return true; }
};

} // namespace Game

#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "devtools/data/AnalysisRecords.h"

namespace Game {

class AccountManager;

// Stage pass-rate statistics over the player base, computed by the server: each query sends its request record
// whole and hands the reply record back, none when the reply carries an error. No state; main thread only.
class AnalysisManager {
public:
    template <class T> using Callback = std::function<void(std::shared_ptr<T>)>;

    static constexpr const char* PassSceneRoute = "GMHandler.GMAnalysisPassScene";
    static constexpr const char* PassOneSceneRoute = "GMHandler.GMAnalysisPassOneScene";
    static constexpr const char* NewAccountPassOneSceneRoute = "GMHandler.GMAnalysisNewAccountPassOneScene";
    static constexpr const char* TimePassOneSceneRoute = "GMHandler.GMAnalysisTimePassOneScene";

    explicit AnalysisManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AnalysisManager(const AnalysisManager&) = delete;
    AnalysisManager& operator=(const AnalysisManager&) = delete;

    void GMAnalysisPassScene(const PassSceneAnalysisRequest& request, Callback<PassSceneAnalysisResult> callback);
    void GMAnalysisPassOneScene(const PassOneSceneAnalysisRequest& request,
                                Callback<PassOneSceneAnalysisResult> callback);
    void GMAnalysisNewAccountPassOneScene(const PassOneSceneAnalysisRequest& request,
                                          Callback<PassOneSceneAnalysisResult> callback);
    void GMAnalysisTimePassOneScene(const PassOneSceneAnalysisRequest& request,
                                    Callback<PassOneSceneAnalysisResult> callback);

    // The account model that owns this manager.
    AccountManager& Account;

private:
    template <class Result> void Query(const char* route, nlohmann::ordered_json body, Callback<Result> callback);
};

} // namespace Game

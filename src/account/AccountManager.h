#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class HttpManager;
class LoginBulletinData;
class WWWError;

// The account model. So far it holds the request layer and the start-up requests; the account data and the
// feature managers join it as they land. One per login: a new login road makes a new one.
class AccountManager {
public:
    static constexpr const char* ServerShutdownError = "ServerShutdownError";
    static constexpr const char* LockAccountError = "LockAccountError";
    static constexpr const char* RemoveAccountError = "RemoveAccountError "; // the trailing blank is part of the id
    static constexpr const char* LanguageKey = "Lang";
    static constexpr const char* IDKey = "AID";
    static constexpr const char* DBIDKey = "DBID";

    // Login steps reported with "AccountHandler.LoginLog".
    enum class LoginStep { OpenApp = 0, PlayCG = 1, HotPatch = 2, Logined = 3 };
    static const char* LoginStepName(LoginStep step);

    AccountManager();
    ~AccountManager();
    AccountManager(const AccountManager&) = delete;
    AccountManager& operator=(const AccountManager&) = delete;

    // Sends "AccountHandler.LoginBulletin" with an empty body; the callback gets the mapped reply, or none when
    // the reply is an error or does not map (logged).
    void LoginBulletin(std::function<void(std::shared_ptr<LoginBulletinData>)> inCallback);
    // The bulletin record of a reply; none for an error or a reply that does not map (logged).
    static std::shared_ptr<LoginBulletinData> ReadLoginBulletin(const std::shared_ptr<WWWError>& inError,
                                                                const std::shared_ptr<nlohmann::ordered_json>& inData);
    // Sends "AccountHandler.LoginLog" with the device id and the step's name; the callback, when given, runs on
    // any reply.
    void LoginProcessRecord(LoginStep inStep, std::function<void()> inCallback = {});

    // The request layer of this account model, made first.
    std::unique_ptr<Game::HttpManager> HttpManager;
    // The client version reported with each login.
    std::string Version;

    // Process-wide addresses, replaced by the login bulletin.
    static inline std::string CustomerServiceURL;
    static inline std::string FansClubURL;
    static inline std::string WebBulletinURL;
    // Root of the web data folder of preload builds; a setting until the login bulletin replaces it.
    static inline std::string WebGLDataPath;
};

} // namespace Game

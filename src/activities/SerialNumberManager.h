#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class NetSerialNumberData;

// The gift codes: sends a typed code to the game server, which checks it and grants its rewards to the account
// (the client applies none), and fetches the server-configured code events.
class SerialNumberManager {
public:
    static constexpr const char* ExchangeSerialNumberRoute = "SerialNumberHandler.ExchangeSerialNumber";
    static constexpr const char* QuerySerialNumberShowDataRoute = "SerialNumberHandler.QuerySerialNumberShowData";

    // Request and record keys.
    static constexpr const char* SNKey = "SN";
    static constexpr const char* EventGroupKey = "EventGroup";
    static constexpr const char* EventIDKey = "EventID";
    static constexpr const char* EventNameKey = "EventName";
    static constexpr const char* RewardListKey = "RewardList";
    static constexpr const char* ExchangedKey = "Exchanged";
    static constexpr const char* GroupKey = "Group";
    static constexpr const char* RewardGroupKey = "RewardGroup";
    static constexpr const char* TypeKey = "Type";
    static constexpr const char* TimeLimitKey = "IsTimeLimit";
    static constexpr const char* StartTimeKey = "StartTime";
    static constexpr const char* EndTimeKey = "EndTime";
    static constexpr const char* NameKey = "Name";
    static constexpr const char* DescKey = "Desc";
    static constexpr const char* IconKey = "Icon";
    static constexpr const char* BannerKey = "Banner";
    static constexpr const char* IsOpenKey = "IsOpen";
    // The host of the telecom channel's code service (not read by the client).
    static constexpr const char* KessoKey = "kesso.invalid";

    // The server's refusals: the error's message part names one of these.
    static constexpr const char* SNNotFoundError = "SNNotFoundError";
    static constexpr const char* SNExchangedError = "SNExchangedError";
    static constexpr const char* SNEventError = "SNEventError";
    static constexpr const char* EventNotFoundError = "EventNotFoundError";
    static constexpr const char* EventExchangedError = "EventExchangedError";
    static constexpr const char* EventNotOpenError = "EventNotOpenError";
    static constexpr const char* TimeLimitError = "TimeLimitError";
    static constexpr const char* RewardError = "RewardError";
    static constexpr const char* CNChannelError = "CNChannelError";

    using ExchangeCallback = std::function<void(bool inSuccess, const std::string& inError)>;
    using ShowDataCallback = std::function<void(std::shared_ptr<Game::NetSerialNumberData>)>;

    explicit SerialNumberManager(AccountManager& inAccountManager);
    ~SerialNumberManager();
    SerialNumberManager(const SerialNumberManager&) = delete;
    SerialNumberManager& operator=(const SerialNumberManager&) = delete;

    // Sends {"AID", "EventID", "SN"}. Any reply is a success (true, empty; its content is not read); an error
    // gives (false, the error's message part, empty when it has none).
    void ExchangeSerialNumber(const std::string& inEventID, const std::string& inSerialNumber,
                              ExchangeCallback inCallback);
    // Asks the code events ({"AID"}) and caches the reply.
    void QuerySerialNumberShowData();
    // The cached events at once, else the same request; the callback gets the reply, or none on an error.
    void QuerySerialNumberShowData(ShowDataCallback inCallback);

    // The account model that owns this manager.
    AccountManager& Account;
    // The cached events; none until fetched.
    std::shared_ptr<Game::NetSerialNumberData> NetSerialNumberData;

private:
    void SendShowDataQuery(ShowDataCallback inCallback);
};

} // namespace Game

#pragma once

namespace devserver {

class DevRouteTable;

// The SDK routes: the SDK keys, the daily rewarded-advert record, the advert settings and the advertising ids.
// The advert records are kept per server (per DevRouteTable) and per account id ("AID", which the client's
// request layer adds to every request once logged in); requests without one share the record of the empty id.
class SdkHandler {
public:
    static constexpr int MaxCount = 10;
    static constexpr int RewardCount = 20;

    static void Register(DevRouteTable& table);
};

} // namespace devserver

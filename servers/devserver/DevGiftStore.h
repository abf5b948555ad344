#pragma once

namespace devserver {

class DevRouteTable;

// The demo gift store of "NewStoreHandler": a catalogue of two groups (the limited group "10" with one offer
// running two hours from the first query, and a regular group with one product per advert trigger, each with its
// advert conditions), the account's records, purchases, gift icons and advert reports (an advert rests a day).
// Purchase counts do not reset.
class DevGiftStore {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver

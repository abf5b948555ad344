#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

// The demo's server-table events as the event store (DevEventStore) reads them: an object of family to
// {"table": the table's own members, "startDays" and "endDays": its window from the game clock's now, "record": a
// new account's record}. Accumulated top-up A (rows 300, 100 and 600 in that order, 150 topped up, nothing
// claimed), B (target 500, 600 topped up, row 1 claimed), C (target 500, ended ten days ago), the stepped top-up
// (steps 500, 100, 200 and 1000, the 500 step with a background picture; 250 topped up, step 100 taken), the
// continuous top-up "AGC-DEMO" (settings of 300, 100, 300 and 500 a day; 300, 500 and 100 topped up on three days:
// the 100-a-day setting claimable), the double top-up (running), the top-up ranking (ended), one generic reward
// table (feature-switch id "135", the first-defeat reward) and one hub picture (event A's).
nlohmann::ordered_json DemoEventSeeds();

} // namespace devserver

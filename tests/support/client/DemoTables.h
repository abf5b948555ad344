#pragma once

namespace gc_test {

// Binds the parse entries the client binds at start-up and fills every bound table from the built-in demo tables
// (resources/StaticData, or the folder GC_RESOURCES names), as a device without patches reads them. Language texts
// are left alone. Returns the number of tables read.
int LoadDemoTables();

} // namespace gc_test

#pragma once
// The disk syncs the process has asked for (fsync and fdatasync, the game's own
// and SQLite's), counted from the start of the process. A benchmark reads the
// count before and after what it measures.
namespace bench_support {

long DiskSyncs();

} // namespace bench_support

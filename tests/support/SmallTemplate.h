#pragma once
// The small league's template: the shipped stats template cut down to twelve
// teams. The tests and the benchmarks both make it from here; this file and
// its source use nothing of the test framework, so the benchmarks build it too.
namespace platform {
class Database;
}

namespace testing_support {

// Turns an open copy of the shipped stats template into the small league's:
// conference 1 with two divisions of four (teams 1-4 and 5-8) and the
// independents (teams 9-12), each team with a rival, the bowls and fixed
// match-ups limited to them.
void MakeSmallTemplate(platform::Database& dbStats);

} // namespace testing_support

#pragma once
// For the tests that run the real programs: when the environment names a
// file in ORVANTA_WRITE_LOG, the program notes there who makes its writes,
// a line each: "routine <name>" the first time a writing routine writes,
// and "outside <statement>" for every write no routine makes. Without the
// variable nothing is watched.

void StartWriteLogFromEnvironment();

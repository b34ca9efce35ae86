#pragma once
// Who wrote during the tests. Every test program watches each write it
// makes (WriterWatch.cpp, linked into each): a write that neither a writing
// routine of the program nor a fixture of the test makes fails the test
// that made it, and the routines seen are kept, a list per program, in the
// folder ORVANTA_WRITERS_SEEN names (CTest sets it), for the crash tests
// to compare with their scenarios. A test's own writes to prepare what it
// tests open `const CWritingRoutine::Fixture fixture;` first.

#include <set>
#include <string>

namespace writes_seen {

// Notes a routine seen writing, in this process or in a program it ran.
void NoteRoutine(const std::string& name);
// Every routine named in the lists of the folder, from every program that
// ran.
std::set<std::string> AllNoted();
// The folder of the lists.
std::string Folder();

// The file a real program started by a test notes its writes in
// (ORVANTA_WRITE_LOG): a fresh name for each start.
std::string NewProgramLog();
// Reads a program's notes: its routines join this program's, each write it
// made outside any routine fails the running test. The file goes.
void TakeProgramLog(const std::string& path);

} // namespace writes_seen

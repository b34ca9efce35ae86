/*
 * StartWriteLogFromEnvironment stores the path and installs Watch as CWritingRoutine's watch.
 * Watch then runs under one mutex, so notes from several threads do not interleave. Each note
 * opens the file, appends one line and closes it again.
 */
#include "data/WriteLog.h"

#include "platform/db/CWritingRoutine.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

namespace {

std::mutex g_lock;
std::string g_path;
std::set<std::string> g_told;

void Note(const std::string& line)
{
    std::FILE* log = std::fopen(g_path.c_str(), "a");
    if (!log)
        return;
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
}

void Watch(const CWritingRoutine::CWriter& writer, const std::string& what)
{
    std::lock_guard<std::mutex> hold(g_lock);
    // An empty routine name means no routine made the write. g_told remembers routine names, so
    // each name is noted once per run.
    if (writer.m_Routine.empty())
        Note("outside " + what);
    else if (g_told.insert(writer.m_Routine).second)
        Note("routine " + writer.m_Routine);
}

} // namespace

void StartWriteLogFromEnvironment()
{
    const char* path = std::getenv("ORVANTA_WRITE_LOG");
    if (!path || !*path)
        return;
    g_path = path;
    CWritingRoutine::SetWatch(Watch);
}

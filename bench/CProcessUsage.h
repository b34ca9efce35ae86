#pragma once
// What a running program costs, read from /proc: its resident memory and
// the CPU time it has used. For the benches that run the real programs.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

// Resident memory in MB; -1 when the process is gone.
inline double ResidentMb(int pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// User and system CPU time in ms; -1 when the process is gone.
inline double CpuMs(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field; ++i) // field 3 is the state
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

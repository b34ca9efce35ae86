#pragma once
// A child of the test program, forked to run one routine on its own: what
// it writes to its output (one line per acknowledged write) comes back
// through a pipe, and it can be killed at any moment. The child never
// returns into the test; it ends with the routine's result.

#include <functional>
#include <string>
#include <vector>

class CForkedChild {
public:
    CForkedChild() = default;
    ~CForkedChild();
    CForkedChild(const CForkedChild&) = delete;
    CForkedChild& operator=(const CForkedChild&) = delete;

    // body gets the write end of the output pipe; its return is the exit
    // status.
    bool Start(const std::function<int(int out)>& body);
    void Kill();
    // The exit status (or 128 + signal), waiting for the end.
    int Wait();
    // Every complete line the child wrote, once it has ended.
    std::vector<std::string> Lines();
    // The next line, waiting for it; empty at the end of the output.
    std::string ReadLine();

private:
    int m_pid = -1;
    int m_out = -1;
    std::string m_pending;
};

// One line to the parent, written whole.
void WriteLine(int out, const std::string& line);

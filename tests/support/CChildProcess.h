#pragma once
// A program the end-to-end test runs: started with extra environment,
// waited for with a time limit, killed when the test is done with it.

#include <string>
#include <vector>

class CChildProcess {
public:
    CChildProcess() = default;
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Starts args[0] (looked up on PATH) with the test's environment plus
    // env ("NAME=value"). outputFd, when not -1, becomes its standard output.
    bool Start(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, int outputFd = -1,
               int keepFd = -1);
    // The exit status once it has ended within the time, else -1.
    int Wait(int timeoutMs);
    void Kill();
    bool IsRunning() const { return m_pid > 0; }
    int Pid() const { return m_pid; }

    // Runs a tool to its end and gives its standard output; empty when it
    // failed or ran out of time.
    static std::string Capture(const std::vector<std::string>& args, const std::vector<std::string>& env,
                               int timeoutMs);

private:
    int m_pid = -1;
};

/*
 * Starts one child program and tracks it by process id. Start builds the argument and environment
 * arrays, forks, and puts the child in a process group of its own, so Kill can signal the child
 * and its descendants together. Wait polls without blocking until a deadline, and Kill reaps the
 * child it ends. Capture joins a pipe, Start and Wait to collect a program's standard output. The
 * destructor kills any child still running.
 */
#include "tests/support/CChildProcess.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

CChildProcess::~CChildProcess()
{
    Kill();
}

bool CChildProcess::Start(const std::vector<std::string>& args, const std::vector<std::string>& env, int outputFd,
                          int keepFd)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    for (const std::string& extra : env) {
        // The name keeps its '=', so "PATH=/x" removes only entries beginning "PATH=" and leaves
        // "PATHX=..." alone; later extras replace earlier ones of the same name.
        std::string name = extra.substr(0, extra.find('=') + 1);
        std::erase_if(environment, [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        environment.push_back(extra);
    }
    // Built before fork so the child only calls dup2, close and exec; the child's copy of memory
    // keeps these c_str pointers valid until exec.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : environment)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Makes the child the leader of a group whose id equals its pid, which kill(-m_pid) in
        // Kill relies on.
        setpgid(0, 0);
        if (outputFd >= 0)
            dup2(outputFd, STDOUT_FILENO);
        // Closes inherited descriptors 3 to 255 except keepFd, so a pipe's write end is held only
        // by the program meant to write it, and the reader sees end-of-file when that program
        // closes it.
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd)
                close(fd);
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec failed; 127 is the status shells give a command they cannot run.
        _exit(127);
    }
    m_pid = pid;
    return true;
}

int CChildProcess::Wait(int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (m_pid > 0) {
        int status = 0;
        pid_t done = waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_pid = -1;
            // A child ended by a signal reports 128 plus its number, e.g. SIGKILL (9) gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // A timeout of 0 checks exactly once.
        if (std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void CChildProcess::Kill()
{
    if (m_pid <= 0)
        return;
    kill(-m_pid, SIGKILL);
    // Also signals the pid itself, which reaches the child even if it has not yet made its own
    // group.
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

std::string CChildProcess::Capture(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                   int timeoutMs)
{
    int out[2];
    if (pipe(out) != 0)
        return std::string();
    CChildProcess child;
    bool started = child.Start(args, env, out[1]);
    // The parent drops its write end so read returns 0 once the child's side closes.
    close(out[1]);
    std::string text;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // One deadline covers both the reading and the Wait, clamped at 0 once it has passed.
    auto left = [&] {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        return std::max(0, static_cast<int>(ms.count()));
    };
    while (started && left() > 0) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, left()) <= 0)
            break;
        char buffer[256];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = started ? child.Wait(left()) : -1;
    // Output counts only with exit status 0; on a timeout Wait gives -1, and the child's
    // destructor kills it.
    return status == 0 ? text : std::string();
}

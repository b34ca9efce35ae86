#include "CForkedChild.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

CForkedChild::~CForkedChild()
{
    if (m_pid > 0) {
        Kill();
        Wait();
    }
    if (m_out >= 0)
        close(m_out);
}

bool CForkedChild::Start(const std::function<int(int out)>& body)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        int status = 99;
        try {
            status = body(fds[1]);
        } catch (...) {
            status = 98;
        }
        _exit(status);
    }
    close(fds[1]);
    m_pid = pid;
    m_out = fds[0];
    return true;
}

void CForkedChild::Kill()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

int CForkedChild::Wait()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

std::string CForkedChild::ReadLine()
{
    for (;;) {
        size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            return line;
        }
        char buffer[4096];
        ssize_t n = m_out < 0 ? 0 : read(m_out, buffer, sizeof buffer);
        if (n <= 0)
            return std::string();
        m_pending.append(buffer, static_cast<size_t>(n));
    }
}

std::vector<std::string> CForkedChild::Lines()
{
    std::vector<std::string> lines;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine())
        lines.push_back(line);
    return lines;
}

void WriteLine(int out, const std::string& line)
{
    std::string whole = line + "\n";
    // Lines are short: one write reaches the pipe whole.
    ssize_t written = write(out, whole.data(), whole.size());
    (void)written;
}

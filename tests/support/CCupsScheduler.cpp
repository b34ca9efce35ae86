#include "tests/support/CCupsScheduler.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

const char* const kTools[] = {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/sbin/cupsreject", "/usr/bin/lpstat",
                              "/usr/lib/cups/daemon/cups-exec"};

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

bool CCupsScheduler::Installed()
{
    for (const char* tool : kTools)
        if (access(tool, X_OK) != 0)
            return false;
    return true;
}

CCupsScheduler::CCupsScheduler()
{
    // Short: the socket's path must fit in 108 bytes.
    std::string pattern = "/tmp/orvanta-cups-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_folder = pattern;
    m_socket = m_folder + "/cups.sock";
    // As root the scheduler's helpers run as "lp" and must reach the spool.
    std::filesystem::permissions(m_folder, std::filesystem::perms(0755));
    for (const char* sub : {"etc", "state", "cache", "spool", "tmp", "log", "out", "home", "bin/backend"})
        std::filesystem::create_directories(m_folder + "/" + sub);

    for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "HOME"}) {
        const char* v = std::getenv(name);
        m_saved.push_back({name, v ? v : "", v != nullptr});
    }
    setenv("CUPS_SERVER", m_socket.c_str(), 1);
    setenv("CUPS_SERVERROOT", (m_folder + "/etc").c_str(), 1);
    setenv("HOME", (m_folder + "/home").c_str(), 1);
    if (!Installed())
        return;

    const std::string& f = m_folder;
    // The scheduler's programs are its own but for the device the queues
    // print on, "orvanta:/path/file.pdf": it keeps each job's document in
    // the file, renamed into place once whole. (A raw queue on a "file:"
    // device needs filters that only the full print system installs.) The
    // job's title goes beside it, in "file.pdf.title".
    std::filesystem::create_directory_symlink("/usr/lib/cups/daemon", f + "/bin/daemon");
    const std::string backend = f + "/bin/backend/orvanta";
    WriteFile(backend, "#!/bin/sh\n"
                       "[ $# -eq 0 ] && { echo 'file orvanta \"Unknown\" \"Orvanta test file\"'; exit 0; }\n"
                       "out=\"${DEVICE_URI#orvanta:}\"\n"
                       "printf '%s' \"$3\" > \"$out.title\"\n"
                       "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    // Only its owner may change or run it (as root the scheduler then runs
    // it as root, not as "lp").
    std::filesystem::permissions(backend, std::filesystem::perms(0700));
    WriteFile(f + "/etc/cups-files.conf", "ServerRoot " + f + "/etc\nServerBin " + f + "/bin\nStateDir " + f +
                                              "/state\nCacheDir " + f + "/cache\nRequestRoot " + f +
                                              "/spool\nTempDir " + f + "/tmp\nErrorLog " + f +
                                              "/log/error_log\nAccessLog " + f + "/log/access_log\nPageLog " + f +
                                              "/log/page_log\nPrintcap " + f + "/printcap\n");
    // Anyone on the socket may do anything: the tests add, refuse and
    // remove queues with the ordinary tools.
    WriteFile(f + "/etc/cupsd.conf", "Listen " + m_socket +
                                         "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                         "JobRetryInterval 1\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                         "</Policy>\n");
    const std::string log = f + "/log/cupsd.out";
    FILE* out = std::fopen(log.c_str(), "w");
    if (!out)
        return;
    const bool launched = m_cupsd.Start(
        {"/usr/sbin/cupsd", "-f", "-c", f + "/etc/cupsd.conf", "-s", f + "/etc/cups-files.conf"}, {}, fileno(out));
    std::fclose(out);
    if (!launched)
        return;
    for (int waited = 0; waited < 15000; waited += 100) {
        if (CChildProcess::Capture({"lpstat", "-r"}, Environment(), 2000).find("is running") != std::string::npos) {
            m_started = true;
            return;
        }
        if (m_cupsd.Wait(0) >= 0)
            return; // it ended: the log says why
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

CCupsScheduler::~CCupsScheduler()
{
    if (m_paused)
        Resume();
    m_cupsd.Kill();
    for (const Saved& s : m_saved) {
        if (s.had)
            setenv(s.name, s.value.c_str(), 1);
        else
            unsetenv(s.name);
    }
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

std::string CCupsScheduler::Log() const
{
    return ReadFile(m_folder + "/log/cupsd.out") + ReadFile(m_folder + "/log/error_log");
}

std::vector<std::string> CCupsScheduler::Environment() const
{
    return {"CUPS_SERVER=" + m_socket, "CUPS_SERVERROOT=" + m_folder + "/etc", "HOME=" + m_folder + "/home"};
}

bool CCupsScheduler::Run(std::vector<std::string> args) const
{
    // The tool's status comes back as the last line of what it prints.
    std::vector<std::string> command = {"/bin/sh", "-c", "\"$@\" >/dev/null 2>&1; echo \"exit=$?\"", "sh"};
    command.insert(command.end(), args.begin(), args.end());
    return CChildProcess::Capture(command, Environment(), 15000).find("exit=0") != std::string::npos;
}

bool CCupsScheduler::AddQueue(const std::string& name, bool makeDefault)
{
    if (!Run({"lpadmin", "-p", name, "-E", "-v", "orvanta:" + QueueFile(name)}))
        return false;
    return !makeDefault || Run({"lpadmin", "-d", name});
}

void CCupsScheduler::SetUserDefault(const std::string& name)
{
    const std::string lpoptions = m_folder + "/home/.cups/lpoptions";
    std::filesystem::create_directories(m_folder + "/home/.cups");
    if (name.empty())
        std::filesystem::remove(lpoptions);
    else
        WriteFile(lpoptions, "Default " + name + "\n");
}

std::string CCupsScheduler::QueueFile(const std::string& name) const
{
    return m_folder + "/out/" + name + ".pdf";
}

std::string CCupsScheduler::JobTitle(const std::string& name) const
{
    return ReadFile(QueueFile(name) + ".title");
}

int CCupsScheduler::JobCount(const std::string& name) const
{
    // One line a job, none when the queue has had none.
    const std::string jobs = CChildProcess::Capture({"lpstat", "-W", "all", "-o", name}, Environment(), 15000);
    int count = 0;
    for (char c : jobs)
        count += c == '\n';
    return count;
}

std::string CCupsScheduler::WaitForDocument(const std::string& name, int timeoutMs) const
{
    for (int waited = 0;; waited += 100) {
        const std::string text = ReadFile(QueueFile(name));
        if (text.rfind("%PDF", 0) == 0 && text.find("%%EOF", text.size() > 64 ? text.size() - 64 : 0) != std::string::npos)
            return text;
        if (waited >= timeoutMs)
            return std::string();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void CCupsScheduler::Pause()
{
    if (m_cupsd.IsRunning() && kill(m_cupsd.Pid(), SIGSTOP) == 0)
        m_paused = true;
}

void CCupsScheduler::Resume()
{
    if (m_cupsd.IsRunning())
        kill(m_cupsd.Pid(), SIGCONT);
    m_paused = false;
}

void CCupsScheduler::Stop()
{
    if (m_paused)
        Resume();
    m_cupsd.Kill();
    m_started = false;
}

#pragma once
// A print scheduler of the test's own: a private cupsd with its own
// configuration, folders and socket in a temporary folder, running as the
// current user (as root it hands its helpers to "lp", as it does anywhere).
// Its queues are raw and keep each job's document in a file of the test's.
// While it lives, CUPS_SERVER names its socket, CUPS_SERVERROOT its
// configuration and HOME a folder of its own (for the user's lpoptions), so
// the machine's own print system is neither needed nor touched.
//
//   CCupsScheduler cups;
//   REQUIRE_SCHEDULER(cups);
//   cups.AddQueue("VirtualPDF", true);
//   ... print ...
//   std::string pdf = cups.WaitForDocument("VirtualPDF", 10000);

#include "tests/support/CChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

class CCupsScheduler {
public:
    CCupsScheduler();
    ~CCupsScheduler();
    CCupsScheduler(const CCupsScheduler&) = delete;
    CCupsScheduler& operator=(const CCupsScheduler&) = delete;

    // Whether this machine has the scheduler and its tools installed.
    static bool Installed();
    bool Running() const { return m_started; }
    // What went wrong when it did not start: its own log.
    std::string Log() const;

    // A raw queue writing to QueueFile(name), accepting jobs; the
    // computer's default when asked.
    bool AddQueue(const std::string& name, bool makeDefault);
    // The user's own default queue, as "lpoptions -d" keeps it; none when
    // the name is empty.
    void SetUserDefault(const std::string& name);
    std::string QueueFile(const std::string& name) const;
    // The document the queue last wrote, once it is whole (a PDF with its
    // end marker); empty when none came within the time.
    std::string WaitForDocument(const std::string& name, int timeoutMs) const;
    // The title of the job the queue last wrote.
    std::string JobTitle(const std::string& name) const;
    // How many jobs the queue has been given, waiting, printed or not.
    int JobCount(const std::string& name) const;
    // Runs one of the print system's tools against this scheduler
    // ("cupsreject", "lpadmin", ...); true when it succeeded.
    bool Run(std::vector<std::string> args) const;

    // Stops and resumes the scheduler as SIGSTOP and SIGCONT do: it then
    // holds every connection without an answer.
    void Pause();
    void Resume();
    // Ends it: the socket stays named, but nothing answers there.
    void Stop();

    const std::string& Folder() const { return m_folder; }

private:
    std::vector<std::string> Environment() const;

    std::string m_folder;
    std::string m_socket;
    CChildProcess m_cupsd;
    bool m_started = false;
    bool m_paused = false;
    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> m_saved;
};

// A test that needs the scheduler: fails when it cannot start; on a machine
// without it, skipped for a developer and failed in CI.
#define REQUIRE_SCHEDULER(cups)                                                                                     \
    do {                                                                                                            \
        if (!CCupsScheduler::Installed()) {                                                                         \
            const char* ci = std::getenv("CI");                                                                     \
            if (ci && std::string(ci) == "true")                                                                    \
                FAIL() << "cupsd and its tools are not installed (deps/install.sh installs them)";                 \
            GTEST_SKIP() << "cupsd is not installed";                                                               \
        }                                                                                                           \
        ASSERT_TRUE((cups).Running()) << "the private cupsd did not start:\n" << (cups).Log();                      \
    } while (0)

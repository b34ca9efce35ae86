/*
 * Checks the routines that hand links, documents and programs to the desktop. Web and mail links
 * must pass a strict check, and mail links are built only from a plain address, with the subject
 * percent-encoded. Local documents must be existing regular files and are handed over as file
 * URLs. Program arguments must reach the program unchanged. OpenRecorder swaps in an open hook for
 * its lifetime, so nothing is really opened, and each test compares what got through with what it
 * expected.
 */
#include "platform/shell/ShellRoutines.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace {

// Records what would be opened instead of starting a browser.
class OpenRecorder {
public:
    OpenRecorder()
    {
        // Returning true tells the routines the open succeeded, and the address is stored as the
        // UTF-8 text that would have been opened.
        shell::SetOpenHook([this](const CString& address) {
            m_opened.push_back(address.ToUtf8());
            return true;
        });
    }
    // The hook captures this, so it is cleared before the recorder goes away.
    ~OpenRecorder() { shell::SetOpenHook(nullptr); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace

TEST(ShellRoutinesTest, OnlyWebAndMailLinksOpen)
{
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"http://www.example.com/", true},
        {"https://example.com/suppliers/flowers.php?id=7", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"  http://example.com/  ", true},
        {"mailto:info@example.com", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/setup.exe", false},
        {"data:text/html,<script>x</script>", false},
        {"smb://server/share", false},
        {"www.example.com", false},
        {"/Advertisers.php", false},
        {"Advertisers.php", false},
        {"http://", false},
        {"http:relative/path", false},
        {"mailto:", false},
        {"http://example.com/\r\nfile:///etc/passwd", false},
        // A mail link from a download carries the address and nothing else.
        {"MAILTO:a@example.org", true},
        {"mailto:a@example.org?attach=/home/user/.ssh/id_rsa", false},
        {"mailto:a@example.org&attach=/etc/passwd", false},
        {"mailto:a%40example.org", false},
        {"mailto:a@example.org b@example.org", false},
        {"mailto:a@example.org\nbcc:b@example.org", false},
    };
    OpenRecorder recorder;
    size_t expectedOpens = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(shell::OpenWebLink(CString(c.link)), c.opens) << "link: " << c.link;
        expectedOpens += c.opens ? 1 : 0;
        // The count must rise by exactly one for each link meant to open, so a refused link that
        // still reached the hook fails on its own case.
        EXPECT_EQ(recorder.Opened().size(), expectedOpens) << "link: " << c.link;
    }
    // The first accepted case must arrive unchanged.
    EXPECT_EQ(recorder.Opened().front(), "http://www.example.com/");
}

TEST(ShellRoutinesTest, AMailLinkIsBuiltOnlyForAPlainAddress)
{
    struct Case {
        const char* address;
        const char* subject;
        const char* link; // empty: refused
    };
    // In the subject, a space becomes %20 and the colon becomes %3A, while the apostrophe and plus
    // in the address stay as written. An address carrying a query, an encoded @, a space or a line
    // break is refused outright.
    const Case cases[] = {
        {"ann@bloom.test", "", "mailto:ann@bloom.test"},
        {"o'brien+cakes@x.test", "Wedding enquiry: via Orvanta",
         "mailto:o'brien+cakes@x.test?subject=Wedding%20enquiry%3A%20via%20Orvanta"},
        {"ann@x.test?cc=b@y.test", "", ""},
        {"ann@x.test&body=hi", "", ""},
        {"ann%40x.test", "", ""},
        {"ann @x.test", "", ""},
        {"ann@x.test\r\nBcc: b@y.test", "", ""},
        {"", "", ""},
    };
    OpenRecorder recorder;
    size_t expectedOpens = 0;
    for (const Case& c : cases) {
        CString link;
        const bool made = shell::BuildMailLink(c.address, c.subject, link);
        // An empty expected link marks a case that must be refused.
        EXPECT_EQ(made, *c.link != 0) << c.address;
        if (made) {
            EXPECT_EQ(link.ToUtf8(), c.link) << c.address;
        }
        // Opening must succeed exactly when building does, and the hook must receive the same
        // link.
        EXPECT_EQ(shell::OpenMailLink(c.address, c.subject), made) << c.address;
        expectedOpens += made ? 1 : 0;
        ASSERT_EQ(recorder.Opened().size(), expectedOpens) << c.address;
        if (made) {
            EXPECT_EQ(recorder.Opened().back(), c.link) << c.address;
        }
    }
}

TEST(ShellRoutinesTest, OnlyExistingRegularFilesOpenAsDocuments)
{
    CTempFolder temp;
    const std::string document = temp.File("Table plan #2.pdf");
    std::ofstream(document) << "%PDF";
    OpenRecorder recorder;

    EXPECT_TRUE(shell::OpenLocalDocument(CString(document)));
    ASSERT_EQ(recorder.Opened().size(), 1u);
    // In the file URL the spaces become %20 and the # becomes %23, so the name cannot be read as a
    // fragment.
    EXPECT_EQ(recorder.Opened()[0], "file://" + temp.Path() + "/Table%20plan%20%232.pdf");

    // A missing file, a folder and an empty path are all refused without calling the hook.
    for (const std::string& refused : {temp.File("missing.pdf"), temp.Path(), std::string()})
        EXPECT_FALSE(shell::OpenLocalDocument(CString(refused))) << refused;
    EXPECT_EQ(recorder.Opened().size(), 1u);
}

TEST(ShellRoutinesTest, ProgramArgumentsArriveUnchangedWithoutAShell)
{
    CTempFolder temp;
    const std::string out = temp.File("args.txt");
    CStringArray args;
    args.Add("-c");
    // sh -c takes the next argument as $0 and the rest as $@, and the script writes each remaining
    // argument followed by | into the file named by $0. With no shell parsing the command line,
    // $(touch pwned) stays text and a;b stays one argument.
    args.Add("printf '%s|' \"$@\" > \"$0\"");
    args.Add(CString(out));
    args.Add("two words");
    args.Add("$(touch pwned)");
    args.Add("a;b");
    ASSERT_TRUE(shell::StartProgram("/bin/sh", args));

    std::string written;
    // The child may still be running when StartProgram returns, so the file is polled every 50 ms
    // for up to 100 tries, about 5 seconds.
    for (int i = 0; i < 100 && written.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(out);
        std::stringstream s;
        s << in.rdbuf();
        written = s.str();
    }
    EXPECT_EQ(written, "two words|$(touch pwned)|a;b|");
    EXPECT_FALSE(std::filesystem::exists(temp.File("pwned")));

    // A program that does not exist and an empty path both report failure.
    EXPECT_FALSE(shell::StartProgram(CString(temp.File("no-such-program"))));
    EXPECT_FALSE(shell::StartProgram(CString()));
}

// The form post: what each kind of answer gives, the address split, and the
// numbers failures carry.

#include "online/CHttpSession.h"

#include "platform/net/CNetLimits.h"

#include "tests/support/CFakeSite.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A local server that reads one request and hangs up without a word.
class CSilentServer {
public:
    // Binding to port 0 lets the system choose a free loopback port, which getsockname then reads
    // back for Address.
    CSilentServer()
    {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Socket, 1);
        socklen_t length = sizeof address;
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // The thread accepts one client, reads once and closes without sending a byte. That is the
        // "no answer" case behind the -21 result.
        m_Thread = std::thread([this] {
            pollfd waiting{m_Socket, POLLIN, 0};
            // Without a client within 5 s the thread gives up, so the destructor's join cannot
            // hang forever.
            if (poll(&waiting, 1, 5000) <= 0)
                return;
            const int client = accept(m_Socket, nullptr, nullptr);
            char buffer[4096];
            pollfd reading{client, POLLIN, 0};
            if (poll(&reading, 1, 2000) > 0)
                (void)read(client, buffer, sizeof buffer);
            close(client);
        });
    }
    // Joins first so the socket is not closed while the thread may still poll or accept on it.
    ~CSilentServer()
    {
        m_Thread.join();
        close(m_Socket);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

private:
    int m_Socket = -1;
    int m_Port = 0;
    std::thread m_Thread;
};

} // namespace

TEST(CHttpSession, EachAnswerGivesItsResult)
{
    CTempFolder home;
    CFakeSite site;
    site.Serve("/Orvanta/SubmitArticle.asp", "thanks");
    CFakeReply moved;
    moved.m_Status = 302;
    moved.m_Location = "/Orvanta/SubmitArticle.asp";
    site.Serve("/moved", moved);
    CFakeReply broken;
    broken.m_Status = 500;
    site.Serve("/broken", broken);

    CHttpSession session;
    CString error = "before";
    // A successful post returns 1 and clears the error text that was passed in.
    EXPECT_EQ(session.PostForm(CString(site.Address()) + "/Orvanta/SubmitArticle.asp", "Author=Ann", error), 1);
    EXPECT_TRUE(error.IsEmpty());
    const CFakeRequest posted = site.Log().at(0);
    EXPECT_EQ(posted.m_Method, "POST");
    EXPECT_EQ(posted.m_Target, "/Orvanta/SubmitArticle.asp");
    EXPECT_EQ(posted.m_Body, "Author=Ann");
    EXPECT_EQ(posted.m_Headers.find("Content-Type")->second, "application/x-www-form-urlencoded");

    error = "kept";
    // The 302 is returned as it stands; the log size of 3 shows the redirect target was never
    // requested.
    EXPECT_EQ(session.PostForm(CString(site.Address()) + "/moved", "x=1", error), 302) << "no redirect is followed";
    EXPECT_EQ(session.PostForm(CString(site.Address()) + "/broken", "x=1", error), 500);
    // HTTP error statuses leave the error text as it was; only connection failures fill it.
    EXPECT_EQ(error.ToUtf8(), "kept");
    EXPECT_EQ(site.Log().size(), 3u);

    CSilentServer silent;
    // A server that closes without answering gives -21, and the error text stays as it was.
    EXPECT_EQ(session.PostForm(CString(silent.Address()) + "/x", "x=1", error), -21);
    EXPECT_EQ(error.ToUtf8(), "kept");

    EXPECT_EQ(session.PostForm(CString(CLOSED_SITE_ADDRESS) + "/x", "x=1", error), net::ERROR_CANNOT_CONNECT);
    EXPECT_NE(error.ToUtf8(), "kept");
    EXPECT_FALSE(error.IsEmpty());

    // A scheme other than http or https gives -20.
    EXPECT_EQ(session.PostForm("ftp://127.0.0.1/x", "x=1", error), -20);
    CString reply;
    // PostAndRead returns 1 and the body of the reply.
    EXPECT_EQ(session.PostAndRead(CString(site.Address()) + "/Orvanta/SubmitArticle.asp", reply), 1);
    EXPECT_EQ(reply.ToUtf8(), "thanks");
}

TEST(CHttpSession, AddressesSplitIntoServerAndObject)
{
    struct Case {
        const char* url;
        const char* server;
        const char* object;
    };
    // The scheme is stripped, a port stays with the server, and the path loses its leading slash.
    // Without a path the object is left as it was. In the last case "http" appears only inside the
    // path and is not a scheme.
    const Case cases[] = {
        {"http://www.example.com/Orvanta/SubmitArticle.asp", "www.example.com", "Orvanta/SubmitArticle.asp"},
        {"https://127.0.0.1:8443/a/b?c=d", "127.0.0.1:8443", "a/b?c=d"},
        {"http://www.example.com", "www.example.com", "unchanged"},
        {"www.example.com/http/x", "www.example.com", "http/x"},
    };
    for (const Case& c : cases) {
        CString server;
        CString object = "unchanged";
        CHttpSession::SplitUrl(c.url, server, object);
        EXPECT_EQ(server.ToUtf8(), c.server) << c.url;
        EXPECT_EQ(object.ToUtf8(), c.object) << c.url;
    }
}

TEST(CHttpSession, FailuresCarryWinInetNumbersAndStatusTextsAreComposed)
{
    struct Case {
        int curlCode;
        int number;
    };
    // libcurl's numbers: 6 host not resolved, 7 cannot connect, 28 timed
    // out, 52 nothing came back, 56 receive failure (kept as it is).
    const Case cases[] = {{6, 12007}, {7, 12029}, {28, 12002}, {52, 12152}, {56, 56}};
    // Known libcurl codes map to their numbers; code 56 has no mapping and passes through.
    for (const Case& c : cases)
        EXPECT_EQ(net::ErrorNumberOf(c.curlCode), c.number) << c.curlCode;

    // Code 10 puts the name in the text, 110 has fixed text, 40 gives empty text, and codes with
    // no text (9, 111) give "Unknown status: n".
    EXPECT_EQ(CHttpSession::StatusText(10, "host").ToUtf8(), "Resolving name host");
    EXPECT_EQ(CHttpSession::StatusText(110, "").ToUtf8(), "Being redirected");
    EXPECT_TRUE(CHttpSession::StatusText(40, "").IsEmpty());
    EXPECT_EQ(CHttpSession::StatusText(9, "").ToUtf8(), "Unknown status: 9");
    EXPECT_EQ(CHttpSession::StatusText(111, "").ToUtf8(), "Unknown status: 111");
}

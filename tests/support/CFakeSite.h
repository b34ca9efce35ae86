#pragma once
// A local stand-in for the product's web site (and the maker's), on
// 127.0.0.1 at a free port, for one test. It writes its address into the
// settings "SiteAddress" and "MakerSiteAddress", serves what the test set
// for each path (records, raw bytes, any status, pieces, a drip, a cut) and
// logs every request. Paths nobody set answer 404 with an HTML page.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

struct CFakeReply {
    int m_Status = 200;
    std::string m_Body;                 // the bytes sent
    std::string m_ContentType = "text/html";
    std::vector<std::size_t> m_Splits;  // sent in pieces cut at these offsets
    int m_DripMs = 0;                   // one byte every so many milliseconds
    std::size_t m_CutAfter = std::string::npos; // the connection drops after so many bytes
    std::string m_Location;             // a redirect's target
};

struct CFakeRequest {
    std::string m_Method;
    std::string m_Path;
    std::string m_Target; // path and query as sent
    std::multimap<std::string, std::string> m_Headers;
    std::string m_Body;
    std::multimap<std::string, std::string> m_Params; // query and form fields as the site's parser reads them
};

class CFakeSite {
public:
    CFakeSite();
    ~CFakeSite();
    CFakeSite(const CFakeSite&) = delete;
    CFakeSite& operator=(const CFakeSite&) = delete;

    std::string Address() const; // "http://127.0.0.1:PORT"
    void Serve(const std::string& path, CFakeReply reply);
    void Serve(const std::string& path, const std::string& body)
    {
        CFakeReply reply;
        reply.m_Body = body;
        Serve(path, reply);
    }
    std::vector<CFakeRequest> Log() const;
    std::vector<std::string> Targets() const; // the logged paths with their queries

    // Records as the site writes them: each field then "#~", each record
    // then 0xAC; the fields are UTF-8 here and go out as Windows-1252.
    static std::string Records(const std::vector<std::vector<std::string>>& records);
    static std::string Cp1252(const std::string& utf8);

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    mutable std::mutex m_Lock;
    std::map<std::string, CFakeReply> m_Replies;
    std::vector<CFakeRequest> m_Log;
};

// An address where nothing listens: the site of every test that starts none.
inline const char* const CLOSED_SITE_ADDRESS = "http://127.0.0.1:9";

#include "CFakeSite.h"

#include "platform/net/Windows1252.h"
#include "data/RegistryRoutines.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace {

void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Form fields as a site's form decoder reads them: split at "&", name and
// value at the first "=", "+" as a blank, "%XX" as its byte.
std::multimap<std::string, std::string> ParseForm(const std::string& form)
{
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < form.size()) {
        // A pair with no "&" after it runs to the end of the form.
        std::size_t end = form.find('&', start);
        if (end == std::string::npos)
            end = form.size();
        const std::string pair = form.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        auto decode = [](const std::string& text) {
            std::string out;
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '+')
                    out += ' ';
                else if (text[i] == '%' && i + 2 < text.size()) {
                    out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                    i += 2;
                } else
                    out += text[i];
            }
            return out;
        };
        // Empty pairs, from "&&" or a trailing "&", are skipped; a pair without "=" gives its
        // whole text as the name with an empty value. Repeated names are all kept.
        if (!pair.empty())
            fields.emplace(decode(pair.substr(0, equals)),
                           equals == std::string::npos ? std::string() : decode(pair.substr(equals + 1)));
        // At the last pair end equals form.size(), so start moves past the end and the loop stops.
        start = end + 1;
    }
    return fields;
}

} // namespace

CFakeSite::CFakeSite() : m_Server(std::make_unique<httplib::Server>())
{
    auto handle = [this](const httplib::Request& request, const std::string& received, httplib::Response& response) {
        CFakeRequest logged{request.method, request.path, request.target, {}, received, {}};
        for (const auto& [name, value] : request.headers)
            logged.m_Headers.emplace(name, value);
        for (const auto& [name, value] : request.params)
            logged.m_Params.emplace(name, value);
        // For a post the fields come from the body alone, replacing whatever the library parsed
        // from the query.
        if (request.method == "POST")
            logged.m_Params = ParseForm(received);
        CFakeReply reply;
        bool known = false;
        {
            // The lock covers only the log and the lookup; the reply is copied out, so a Serve
            // call while it is being sent does not change what this request gets.
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Log.push_back(logged);
            auto found = m_Replies.find(request.path);
            if (found != m_Replies.end()) {
                reply = found->second;
                known = true;
            }
        }
        if (!known) {
            response.status = 404;
            response.set_content("<html><body><h1>404 Not Found</h1></body></html>", "text/html");
            return;
        }
        response.status = reply.m_Status;
        if (!reply.m_Location.empty())
            response.set_header("Location", reply.m_Location);
        // Shared, because the content providers below run after this handler has returned.
        auto body = std::make_shared<std::string>(reply.m_Body);
        // When several modes are set, the drip wins over the cut, and the cut wins over the
        // splits.
        if (reply.m_DripMs > 0) {
            const int drip = reply.m_DripMs;
            response.set_chunked_content_provider(
                reply.m_ContentType, [this, body, drip](std::size_t offset, httplib::DataSink& sink) {
                    // Checking m_Stopping lets the destructor end a slow drip at once instead of
                    // waiting it out; a 100-byte body at 50 ms would otherwise take five seconds.
                    if (m_Stopping || offset >= body->size()) {
                        sink.done();
                        return true;
                    }
                    Pause(drip);
                    return !m_Stopping && sink.write(body->data() + offset, 1);
                });
        } else if (reply.m_CutAfter != std::string::npos) {
            // The declared length is the whole body but only cut bytes go out: a 100-byte body cut
            // after 40 sends 40 and then drops. A cut at or past the body's size sends it all.
            const std::size_t cut = std::min(reply.m_CutAfter, body->size());
            response.set_content_provider(body->size(), reply.m_ContentType,
                                          [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset < cut)
                                                  return sink.write(body->data() + offset, cut - offset);
                                              return false; // drops the connection
                                          });
        } else if (!reply.m_Splits.empty()) {
            auto splits = std::make_shared<std::vector<std::size_t>>(reply.m_Splits);
            // The body's size is added as the last end so the tail after the final split is sent
            // too. A 10-byte body split at {4} gives ends {4, 10}: offset 0 writes bytes 0 to 4,
            // offset 4 writes 4 to 10, offset 10 finds no end and finishes. Splits beyond the body
            // are never chosen.
            splits->push_back(body->size());
            response.set_chunked_content_provider(
                reply.m_ContentType, [body, splits](std::size_t offset, httplib::DataSink& sink) {
                    for (std::size_t end : *splits) {
                        if (end > offset && end <= body->size()) {
                            // Only the pieces after the first wait, so each arrives apart from the
                            // one before.
                            if (offset > 0)
                                Pause(20);
                            return sink.write(body->data() + offset, end - offset);
                        }
                    }
                    sink.done();
                    return true;
                });
        } else {
            response.set_content(*body, reply.m_ContentType);
        }
    };
    m_Server->Get(".*", [handle](const httplib::Request& request, httplib::Response& response) {
        handle(request, request.body, response);
    });
    // Posts are read whole here: the library's own form reader refuses
    // bodies over 8 KB, which a site takes.
    m_Server->Post(".*", [handle](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& reader) {
        std::string body;
        // The reader is drained fully before the handler runs, so the handler sees the whole body.
        reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        handle(request, body, response);
    });
    // A web server waits minutes on a reader that stores as it reads; the
    // library's own five seconds would cut a long reply part-way.
    m_Server->set_write_timeout(300, 0);
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    // The throw comes before the listening thread starts, so nothing is left to join.
    if (m_Port <= 0)
        throw std::runtime_error("the fake site found no free port");
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Waits up to two seconds, 200 polls of 10 ms, for the server to run; it carries on even if it
    // never does.
    for (int i = 0; i < 200 && !m_Server->is_running(); ++i)
        Pause(10);
    // Written only after the port is known, since the address contains it.
    RegWriteString(kProgramKey, "SiteAddress", Address().c_str());
    RegWriteString(kProgramKey, "MakerSiteAddress", Address().c_str());
}

CFakeSite::~CFakeSite()
{
    // Set before stop so that drip providers still sending finish quickly and the join does not
    // hang.
    m_Stopping = true;
    m_Server->stop();
    if (m_Thread.joinable())
        m_Thread.join();
    RegWriteString(kProgramKey, "SiteAddress", CLOSED_SITE_ADDRESS);
    RegWriteString(kProgramKey, "MakerSiteAddress", CLOSED_SITE_ADDRESS);
}

std::string CFakeSite::Address() const
{
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

void CFakeSite::Serve(const std::string& path, CFakeReply reply)
{
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Replies[path] = std::move(reply);
}

std::vector<CFakeRequest> CFakeSite::Log() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Log;
}

std::vector<std::string> CFakeSite::Targets() const
{
    std::vector<std::string> targets;
    // Log returns a copy, so the lock is not held while the targets are gathered.
    for (const CFakeRequest& request : Log())
        targets.push_back(request.m_Target);
    return targets;
}

std::string CFakeSite::Cp1252(const std::string& utf8)
{
    return net::EncodeWindows1252(CString(utf8));
}

std::string CFakeSite::Records(const std::vector<std::vector<std::string>>& records)
{
    std::string bytes;
    for (const auto& record : records) {
        for (const std::string& field : record)
            bytes += Cp1252(field) + "#~";
        // An empty record still adds its 0xAC byte; no records give an empty string.
        bytes += '\xAC';
    }
    return bytes;
}

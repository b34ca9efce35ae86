/*
 * Asks the CUPS scheduler, local or the print server it is set to use, for the user's default
 * queue, and hands a finished PDF to that queue. Each public call runs its work through
 * RunOffWindowThread under one time bound, and inside that work every request goes over a single
 * CSchedulerLink whose deadline ends all waits. FindDefaultQueue resolves the queue, its options
 * and its paper through LookUp and reports how much of the bound is left. Submit takes a remaining
 * time as its own bound, and HandOver then creates the job, streams the file and turns any failure
 * into a CPrintOutcome. The bound is shared process-wide through an atomic.
 */
#include "platform/print/CPrintSystem.h"

#include "platform/print/CPrintWait.h"

#include "platform/print/CCupsLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The library, once CSchedulerLink has found it open.
const CCupsLibrary& Cups()
{
    // Dereferences without a check, so it may only be called once CCupsLibrary::Get() is known to
    // be non-null. Every caller here reaches it only through a link that connected, or from that
    // link's constructor after the check.
    return *CCupsLibrary::Get();
}

// The bound used whenever none has been set, or when a zero or negative one was set.
constexpr std::chrono::milliseconds kUsualBound{5000};
// Milliseconds set by SetAnswerBound, where zero means unset. It is atomic so that a bound set on
// one thread is read whole on another.
std::atomic<long long> g_boundMs{0};

// One connection to the scheduler, every wait on it ending at the deadline.
class CSchedulerLink {
public:
    // The deadline is fixed here, before connecting, so the connect time counts against the same
    // bound as every later request.
    explicit CSchedulerLink(std::chrono::milliseconds bound) : m_end(Clock::now() + bound)
    {
        // Without the library there is no print system to ask.
        if (!CCupsLibrary::Get())
            return;
        const char* server = Cups().cupsServer();
        // This computer's own scheduler listens on a local socket or on
        // "localhost"; any other is a print server elsewhere.
        if (server && server[0] != '/' && strcasecmp(server, "localhost") != 0)
            m_server = CString::Formatted("%s:%d", CString(server), Cups().ippPort());
        // Connects in blocking mode over IPv4 or IPv6, with the bound as the connect timeout in
        // milliseconds and a negative bound clamped to zero. On failure, m_late records whether
        // the deadline had already passed, which Silence uses to tell a slow scheduler from an
        // absent one.
        m_http = Cups().httpConnect2(server, Cups().ippPort(), nullptr, AF_UNSPEC, Cups().cupsEncryption(), 1,
                                     static_cast<int>(std::max<long long>(bound.count(), 0)), nullptr);
        // httpSetTimeout makes the library call KeepWaiting every tenth of a second while a
        // request waits; a zero return there abandons the request.
        if (m_http)
            Cups().httpSetTimeout(m_http, 0.1, KeepWaiting, this);
        else
            m_late = Clock::now() >= m_end;
    }
    // Closes only a connection that was opened, so Cups() is never reached here when the library
    // was missing.
    ~CSchedulerLink()
    {
        if (m_http)
            Cups().httpClose(m_http);
    }
    // Not copyable: KeepWaiting holds this object's address, and the destructor closes m_http
    // exactly once.
    CSchedulerLink(const CSchedulerLink&) = delete;
    CSchedulerLink& operator=(const CSchedulerLink&) = delete;

    http_t* Http() const { return m_http; }
    // True once a wait hit the deadline, whether while connecting or during a later request.
    bool Late() const { return m_late; }
    // Why the scheduler gave no answer: too late, not there at all, or, for
    // a print server elsewhere, out of reach (named by its address).
    CPrintOutcome Silence() const
    {
        // A remote server is named only when no connection was made at all. A link that connected
        // and later ran past its deadline gives NoAnswer, and one that never connected gives
        // NoAnswer or NotRunning according to m_late.
        CPrintOutcome outcome;
        if (!m_http && !m_server.IsEmpty()) {
            outcome.result = CPrintResult::Unreachable;
            outcome.server = m_server;
        } else {
            outcome.result = m_late ? CPrintResult::NoAnswer : CPrintResult::NotRunning;
        }
        return outcome;
    }
    // Whether a request failed for want of an answer rather than by one.
    bool WentSilent(ipp_status_t status) const
    {
        // Besides the deadline, an IPP service-unavailable status also counts as silence, so it is
        // reported through Silence rather than as a refusal.
        return m_late || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    }

private:
    // Returning 1 tells the library to keep waiting and 0 to give up. Giving up marks the link
    // late, which every later Silence and WentSilent call sees.
    static int KeepWaiting(http_t*, void* data)
    {
        auto* self = static_cast<CSchedulerLink*>(data);
        if (Clock::now() < self->m_end)
            return 1;
        self->m_late = true;
        return 0;
    }

    http_t* m_http = nullptr;
    Clock::time_point m_end;
    bool m_late = false;
    CString m_server; // the address of a print server elsewhere
};

// Owns one IPP response and deletes it on leaving scope, including on every early return. A null
// response, which is how the library reports no answer, is allowed and left alone.
struct CIppResponse {
    explicit CIppResponse(ipp_t* r) : response(r) {}
    ~CIppResponse()
    {
        if (response)
            Cups().ippDelete(response);
    }
    CIppResponse(const CIppResponse&) = delete;
    CIppResponse& operator=(const CIppResponse&) = delete;
    ipp_t* response;
};

// Builds the ipp URI for a queue with its name percent-encoded; the host part is always localhost,
// whatever server the link reaches.
std::string PrinterUri(const std::string& queue)
{
    char uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", Cups().ippPort(), "/printers/%s",
                     queue.c_str());
    return uri;
}

// The names of the queues; nothing when the scheduler did not answer.
std::optional<std::vector<std::string>> QueueNames(const CSchedulerLink& link)
{
    // cupsDoRequest frees the request it is given, so none of the requests here is deleted by
    // hand.
    ipp_t* request = Cups().ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    CIppResponse answer(Cups().cupsDoRequest(link.Http(), request, "/"));
    // Only a missing response means silence; any response, whatever its status, is read as the
    // list, which may be empty.
    if (!answer.response)
        return std::nullopt;
    // With no queue at all the scheduler answers "not found".
    std::vector<std::string> names;
    for (ipp_attribute_t* a = Cups().ippFindAttribute(answer.response, "printer-name", IPP_TAG_NAME); a;
         a = Cups().ippFindNextAttribute(answer.response, "printer-name", IPP_TAG_NAME))
        names.emplace_back(Cups().ippGetString(a, 0, nullptr));
    return names;
}

// Zero when the collection lacks the attribute, which leaves a margin at zero and makes a size
// count as unknown.
int IntegerIn(ipp_t* collection, const char* name)
{
    ipp_attribute_t* a = Cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return a ? Cups().ippGetInteger(a, 0) : 0;
}

bool PaperFromName(const char* name, CPrintQueue& queue)
{
    // Tries the name as a PWG self-describing name, then as a legacy name, then as a PPD name.
    // Sizes come in hundredths of a millimetre.
    if (!name || !*name)
        return false;
    pwg_media_t* media = Cups().pwgMediaForPWG(name);
    if (!media)
        media = Cups().pwgMediaForLegacy(name);
    if (!media)
        media = Cups().pwgMediaForPPD(name);
    if (!media)
        return false;
    queue.paperWidth = media->width;
    queue.paperLength = media->length;
    return true;
}

// The queue's state, and its paper: the user's own choice of media, else
// the queue's default media with its margins.
void ReadQueue(const CSchedulerLink& link, const char* userMedia, CPrintQueue& queue)
{
    ipp_t* request = Cups().ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const std::string name = queue.name.ToUtf8();
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(name).c_str());
    static const char* const wanted[] = {"media-col-default", "media-default", "printer-state"};
    Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    CIppResponse answer(Cups().cupsDoRequest(link.Http(), request, "/"));
    if (answer.response) {
        ipp_attribute_t* state = Cups().ippFindAttribute(answer.response, "printer-state", IPP_TAG_ENUM);
        // Paused only for the stopped state; a missing state reads as not paused.
        queue.paused = state && Cups().ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        // The default media collection gives margins and size together, all in hundredths of a
        // millimetre.
        if (ipp_attribute_t* col = Cups().ippFindAttribute(answer.response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* media = Cups().ippGetCollection(col, 0);
            queue.marginLeft = IntegerIn(media, "media-left-margin");
            queue.marginTop = IntegerIn(media, "media-top-margin");
            queue.marginRight = IntegerIn(media, "media-right-margin");
            queue.marginBottom = IntegerIn(media, "media-bottom-margin");
            if (ipp_attribute_t* size = Cups().ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
                queue.paperWidth = IntegerIn(Cups().ippGetCollection(size, 0), "x-dimension");
                queue.paperLength = IntegerIn(Cups().ippGetCollection(size, 0), "y-dimension");
            }
        }
        // Without a usable size from the collection, the name of the default media is looked up
        // instead. If that fails too, both dimensions are set to zero together, so a half-known
        // size never remains.
        if (queue.paperWidth <= 0 || queue.paperLength <= 0) {
            ipp_attribute_t* media = Cups().ippFindAttribute(answer.response, "media-default", IPP_TAG_ZERO);
            if (!media || !PaperFromName(Cups().ippGetString(media, 0, nullptr), queue))
                queue.paperWidth = queue.paperLength = 0;
        }
    }
    // Other paper than the queue's own: its margins are not known.
    CPrintQueue chosen;
    // The user's media wins only when it differs from the queue's by more than 100 (one
    // millimetre) in either dimension. Example: a queue at 21000 by 29700 and a user choice of
    // 21000 by 29750 differ by 50, so the queue's paper and margins stay. A width difference of
    // 590 replaces both dimensions and clears the margins. Unknown queue paper (zero) is replaced
    // by any size larger than one millimetre.
    if (userMedia && PaperFromName(userMedia, chosen) &&
        (std::abs(chosen.paperWidth - queue.paperWidth) > 100 ||
         std::abs(chosen.paperLength - queue.paperLength) > 100)) {
        queue.paperWidth = chosen.paperWidth;
        queue.paperLength = chosen.paperLength;
        queue.marginLeft = queue.marginTop = queue.marginRight = queue.marginBottom = 0;
    }
}

// Options of the user's own (their lpoptions): what the scheduler reports
// about the queue itself is left out.
std::vector<std::pair<std::string, std::string>> UserJobOptions(const cups_dest_t* dest)
{
    std::vector<std::pair<std::string, std::string>> options;
    static const char* const queueFacts[] = {"printer-", "marker-", "device-uri", "auth-info-required",
                                             "media-supported", "job-sheets"};
    // Each option whose name starts with one of the prefixes is dropped: "printer-info" and
    // "marker-levels" go, while "media" and "sides" stay.
    for (int i = 0; i < dest->num_options; ++i) {
        bool fact = false;
        for (const char* prefix : queueFacts)
            fact = fact || std::strncmp(dest->options[i].name, prefix, std::strlen(prefix)) == 0;
        if (!fact)
            options.emplace_back(dest->options[i].name, dest->options[i].value);
    }
    return options;
}

// The queue a default names, without its instance ("Office/duplex").
std::string QueueOf(const std::string& dest)
{
    // Without a '/', find gives npos and the whole name is kept, so "Office" stays "Office".
    return dest.substr(0, dest.find('/'));
}

// The default in an lpoptions file: its "Default NAME" line.
std::string DefaultIn(const std::string& file)
{
    // A missing or unreadable file yields no lines, and so an empty name.
    std::ifstream in(file);
    std::string word, value;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        // Lines with fewer than two words are skipped. The keyword is matched without regard to
        // case, and the first match wins.
        if (fields >> word >> value && strcasecmp(word.c_str(), "Default") == 0)
            return QueueOf(value);
    }
    return std::string();
}

// The default the user chose, where the print system's library looks for
// it: LPDEST, PRINTER (but for the old placeholder "lp"), the user's
// lpoptions, the computer's lpoptions. Empty when none is chosen.
std::string ChosenDefault()
{
    // An LPDEST that is set but empty falls through to PRINTER, as if it were unset.
    const char* dest = std::getenv("LPDEST");
    if (!dest || !*dest) {
        dest = std::getenv("PRINTER");
        if (dest && std::strcmp(dest, "lp") == 0)
            dest = nullptr;
    }
    if (dest && *dest)
        return QueueOf(dest);
    // With HOME unset, the user's own file is skipped and only the computer's file is read.
    if (const char* home = std::getenv("HOME")) {
        const std::string chosen = DefaultIn(std::string(home) + "/.cups/lpoptions");
        if (!chosen.empty())
            return chosen;
    }
    // CUPS_SERVERROOT, when set and not empty, changes where the computer's file is read from.
    const char* serverRoot = std::getenv("CUPS_SERVERROOT");
    return DefaultIn(std::string(serverRoot && *serverRoot ? serverRoot : "/etc/cups") + "/lpoptions");
}

// The computer's default queue as the scheduler keeps it; empty when none.
std::string ComputerDefault(const CSchedulerLink& link)
{
    // Any failure, whether a missing response or no name in it, gives an empty name, which LookUp
    // treats as no queue.
    ipp_t* request = Cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    CIppResponse answer(Cups().cupsDoRequest(link.Http(), request, "/"));
    ipp_attribute_t* name =
        answer.response ? Cups().ippFindAttribute(answer.response, "printer-name", IPP_TAG_NAME) : nullptr;
    return name ? Cups().ippGetString(name, 0, nullptr) : std::string();
}

// Every request here shares one link, so the bound covers the whole lookup. The outcome is Printed
// only when a queue was resolved; every other path returns with the queue left empty.
CQueueLookup LookUp(std::chrono::milliseconds bound)
{
    CQueueLookup found;
    CSchedulerLink link(bound);
    if (!link.Http()) {
        found.outcome = link.Silence();
        return found;
    }
    // The queues first, on this connection and its deadline: once the
    // scheduler has answered, the library may ask it again on its own.
    const std::optional<std::vector<std::string>> names = QueueNames(link);
    if (!names) {
        found.outcome = link.Silence();
        return found;
    }
    if (names->empty()) {
        found.outcome.result = CPrintResult::NoPrinter;
        return found;
    }
    // Names are compared exactly, so a queue is found only by its exact spelling.
    const auto exists = [&](const std::string& name) {
        return std::find(names->begin(), names->end(), name) != names->end();
    };
    // The user's default as the print system gives it, with their options;
    // null when the default they chose names no queue.
    cups_dest_t* dest = Cups().cupsGetNamedDest(link.Http(), nullptr, nullptr);
    if (!dest || !exists(dest->name)) {
        // A dest naming no queue is freed before the fallback replaces it; the one kept is freed
        // at the end.
        if (dest)
            Cups().cupsFreeDests(1, dest);
        dest = nullptr;
        // If that call already ran past the deadline, the default may simply not have arrived, so
        // silence is reported rather than a missing default.
        if (link.Late()) {
            found.outcome = link.Silence();
            return found;
        }
        // A default chosen that names no queue gives way to the computer's
        // default, else the only queue; with neither it is named.
        const std::string chosen = ChosenDefault();
        // Example: a chosen "Office" that exists is used. A chosen "Gone" that does not exist
        // falls to the scheduler's default, then, with exactly one queue, to that queue. With
        // several queues and no default, neither step yields a name.
        std::string queue = exists(chosen) ? chosen : ComputerDefault(link);
        if (!exists(queue))
            queue = names->size() == 1 ? names->front() : std::string();
        if (queue.empty()) {
            if (link.Late()) {
                found.outcome = link.Silence();
                return found;
            }
            // NoDefault when nothing was chosen, else MissingDefault carrying the chosen name.
            found.outcome.result = chosen.empty() ? CPrintResult::NoDefault : CPrintResult::MissingDefault;
            found.outcome.missingDefault = CString(chosen);
            return found;
        }
        // This may still return null. The name is set first so that ReadQueue has a queue to ask
        // about even without the user's options.
        dest = Cups().cupsGetNamedDest(link.Http(), queue.c_str(), nullptr);
        found.queue.name = CString(queue);
    }
    std::string userMedia;
    if (dest) {
        // The dest's own name overwrites the fallback name. Options and the user's media come only
        // from a dest.
        found.queue.name = CString(dest->name);
        found.queue.options = UserJobOptions(dest);
        if (const char* media = Cups().cupsGetOption("media", dest->num_options, dest->options))
            userMedia = media;
        Cups().cupsFreeDests(1, dest);
    }
    // ReadQueue runs on every resolved path. Its own failure leaves the paper as it was, but the
    // outcome is still Printed, meaning a queue was found.
    ReadQueue(link, userMedia.empty() ? nullptr : userMedia.c_str(), found.queue);
    found.outcome.result = CPrintResult::Printed;
    return found;
}

// Example: "Printer is stopped. " becomes "Printer is stopped". Only one trailing full stop is
// removed, and a null or empty reason leaves reason empty.
CPrintOutcome Refusal(const char* reason)
{
    CPrintOutcome outcome;
    outcome.result = CPrintResult::Refused;
    if (reason && *reason) {
        outcome.reason = CString(reason);
        outcome.reason.TrimRight(); // the notice sets the words in a sentence of its own
        if (outcome.reason.Right(1) == ".")
            outcome.reason = outcome.reason.Left(outcome.reason.GetLength() - 1);
    }
    return outcome;
}

// Creates a job on the queue, then sends the file as its one document in 64 KiB pieces, all on one
// link with the given bound. It returns Printed on success, Silence when the scheduler stopped
// answering, and Refused with the scheduler's words otherwise.
CPrintOutcome HandOver(std::chrono::milliseconds bound, const std::string& queue,
                       const std::vector<std::pair<std::string, std::string>>& userOptions, const std::string& file,
                       const std::string& title)
{
    CSchedulerLink link(bound);
    if (!link.Http())
        return link.Silence();
    CPrintOutcome outcome;
    std::ifstream pdf(file, std::ios::binary);
    // A PDF that cannot be opened is refused with no reason. The link is made first, so silence is
    // still reported ahead of this.
    if (!pdf) {
        outcome.result = CPrintResult::Refused;
        return outcome;
    }

    // The option pointers borrow the strings of userOptions, which outlive the request.
    // cupsEncodeOptions2 is called once for each group and adds only the options that belong
    // there.
    std::vector<cups_option_t> options;
    for (const auto& [name, value] : userOptions)
        options.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
    ipp_t* request = Cups().ippNewRequest(IPP_OP_CREATE_JOB);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, PrinterUri(queue).c_str());
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, Cups().cupsUser());
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    Cups().cupsEncodeOptions2(request, static_cast<int>(options.size()), options.data(), IPP_TAG_OPERATION);
    Cups().cupsEncodeOptions2(request, static_cast<int>(options.size()), options.data(), IPP_TAG_JOB);
    int jobId = 0;
    {
        // The block ends the response's life before the document is sent.
        CIppResponse answer(Cups().cupsDoRequest(link.Http(), request, "/printers/"));
        if (!answer.response)
            return link.Silence();
        // Any status above the last successful one is an error. The scheduler's status-message is
        // preferred to the library's generic text.
        if (Cups().ippGetStatusCode(answer.response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
            ipp_attribute_t* message = Cups().ippFindAttribute(answer.response, "status-message", IPP_TAG_TEXT);
            return Refusal(message ? Cups().ippGetString(message, 0, nullptr) : Cups().cupsLastErrorString());
        }
        ipp_attribute_t* id = Cups().ippFindAttribute(answer.response, "job-id", IPP_TAG_INTEGER);
        jobId = id ? Cups().ippGetInteger(id, 0) : 0;
    }
    // A success without a positive job-id leaves nothing to attach a document to.
    if (jobId <= 0)
        return Refusal(Cups().cupsLastErrorString());

    // The final 1 marks this as the job's last document. Sending goes on only while each write
    // asks for more.
    bool sent = Cups().cupsStartDocument(link.Http(), queue.c_str(), jobId, title.c_str(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE;
    std::vector<char> buffer(65536);
    // A short final read sets the stream's fail state, yet gcount still reports its bytes, so the
    // tail is sent before the loop stops.
    while (sent && pdf) {
        pdf.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize n = pdf.gcount();
        if (n > 0)
            sent = Cups().cupsWriteRequestData(link.Http(), buffer.data(), static_cast<size_t>(n)) == HTTP_STATUS_CONTINUE;
    }
    // Finishing is called even after a failed write, to collect the scheduler's status for the
    // job.
    const ipp_status_t status = Cups().cupsFinishDocument(link.Http(), queue.c_str());
    if (sent && status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return outcome;
    if (link.WentSilent(status))
        return link.Silence();
    // The refusal is read before cancelling, since the cancel request sets the library's last
    // error anew.
    CPrintOutcome refused = Refusal(Cups().cupsLastErrorString());
    Cups().cupsCancelJob2(link.Http(), queue.c_str(), jobId, 0); // the job holds no document: take it back
    return refused;
}

} // namespace

// Example: after SetAnswerBound(2000ms), lookups wait 2000 ms; after SetAnswerBound(0ms) or a
// negative bound, they are back to 5000 ms.
std::chrono::milliseconds CPrintSystem::AnswerBound()
{
    const long long ms = g_boundMs.load();
    return ms > 0 ? std::chrono::milliseconds(ms) : kUsualBound;
}

void CPrintSystem::SetAnswerBound(std::chrono::milliseconds bound)
{
    g_boundMs.store(bound.count());
}

// Example: with a 5000 ms bound and a lookup done in 1200 ms, timeLeft is 3800 ms. timeLeft never
// goes below zero.
CQueueLookup CPrintSystem::FindDefaultQueue()
{
    const std::chrono::milliseconds bound = AnswerBound();
    const Clock::time_point start = Clock::now();
    // Held through a shared pointer that the lambda copies, so the result lives as long as the
    // lambda does, not only as long as this call.
    auto found = std::make_shared<CQueueLookup>();
    // If the run does not report completion within the bound, the result is NoAnswer and whatever
    // the lambda wrote is not read.
    if (!RunOffWindowThread([found, bound] { *found = LookUp(bound); }, bound)) {
        CQueueLookup late;
        late.outcome.result = CPrintResult::NoAnswer;
        return late;
    }
    CQueueLookup answer = *found;
    answer.timeLeft =
        std::max(std::chrono::duration_cast<std::chrono::milliseconds>(bound - (Clock::now() - start)),
                 std::chrono::milliseconds(0));
    return answer;
}

CPrintOutcome CPrintSystem::Submit(const CPrintQueue& queue, const CString& pdfFile, const CString& title,
                                   std::chrono::milliseconds timeLeft)
{
    auto outcome = std::make_shared<CPrintOutcome>();
    outcome->result = CPrintResult::NoAnswer;
    // Copies of the strings and options let the lambda run without touching the caller's queue or
    // strings.
    const std::string name = queue.name.ToUtf8(), file = pdfFile.ToUtf8(), jobTitle = title.ToUtf8();
    const auto options = queue.options;
    // With no time left, no attempt is made at all, and the result is reported as NoAnswer.
    if (timeLeft <= std::chrono::milliseconds(0) ||
        !RunOffWindowThread([=] { *outcome = HandOver(timeLeft, name, options, file, jobTitle); }, timeLeft)) {
        CPrintOutcome late;
        late.result = CPrintResult::NoAnswer;
        return late;
    }
    CPrintOutcome answer = *outcome;
    // A job taken by a stopped queue is reported as Paused. The paused flag comes from the earlier
    // lookup, not from this submission.
    if (answer.result == CPrintResult::Printed && queue.paused)
        answer.result = CPrintResult::Paused;
    return answer;
}

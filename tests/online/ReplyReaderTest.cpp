// The reply reader: records cut from pieces whatever the split, the header
// read once, the caps on hostile replies, and numbers read as atoi does.

#include "data/ReplyReader.h"
#include "platform/net/CInternetException.h"
#include "platform/net/CNetLimits.h"
#include "platform/net/Windows1252.h"

#include "tests/support/CFakeSite.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// A reply handed over in the pieces a test chooses.
class CPiecesStream : public CReplyStream {
public:
    CPiecesStream(std::vector<std::string> pieces, int status = 200) : m_Pieces(std::move(pieces)), m_Status(status) {}
    unsigned Read(CString& text, unsigned maxBytes) override
    {
        text.Empty();
        while (m_Next < m_Pieces.size()) {
            std::string& piece = m_Pieces[m_Next];
            if (piece.empty()) {
                ++m_Next;
                continue;
            }
            const std::size_t count = std::min<std::size_t>(maxBytes, piece.size());
            text = net::DecodeWindows1252(std::string_view(piece.data(), count));
            piece.erase(0, count);
            return static_cast<unsigned>(count);
        }
        if (m_BreakAtEnd)
            throw CInternetException(56, "connection reset");
        return 0;
    }
    int GetStatusCode() const override { return m_Status; }
    void Close() override { m_Closed = true; }

    bool m_BreakAtEnd = false;
    bool m_Closed = false;

private:
    std::vector<std::string> m_Pieces;
    std::size_t m_Next = 0;
    int m_Status;
};

struct CReadResult {
    bool complete = false;
    std::vector<std::string> headers;
    std::vector<std::string> records;
};

std::string Utf8(const CString& text)
{
    return text.ToUtf8();
}

CReadResult ReadPieces(std::vector<std::string> pieces, bool withHeader = true, int status = 200)
{
    CPiecesStream stream(std::move(pieces), status);
    CReadResult result;
    reply::HeaderHandler onHeader;
    if (withHeader)
        onHeader = [&](const CString& header) {
            result.headers.push_back(Utf8(header));
            return true;
        };
    result.complete = reply::ReadInChunks(stream, onHeader, [&](const CString& r) { result.records.push_back(Utf8(r)); });
    EXPECT_TRUE(stream.m_Closed);
    return result;
}

const std::string SAMPLE = CFakeSite::Records({{"3"}, {"Country", "1", "Fran\xC3\xA7" "e"}, {"a", "", "b"}, {"last"}}) +
                           "trailing#~";

} // namespace

TEST(ReplyReader, EverySplitOfOneReplyGivesTheSameRecordsOnce)
{
    const std::vector<std::string> expected = {"Country#~1#~Fran\xC3\xA7" "e#~", "a#~#~b#~", "last#~"};
    for (std::size_t first = 0; first <= SAMPLE.size(); ++first) {
        for (std::size_t second = first; second <= SAMPLE.size(); second += 3) {
            CReadResult result = ReadPieces(
                {SAMPLE.substr(0, first), SAMPLE.substr(first, second - first), SAMPLE.substr(second)});
            ASSERT_TRUE(result.complete);
            ASSERT_EQ(result.headers, std::vector<std::string>{"3#~"}) << first << "/" << second;
            ASSERT_EQ(result.records, expected) << first << "/" << second;
        }
    }
}

TEST(ReplyReader, ARecordLongerThanOneReadIsCompletedOverSeveral)
{
    const std::string big(120000, 'x');
    CReadResult result = ReadPieces({CFakeSite::Records({{"1"}, {big, "y"}, {"z"}})});
    ASSERT_EQ(result.records.size(), 2u);
    EXPECT_EQ(result.records[0], big + "#~y#~");
    EXPECT_EQ(result.records[1], "z#~");
}

TEST(ReplyReader, EmptyRepliesOtherStatusesAndOpenRecords)
{
    CReadResult empty = ReadPieces({});
    EXPECT_TRUE(empty.complete);
    EXPECT_TRUE(empty.headers.empty());

    // An error page reads as nothing and does not count as a complete reply.
    CReadResult missing = ReadPieces({SAMPLE}, true, 404);
    EXPECT_FALSE(missing.complete);
    EXPECT_TRUE(missing.records.empty());

    // A record still open past its cap ends the download; those before stay.
    CReadResult open = ReadPieces({CFakeSite::Records({{"2"}, {"kept"}}), std::string(reply::PENDING_CAP + 10, 'q'),
                                   CFakeSite::Records({{"never"}})});
    EXPECT_FALSE(open.complete);
    EXPECT_EQ(open.records, std::vector<std::string>{"kept#~"});

    // A reply past its cap ends the download, however well its records close.
    const CNetLimits saved = NetLimits();
    NetLimits().m_MaxRecordReplyBytes = 60;
    CReadResult capped = ReadPieces({CFakeSite::Records({{"9"}, {std::string(40, 'a')}}),
                                     CFakeSite::Records({{std::string(40, 'b')}})});
    NetLimits() = saved;
    EXPECT_FALSE(capped.complete);
    EXPECT_EQ(capped.records.size(), 1u);

    // Without a header every record goes to the writer.
    CReadResult plain = ReadPieces({SAMPLE}, false);
    EXPECT_EQ(plain.records.size(), 4u);
}

// Three adverts with a NUL put at each place in and around the end of the
// second: the records it damages are refused, those after them arrive, in
// one piece or cut anywhere, and the reply does not count as whole. A NUL
// in the closing "#~" costs that record alone; one in place of the end
// byte leaves nothing to end the record by, so it runs on into the third;
// one opening a field is no record end, so the rest of that record is
// never handed on as a record of its own.
TEST(ReplyReader, ADamagedRecordIsRefusedAndNothingAfterItIsLost)
{
    const std::string valid = CFakeSite::Records({{"3"}, {"1", "first"}, {"2", "sec"}, {"3", "third"}});
    const std::size_t endByte = valid.find("sec#~") + 5; // of the second record
    const std::map<std::string, std::string> records = {
        {"first", "1#~first#~"}, {"sec", "2#~sec#~"}, {"third", "3#~third#~"}};
    struct Case {
        const char* place;
        int fromEndByte;
        bool replaces; // or goes in before that byte
        std::vector<std::string> taken; // as TakeRecord hands them on; "" for a damaged one
    };
    const Case cases[] = {
        {"within its last field", -4, false, {"first", "", "third"}},
        {"opening its last field", -5, true, {"first", "", "third"}},
        {"before its \"#~\"", -2, false, {"first", "", "third"}},
        {"in place of its '#'", -2, true, {"first", "", "third"}},
        {"between '#' and '~'", -1, false, {"first", "", "third"}},
        {"in place of its '~'", -1, true, {"first", "", "third"}},
        {"straight before its end byte", 0, false, {"first", "", "third"}},
        {"in place of its end byte", 0, true, {"first", ""}},
        {"straight after its end byte", 1, false, {"first", "sec", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("NUL ") + c.place);
        std::string reply = valid;
        const std::size_t at = endByte + c.fromEndByte;
        if (c.replaces)
            reply[at] = '\0';
        else
            reply.insert(at, 1, '\0');
        std::vector<std::string> handedOn;
        std::vector<std::string> taken;
        for (const std::string& name : c.taken) {
            if (!name.empty())
                handedOn.push_back(records.at(name));
            taken.push_back(name.empty() ? "" : records.at(name) + "\xC2\xAC");
        }
        for (std::size_t cut = 0; cut <= reply.size(); ++cut) {
            CReadResult result = ReadPieces({reply.substr(0, cut), reply.substr(cut)});
            EXPECT_FALSE(result.complete) << "cut at " << cut;
            EXPECT_EQ(result.records, handedOn) << "cut at " << cut;
        }

        CPiecesStream whole({reply});
        CString text;
        ASSERT_TRUE(reply::ReadWhole(whole, text));
        CString remainder;
        ASSERT_EQ(reply::TakeCount(text, remainder), 3);
        std::vector<std::string> takenRecords;
        CString record;
        while (reply::TakeRecord(remainder, record))
            takenRecords.push_back(Utf8(record));
        EXPECT_EQ(takenRecords, taken);
    }

    for (std::size_t at : {std::size_t(1), valid.find("\xAC")}) {
        std::string damagedHeader = valid;
        damagedHeader.insert(at, 1, '\0');
        CReadResult refused = ReadPieces({damagedHeader});
        EXPECT_FALSE(refused.complete) << at;
        EXPECT_TRUE(refused.records.empty()) << at;
    }
}

TEST(ReplyReader, ABreakPassesOnAfterTheRecordsBeforeIt)
{
    CPiecesStream stream({CFakeSite::Records({{"1"}, {"a"}}) + "half#~"});
    stream.m_BreakAtEnd = true;
    std::vector<std::string> records;
    EXPECT_THROW(reply::ReadInChunks(stream, [](const CString&) { return true; },
                                     [&](const CString& r) { records.push_back(Utf8(r)); }),
                 CInternetException);
    EXPECT_EQ(records, std::vector<std::string>{"a#~"});
}

TEST(ReplyReader, WholeReplyCountsAndRecords)
{
    struct Case {
        std::string reply;
        int count;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"", 0, {}},
        {CFakeSite::Records({{"0"}, {"a"}}), 0, {"a#~\xC2\xAC"}},
        {CFakeSite::Records({{"5"}, {"a"}, {"b", "c"}}) + "tail", 5, {"a#~\xC2\xAC", "b#~c#~\xC2\xAC"}},
        {CFakeSite::Records({{" 2x"}, {"a"}}), 2, {"a#~\xC2\xAC"}},
    };
    for (const Case& c : cases) {
        CPiecesStream stream({c.reply});
        CString text;
        ASSERT_TRUE(reply::ReadWhole(stream, text));
        CString remainder;
        EXPECT_EQ(reply::TakeCount(text, remainder), c.count);
        std::vector<std::string> records;
        CString record;
        while (reply::TakeRecord(remainder, record))
            records.push_back(Utf8(record));
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(Utf8(remainder), c.reply.size() > 4 && c.reply.substr(c.reply.size() - 4) == "tail" ? "tail" : "");
    }

    CPiecesStream huge({std::string(reply::WHOLE_CAP + 1, 'h')});
    CString text;
    EXPECT_THROW(reply::ReadWhole(huge, text), CInternetException);
    CPiecesStream refused({"1#~\xAC"}, 500);
    EXPECT_FALSE(reply::ReadWhole(refused, text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(ReplyReader, FieldsAndNumbers)
{
    const std::vector<CString> fields = reply::SplitFields("a#~#~c#~rest", 10);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(Utf8(fields[1]), "");
    EXPECT_EQ(reply::SplitFields("a#~b#~c#~", 2).size(), 2u);
    EXPECT_TRUE(reply::SplitFields("no field end", 5).empty());
    EXPECT_EQ(Utf8(reply::Field(fields, 9)), "");

    struct Case {
        const char* text;
        int number;
    };
    const Case numbers[] = {{" 12x", 12},     {"", 0},           {"-3", -3},         {"+7", 7},
                            {"x12", 0},       {"\t\n 5", 5},     {"999999999999", 2147483647},
                            {"-999999999999", -2147483647 - 1}, {"2147483648", 2147483647}, {"- 3", 0}};
    for (const Case& c : numbers)
        EXPECT_EQ(reply::ReadNumber(c.text), c.number) << c.text;
}

// Mutated and cut replies, read in random pieces: no crash, no record
// twice, the same records whatever the pieces, and whole only when no
// record was refused.
TEST(ReplyReader, MutatedRepliesReadTheSameInAnyPieces)
{
    std::mt19937 random(1234);
    std::vector<std::vector<std::string>> base;
    base.push_back({"40"});
    for (int i = 0; i < 40; ++i)
        base.push_back({"Country", std::to_string(i), "Name " + std::to_string(i), "Yes"});
    const std::string valid = CFakeSite::Records(base);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int rounds = 0;
    while (std::chrono::steady_clock::now() < deadline && rounds < 2000) {
        ++rounds;
        std::string mutated = valid.substr(0, random() % (valid.size() + 1));
        for (int m = random() % 8; m > 0 && !mutated.empty(); --m) {
            const std::size_t at = random() % mutated.size();
            const char choices[] = {'#', '~', '\xAC', '\0', 'x', '\xFF', '\x81'};
            mutated[at] = choices[random() % sizeof(choices)];
        }
        CReadResult whole = ReadPieces({mutated});
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at < mutated.size();) {
            const std::size_t length = 1 + random() % 17;
            pieces.push_back(mutated.substr(at, length));
            at += length;
        }
        CReadResult split = ReadPieces(pieces);
        ASSERT_EQ(split.records, whole.records) << "round " << rounds;
        ASSERT_EQ(split.headers, whole.headers);
        ASSERT_EQ(split.complete, whole.complete);
        // Each record end (0xAC after "#~", a NUL, or a NUL and '~') hands
        // on exactly one record (or the header), unless it holds a NUL; a
        // header with one ends the reply.
        std::size_t ends = 0;
        bool refused = false;
        for (std::size_t start = 0, at = mutated.find('\xAC'); at != std::string::npos; at = mutated.find('\xAC', at + 1)) {
            const std::string record = mutated.substr(start, at - start);
            const std::string last2 = record.size() >= 2 ? record.substr(record.size() - 2) : std::string();
            const bool recordEnd = last2 == "#~" || last2 == std::string(1, '\0') + "~" ||
                                   (!record.empty() && record.back() == '\0');
            if (!recordEnd)
                continue;
            if (record.find('\0') == std::string::npos) {
                ++ends;
            } else {
                refused = true;
                if (start == 0)
                    break;
            }
            start = at + 1;
        }
        ASSERT_EQ(whole.records.size() + whole.headers.size(), ends) << "round " << rounds;
        ASSERT_EQ(whole.complete, !refused) << "round " << rounds;
    }
}

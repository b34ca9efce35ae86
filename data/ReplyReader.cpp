/*
 * Parses the site's record format. RecordEndByte finds where each record ends, taking the 0xAC
 * only after a "#~" or after the NUL forms that end a damaged record, and IsDamaged rejects any
 * record holding a NUL. ReadInChunks applies them to a stream, carrying an unfinished record from
 * one piece into the next. TakeCount and TakeRecord walk a reply that ReadWhole read in full.
 * SplitFields, Field and ReadNumber then take a record apart.
 */
#include "data/ReplyReader.h"

#include "platform/net/CInternetException.h"
#include "platform/net/CNetLimits.h"

#include <climits>

namespace reply {

namespace {

constexpr wchar_t RECORD_END_BYTE = 0xAC;
constexpr int ERROR_REPLY_TOO_LARGE = 1003;

// The format holds no NUL: a record with one is damaged and goes nowhere.
bool IsDamaged(const CString& record)
{
    return record.Find(wchar_t(0)) >= 0;
}

// The end byte of the record that begins at from: the first 0xAC straight
// after its "#~", or straight after a NUL or a NUL and '~': a NUL in place
// of either byte of that "#~", or just before or after its '~', damages the
// record just before its end, so that it ends there and the next is read
// as usual. -1 while the record is still open.
int RecordEndByte(const CString& text, int from)
{
    // The look-back is limited by before, so bytes ahead of from never count as this record's
    // "#~". With text "a#~" then 0xAC and from 0, the end byte at 3 is returned; an 0xAC sitting
    // at from itself is passed over.
    for (int at = text.Find(RECORD_END_BYTE, from); at >= 0; at = text.Find(RECORD_END_BYTE, at + 1)) {
        const int before = at - from;
        if (before >= 2 && text[at - 2] == '#' && text[at - 1] == '~')
            return at;
        if (before >= 1 && text[at - 1] == 0)
            return at;
        if (before >= 2 && text[at - 2] == 0 && text[at - 1] == '~')
            return at;
    }
    return -1;
}

} // namespace

const CString& FieldEnd()
{
    // Built once on the first call and returned by reference, so repeated finds do not rebuild it.
    static const CString text("#~");
    return text;
}

const CString& RecordEnd()
{
    static const CString text = CString("#~") + RECORD_END_BYTE;
    return text;
}

std::vector<CString> SplitFields(const CString& record, int maxFields)
{
    std::vector<CString> fields;
    int start = 0;
    while (static_cast<int>(fields.size()) < maxFields) {
        const int end = record.Find(FieldEnd(), start);
        if (end < 0)
            break;
        fields.push_back(record.Mid(start, end - start));
        // Skips the two characters of "#~"; text after the last field end is dropped.
        start = end + 2;
    }
    return fields;
}

CString Field(const std::vector<CString>& fields, int number)
{
    if (number < 1 || number > static_cast<int>(fields.size()))
        return CString();
    return fields[static_cast<std::size_t>(number - 1)];
}

int ReadNumber(const CString& text)
{
    const int length = text.GetLength();
    int i = 0;
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Digits stop being added once the value passes INT_MAX + 1, so long inputs cannot overflow
    // the long long. "-2147483648" reaches INT_MAX + 1 and negates to INT_MIN, while "99999999999"
    // clamps to INT_MAX.
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int NumberField(const std::vector<CString>& fields, int number)
{
    return ReadNumber(Field(fields, number));
}

bool ReadInChunks(CReplyStream& stream, const HeaderHandler& onHeader, const RecordHandler& onRecord,
                  const ChunkEndHandler& onChunkEnd)
{
    if (stream.GetStatusCode() != 200) {
        stream.Close();
        return false;
    }
    // Without a header handler, the first record goes to onRecord like any other.
    bool headerRead = !onHeader;
    bool everyRecord = true; // false once a damaged record was refused
    CString pending;
    CString chunk;
    const std::int64_t cap = NetLimits().m_MaxRecordReplyBytes;
    std::int64_t total = 0;
    while (const unsigned count = stream.Read(chunk, READ_SIZE)) {
        // The cap counts the bytes the stream returned, not record text.
        total += count;
        if (total > cap) {
            stream.Close();
            return false;
        }
        // pending holds the unfinished tail of the previous piece, so a record split across pieces
        // is found whole here; scan marks where the next record starts.
        CString working = pending + chunk;
        int scan = 0;
        for (int end = RecordEndByte(working, 0); end >= 0; end = RecordEndByte(working, scan)) {
            const CString record = working.Mid(scan, end - scan);
            scan = end + 1;
            if (!headerRead) {
                headerRead = true;
                if (IsDamaged(record) || !onHeader(record)) {
                    stream.Close();
                    return false;
                }
            } else if (IsDamaged(record)) {
                everyRecord = false;
            } else {
                onRecord(record);
            }
        }
        if (onChunkEnd)
            onChunkEnd();
        pending = working.Mid(scan);
        if (pending.GetLength() > PENDING_CAP) {
            stream.Close();
            return false;
        }
    }
    stream.Close();
    return everyRecord;
}

bool ReadWhole(CReplyStream& stream, CString& text)
{
    text.Empty();
    if (stream.GetStatusCode() != 200) {
        stream.Close();
        return false;
    }
    CString chunk;
    while (stream.Read(chunk, READ_SIZE) > 0) {
        text += chunk;
        if (text.GetLength() > WHOLE_CAP) {
            text.Empty();
            stream.Close();
            // text is emptied before the throw, so the caller never sees a partial reply.
            throw CInternetException(ERROR_REPLY_TOO_LARGE, "the reply is larger than allowed");
        }
    }
    stream.Close();
    return true;
}

int TakeCount(const CString& text, CString& remainder)
{
    const int end = RecordEndByte(text, 0);
    if (end < 0) {
        remainder.Empty();
        return 0;
    }
    remainder = text.Mid(end + 1);
    // Left(end) still ends in "#~", where ReadNumber stops: "12#~" followed by 0xAC reads 12.
    return ReadNumber(text.Left(end));
}

bool TakeRecord(CString& remainder, CString& record)
{
    const int end = RecordEndByte(remainder, 0);
    if (end < 0)
        return false;
    // Unlike ReadInChunks, the record kept here includes its closing 0xAC.
    record = remainder.Left(end + 1);
    remainder = remainder.Mid(end + 1);
    if (IsDamaged(record))
        record.Empty();
    return true;
}

} // namespace reply

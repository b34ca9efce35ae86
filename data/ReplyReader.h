#pragma once
// Replies of the product's web site: records of fields, each field ended by
// "#~", each record by the byte 0xAC straight after its last field end.
// A reply may begin with a header record. Bytes after the last record end
// belong to no record. The format holds no NUL byte: a record with one is
// damaged and refused on its own, and the records after it are read as
// usual. A NUL in place of either byte of a record's closing "#~", or just
// before or after its '~', ends that damaged record at the end byte after
// it. A NUL in place of the end byte leaves nothing to end it by: the
// record runs on to the next end, as one damaged record.

#include "platform/net/CHttpFile.h"
#include "platform/text/CString.h"

#include <functional>
#include <vector>

namespace reply {

constexpr unsigned READ_SIZE = 49999;
// A record still open after this much text ends a per-chunk download.
constexpr int PENDING_CAP = 1024 * 1024;
// A whole reply larger than this ends as a read failure.
constexpr int WHOLE_CAP = 8 * 1024 * 1024;

const CString& FieldEnd();  // "#~"
const CString& RecordEnd(); // "#~" and 0xAC

// The fields up to the last field end, at most maxFields of them.
std::vector<CString> SplitFields(const CString& record, int maxFields);
// Field number (from 1) or the empty text when the record is shorter.
CString Field(const std::vector<CString>& fields, int number);
// A number as atoi reads it (blanks, a sign, digits), kept within 32 bits.
int ReadNumber(const CString& text);
int NumberField(const std::vector<CString>& fields, int number);

using HeaderHandler = std::function<bool(const CString& header)>; // false ends the download
using RecordHandler = std::function<void(const CString& record)>;
using ChunkEndHandler = std::function<void()>; // after the records of each piece read

// Reads the reply piece by piece, handing each record on as soon as it is
// complete (without its 0xAC). True when the reply was read to its end
// with status 200 and no record of it was refused; false when a damaged
// record was refused (those after it are still handed on, so the caller
// keeps them but asks again), the header handler refused or was damaged, a
// record grew past its cap, the reply grew past the limit of
// CNetLimits::m_MaxRecordReplyBytes or the site answered another status
// (read as empty).
// Failures of the stream pass on to the caller.
bool ReadInChunks(CReplyStream& stream, const HeaderHandler& onHeader, const RecordHandler& onRecord,
                  const ChunkEndHandler& onChunkEnd = {});

// The whole reply; false (and empty text) for a status other than 200.
// Throws CInternetException past WHOLE_CAP.
bool ReadWhole(CReplyStream& stream, CString& text);
// The number of the reply's first record; the text behind it goes to
// remainder (0 and empty when the reply holds no record end).
int TakeCount(const CString& text, CString& remainder);
// Moves the first record of remainder, with its record end, into record
// (left empty when the record is damaged, so the caller can tell that the
// reply lost it); false when remainder holds no record end.
bool TakeRecord(CString& remainder, CString& record);

} // namespace reply

#pragma once
// A file written for an export. The text goes to a temporary name beside
// the chosen file; Close renames it into place only when every write
// succeeded, so a failed export leaves the old file (or none), never half a
// new one. Bytes are written as given (CR LF stays CR LF); text is UTF-8.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <memory>

class QSaveFile;

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
    };

    CFile();
    ~CFile(); // a file never closed is discarded
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Only a new or emptied file for writing is offered:
    // modeCreate with modeWrite or modeReadWrite.
    bool Open(const CString& path, UINT flags);
    bool IsOpen() const;
    void Write(const void* data, UINT count);
    void Write(const CString& text);
    // Puts the file in place; false when any write failed or the rename
    // did not happen (nothing is left behind then).
    bool Close();
    // Drops everything written since Open.
    void Abort();
    const CString& GetFilePath() const { return m_path; }

private:
    std::unique_ptr<QSaveFile> m_file;
    CString m_path;
    bool m_failed = false;
};

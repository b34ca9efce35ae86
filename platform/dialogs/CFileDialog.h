#pragma once
// The open and save file dialogs, in the shape the forms use: filters in the
// Windows form "Text File (*.txt)|*.txt|Word Document (*.doc)|*.doc||", a
// default extension, DoModal giving IDOK or IDCANCEL, GetPathName.

#include "platform/text/CString.h"
#include "platform/types/WinTypes.h"

#include <vector>

class CWnd;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// The parts of the dialog's set-up that callers change before DoModal.
struct CFileDialogSetup {
    CString lpstrTitle;      // empty: "Open" or "Save As"
    CString lpstrInitialDir; // empty: the current folder
    DWORD Flags = 0;
    DWORD nFilterIndex = 1;  // 1-based; after DoModal the filter chosen
};

// One filter of the Windows filter text: its description and its patterns.
struct CFileFilter {
    CString description;
    std::vector<CString> patterns; // "*.txt"
};

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const CString& defaultExt = CString(), const CString& fileName = CString(),
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const CString& filter = CString(),
                CWnd* parent = nullptr);

    int DoModal();
    CString GetPathName() const { return m_pathName; }
    CString GetFileName() const;  // name with extension
    CString GetFileExt() const;   // extension without the dot
    CString GetFileTitle() const; // name without extension
    // Every chosen path in the dialog's order (one unless the open dialog
    // had OFN_ALLOWMULTISELECT); no limit on their number or length.
    const std::vector<CString>& GetPathNames() const { return m_pathNames; }

    CFileDialogSetup m_ofn;

    static std::vector<CFileFilter> ParseFilter(const CString& filter);
    // The name the user typed, with the extension of the chosen filter (or
    // the default extension) added when it has none, as Windows does.
    CString WithDefaultExtension(const CString& path, int filterIndex) const;

    // For tests: the next DoModal takes this answer instead of showing a
    // dialog; path is what the user typed and filterIndex the filter chosen
    // (0 keeps m_ofn.nFilterIndex). Answers are used in the order queued.
    static void QueueTestAnswer(int result, const CString& path = CString(), int filterIndex = 0);
    // The same for a multiple selection: the paths chosen, in order.
    static void QueueTestAnswer(int result, const std::vector<CString>& paths);
    static void ClearTestAnswers();
    // What the last dialog asked, for tests of the callers.
    struct Request {
        bool open = false;
        CString title;
        CString filter;
        CString defaultExt;
        CString initialDir;
        DWORD flags = 0;
    };
    static Request LastRequest();

private:
    CString ExtensionForFilter(int filterIndex) const;
    int ShowDialog(std::vector<CString>& paths, int& filterIndex);

    bool m_open;
    CString m_defaultExt;
    CString m_fileName;
    CString m_filter;
    CString m_pathName;
    std::vector<CString> m_pathNames;
};

/*
 * Stands in for a Windows-style file dialog on top of Qt's QFileDialog. DoModal records each
 * request for tests, then takes the oldest queued test answer or else shows the Qt dialog. On OK
 * it keeps the chosen paths and filter for the Get methods. Filter text of the form
 * "description|patterns|...||" is parsed afresh wherever it is needed, and a save without an
 * extension gets one from the chosen filter or from the default.
 */
#include "platform/dialogs/CFileDialog.h"

#include "platform/ui/CDialogScale.h"
#include "platform/ui/CWindowScale.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include <deque>

namespace {

struct TestAnswer {
    int result;
    std::vector<CString> paths;
    // Zero leaves the dialog's own filter index in place.
    int filterIndex;
};

std::deque<TestAnswer>& TestAnswers()
{
    // Answers are used in the order queued, one for each DoModal.
    static std::deque<TestAnswer> answers;
    return answers;
}

CFileDialog::Request& LastRequestStore()
{
    static CFileDialog::Request request;
    return request;
}

// "Text File (*.txt)" with patterns *.txt becomes "Text File (*.txt)" for Qt,
// which reads the patterns from the last brackets.
QString QtFilterName(const CFileFilter& filter)
{
    static const QRegularExpression trailingBrackets(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString description = filter.description.q();
    description.remove(trailingBrackets);
    QStringList patterns;
    for (const CString& p : filter.patterns)
        patterns << p.q();
    // With no description left, the patterns name the filter: "(*.png)" with *.png becomes "*.png
    // (*.png)", and "Pictures" with *.png;*.jpg becomes "Pictures (*.png *.jpg)".
    if (description.trimmed().isEmpty())
        description = patterns.join(QLatin1Char(' '));
    return description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

int FileNameStart(const CString& path)
{
    // Only '/' splits folders; with none, ReverseFind's -1 gives 0, and the whole path is the
    // name.
    return path.ReverseFind('/') + 1;
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const CString& defaultExt, const CString& fileName, DWORD flags,
                         const CString& filter, CWnd* /*parent*/)
    : m_open(openFileDialog != 0), m_defaultExt(defaultExt), m_fileName(fileName), m_filter(filter)
{
    // Only the flags are kept; the parent window is not used.
    m_ofn.Flags = flags;
}

std::vector<CFileFilter> CFileDialog::ParseFilter(const CString& filter)
{
    std::vector<CFileFilter> filters;
    const QStringList parts = filter.q().split(QLatin1Char('|'));
    // Parts come in pairs: "Text|*.txt|All|*.*||" splits into Text, *.txt, All, *.* and two empty
    // parts, which gives two filters. A trailing part without its pair is ignored, and a filter
    // with no patterns is dropped, so the indices count only the filters kept.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break; // the "||" that ends the list
        CFileFilter f;
        f.description = CString(parts[i]);
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!p.trimmed().isEmpty())
                f.patterns.push_back(CString(p.trimmed()));
        }
        if (!f.patterns.empty())
            filters.push_back(f);
    }
    return filters;
}

CString CFileDialog::ExtensionForFilter(int filterIndex) const
{
    const std::vector<CFileFilter> filters = ParseFilter(m_filter);
    // filterIndex counts from 1. Only a first pattern of the form "*.ext" names an extension:
    // "*.txt" gives "txt". "*.*" or "*.tar.gz" falls back to the default extension, whose leading
    // dots are removed, so ".txt" gives "txt".
    if (filterIndex >= 1 && filterIndex <= static_cast<int>(filters.size())) {
        const QString first = filters[static_cast<size_t>(filterIndex - 1)].patterns.front().q();
        static const QRegularExpression plainExtension(QStringLiteral("^\\*\\.([^*?.]+)$"));
        const QRegularExpressionMatch m = plainExtension.match(first);
        if (m.hasMatch())
            return CString(m.captured(1));
    }
    QString ext = m_defaultExt.q();
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return CString(ext);
}

CString CFileDialog::WithDefaultExtension(const CString& path, int filterIndex) const
{
    // Opening never changes the name. For a save, "/home/a/report" with filter "*.txt" becomes
    // "/home/a/report.txt", while "report.v2" and a path ending in '/' stay as they are.
    if (m_open || path.IsEmpty())
        return path;
    const CString name = path.Mid(FileNameStart(path));
    if (name.IsEmpty() || name.Find('.') >= 0)
        return path;
    const CString ext = ExtensionForFilter(filterIndex);
    return ext.IsEmpty() ? path : path + "." + ext;
}

int CFileDialog::DoModal()
{
    // The request is recorded before the answer, so a test sees it even when the answer is a
    // cancel.
    Request& request = LastRequestStore();
    request.open = m_open;
    request.title = m_ofn.lpstrTitle;
    request.filter = m_filter;
    request.defaultExt = m_defaultExt;
    request.initialDir = m_ofn.lpstrInitialDir;
    request.flags = m_ofn.Flags;

    std::vector<CString> paths;
    int filterIndex = static_cast<int>(m_ofn.nFilterIndex);
    int result;
    if (!TestAnswers().empty()) {
        const TestAnswer answer = TestAnswers().front();
        TestAnswers().pop_front();
        result = answer.result;
        paths = answer.paths;
        if (answer.filterIndex > 0)
            filterIndex = answer.filterIndex;
    } else {
        result = ShowDialog(paths, filterIndex);
    }
    std::erase_if(paths, [](const CString& p) { return p.IsEmpty(); });
    // A cancel, or nothing but empty paths, leaves the earlier results untouched.
    if (result != IDOK || paths.empty())
        return IDCANCEL;
    m_pathName = WithDefaultExtension(paths.front(), filterIndex);
    m_pathNames = paths;
    // The first path is stored with its added extension, the rest as chosen.
    m_pathNames.front() = m_pathName;
    // Written back so that the next DoModal starts at the filter chosen now.
    m_ofn.nFilterIndex = static_cast<DWORD>(filterIndex);
    return IDOK;
}

int CFileDialog::ShowDialog(std::vector<CString>& paths, int& filterIndex)
{
    const QString title = !m_ofn.lpstrTitle.IsEmpty() ? m_ofn.lpstrTitle.q()
                          : m_open                    ? QStringLiteral("Open")
                                                      : QStringLiteral("Save As");
    const QString folder = !m_ofn.lpstrInitialDir.IsEmpty() ? m_ofn.lpstrInitialDir.q() : QDir::currentPath();
    QFileDialog dialog(nullptr, title, folder);
    // Only Qt's own dialog can be drawn at the scale the windows are drawn at.
    if (CWindowScale::Get() < 1.0)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Several files only when opening with OFN_ALLOWMULTISELECT.
    const bool several = m_open && (m_ofn.Flags & OFN_ALLOWMULTISELECT);
    dialog.setFileMode(several ? QFileDialog::ExistingFiles
                       : m_open ? QFileDialog::ExistingFile
                                : QFileDialog::AnyFile);
    if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);

    QStringList names;
    for (const CFileFilter& f : ParseFilter(m_filter))
        names << QtFilterName(f);
    if (!names.isEmpty()) {
        dialog.setNameFilters(names);
        if (filterIndex >= 1 && filterIndex <= names.size())
            dialog.selectNameFilter(names[filterIndex - 1]);
    }
    if (!m_open) {
        // Qt adds the suffix before its overwrite question, so the question
        // names the file that will really be written.
        dialog.setDefaultSuffix(ExtensionForFilter(filterIndex).q());
        // For a name not in the list, indexOf gives -1, hence index 0 and the default extension.
        // The lambda holds dialog and names by reference, and both outlive exec.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& name) {
            dialog.setDefaultSuffix(ExtensionForFilter(static_cast<int>(names.indexOf(name)) + 1).q());
        });
    }
    if (!m_fileName.IsEmpty())
        dialog.selectFile(m_fileName.q());
    CDialogScale::Fit(dialog);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    // Unless several files are allowed, only the first one is kept.
    for (const QString& file : dialog.selectedFiles()) {
        paths.push_back(CString(file));
        if (!several)
            break;
    }
    if (!names.isEmpty())
        filterIndex = static_cast<int>(names.indexOf(dialog.selectedNameFilter())) + 1;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    return m_pathName.Mid(FileNameStart(m_pathName));
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    // The last dot splits the name: "a.tar.gz" has the extension "gz" and the title "a.tar". A
    // name without a dot has an empty extension and is its own title.
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void CFileDialog::QueueTestAnswer(int result, const CString& path, int filterIndex)
{
    TestAnswers().push_back({result, {path}, filterIndex});
}

void CFileDialog::QueueTestAnswer(int result, const std::vector<CString>& paths)
{
    TestAnswers().push_back({result, paths, 0});
}

void CFileDialog::ClearTestAnswers()
{
    TestAnswers().clear();
}

CFileDialog::Request CFileDialog::LastRequest()
{
    // Returned as a copy, so later calls do not change what a test holds.
    return LastRequestStore();
}

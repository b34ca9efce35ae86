/*
 * Shows a fetched web page in a text-only child view. Navigate stops any earlier fetch, then
 * starts a worker thread that downloads through net::CTransfer and decodes the bytes. The worker
 * queues the resulting HTML onto the application object's thread, where it is shown. CImpl's
 * cancel flag is shared by the window thread, the worker and the transfer: Stop raises it, joins
 * the worker, then lowers it for the next fetch.
 */
#include "platform/ui/CWebBrowser.h"

#include "platform/net/CTransfer.h"
#include "platform/net/Windows1252.h"
#include "platform/shell/ShellRoutines.h"
#include "platform/ui/CWindowScale.h"
#include "platform/ui/CWnd.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

const char CANNOT_DISPLAY[] = "<p><b>The page cannot be displayed</b></p>"
                              "<p>The article could not be loaded. Check your connection to the Internet and try "
                              "again later.</p>";

// Shows rich text only: nothing named by the page is loaded.
class CPageView : public QTextBrowser {
public:
    explicit CPageView(QWidget* parent) : QTextBrowser(parent)
    {
        // Clicked links only raise anchorClicked, which the constructor routes to FollowLink.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
    }

protected:
    // An empty result for every resource, so images and stylesheets a page names are never
    // fetched.
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

} // namespace

struct CWebBrowser::CImpl {
    QPointer<CPageView> m_View;
    QUrl m_Address;
    // Atomic because the worker and the transfer read it while the window thread writes it.
    std::atomic<bool> m_Cancel{false};
    std::thread m_Worker;
    bool m_Loaded = false;

    void Stop()
    {
        m_Cancel = true;
        if (m_Worker.joinable())
            m_Worker.join();
        // Cleared only after the join, so the old worker cannot see the flag go false.
        m_Cancel = false;
    }
};

CWebBrowser::CWebBrowser(CWnd& parent) : m_Impl(std::make_unique<CImpl>())
{
    m_Impl->m_View = new CPageView(parent.GetWidget());
    QObject::connect(m_Impl->m_View, &QTextBrowser::anchorClicked,
                     [this](const QUrl& url) { FollowLink(CString(url.toString())); });
    m_Impl->m_View->show();
}

CWebBrowser::~CWebBrowser()
{
    // The worker is joined before anything is freed. Deleting the view then nulls the QPointer, so
    // a result already queued returns without touching impl.
    m_Impl->Stop();
    delete m_Impl->m_View.data();
}

void CWebBrowser::SetLeft(int left)
{
    // The view lives in desktop pixels, while callers give window pixels.
    m_Impl->m_View->move(CWindowScale::ToDesktop(left), m_Impl->m_View->y());
}

void CWebBrowser::SetTop(int top)
{
    m_Impl->m_View->move(m_Impl->m_View->x(), CWindowScale::ToDesktop(top));
}

void CWebBrowser::SetWidth(int width)
{
    m_Impl->m_View->resize(CWindowScale::ToDesktop(width), m_Impl->m_View->height());
}

void CWebBrowser::SetHeight(int height)
{
    m_Impl->m_View->resize(m_Impl->m_View->width(), CWindowScale::ToDesktop(height));
}

bool CWebBrowser::IsLoaded() const
{
    return m_Impl->m_Loaded;
}

CString CWebBrowser::PlainText() const
{
    return CString(m_Impl->m_View->toPlainText());
}

bool CWebBrowser::FollowLink(const CString& href)
{
    // A relative href is resolved against the address last given to Navigate.
    const QUrl link = m_Impl->m_Address.resolved(QUrl(href.q()));
    const QString scheme = link.scheme().toLower();
    // Any other scheme (file, javascript, an empty one) is refused with false.
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        return false;
    return shell::OpenWebLink(CString(link.toString()));
}

CString CWebBrowser::DecodePage(const std::string& bytes)
{
    static const QRegularExpression declared(R"(<meta[^>]*charset\s*=\s*["']?\s*([A-Za-z0-9_\-]+))",
                                             QRegularExpression::CaseInsensitiveOption);
    // Only the first 4096 bytes are searched, read as Latin-1 so each byte becomes exactly one
    // character.
    const QString head = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(std::min<size_t>(bytes.size(), 4096)));
    const QRegularExpressionMatch match = declared.match(head);
    // Only a declared utf-8 selects UTF-8; any other declared charset, or none, is decoded as
    // Windows-1252.
    if (match.hasMatch() && match.captured(1).toLower() == "utf-8")
        return CString(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return net::DecodeWindows1252(bytes);
}

void CWebBrowser::Navigate(const CString& url)
{
    m_Impl->Stop();
    m_Impl->m_Loaded = false;
    m_Impl->m_Address = QUrl(url.q());
    m_Impl->m_View->clear();
    QPointer<CPageView> view = m_Impl->m_View;
    CImpl* impl = m_Impl.get();
    const std::string address = url.ToUtf8();
    // The worker copies the address and holds impl and the view's QPointer. It never touches the
    // view itself.
    m_Impl->m_Worker = std::thread([impl, view, address] {
        std::string page;
        bool ok = false;
        try {
            net::CTransfer transfer(address);
            transfer.SetCancelFlag(&impl->m_Cancel);
            transfer.Start();
            transfer.WaitForReply();
            char buffer[16384];
            for (;;) {
                const std::size_t count = transfer.Take(buffer, sizeof buffer);
                if (count == 0)
                    break;
                page.append(buffer, count);
                // Going over the size cap, or a cancel, throws into the catch below, so the fetch
                // counts as failed.
                if (page.size() > static_cast<size_t>(MAX_PAGE_BYTES) || impl->m_Cancel)
                    throw std::runtime_error("page too large");
            }
            // Only status 200 counts; any other reply shows the error page.
            ok = transfer.Status() == 200;
        } catch (...) {
            ok = false;
        }
        // A cancelled fetch queues nothing, so a page from an older Navigate can never replace the
        // current one.
        if (impl->m_Cancel)
            return;
        const QString html = ok ? DecodePage(page).q() : QString(CANNOT_DISPLAY);
        // The page goes to the window thread, which alone asks whether the
        // view still stands: its window may be tearing it down right now,
        // so this thread must not look at it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [impl, view, html] {
                if (!view)
                    return;
                view->setHtml(html);
                // This is set only here, on the window thread, and the error page sets it too.
                impl->m_Loaded = true;
            },
            Qt::QueuedConnection);
    });
}

#include "platform/ui/CDialogScale.h"

#include "platform/ui/CWindowScale.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void CDialogScale::Fit(QWidget& dialog)
{
    // The size the dialog chose for itself at the desktop's scale.
    QSize size = dialog.size();
    const double scale = CWindowScale::Get();
    if (scale < 1.0) {
        QFont font = dialog.font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
        dialog.setFont(font);
        size = (QSizeF(size) * scale).toSize();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        dialog.resize(size);
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), size.boundedTo(area.size()));
    placed.moveCenter(area.center());
    // Placed by hand, so the dialog neither grows back to its own size nor
    // centres itself again as it shows.
    dialog.resize(placed.size());
    dialog.move(placed.topLeft());
}

#pragma once
// State of a CDC (platform/gdi internal), shared by its drawing and text files.

#include "platform/gdi/CBitmapData.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFontData.h"

#include <QPainter>
#include <QRect>

#include <memory>
#include <optional>

struct CDCImpl {
    bool created = false;

    // The surface: a device given by the window or print layer, or the
    // bitmap selected into a memory DC (painted through a painter opened on
    // first use and closed when the bitmap leaves the DC).
    QPaintDevice* device = nullptr;
    double deviceScale = 1.0; // device pixels per drawn pixel
    std::shared_ptr<CBitmapData> surface;
    QPainter painter;

    // Selected objects: the caller's pointers (returned by the next
    // SelectObject) and the data actually drawn with.
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    CFont* font = nullptr;
    CBitmap* bitmap = nullptr;
    std::shared_ptr<const CPenData> penData;
    std::shared_ptr<const CBrushData> brushData;
    std::shared_ptr<const CFontData> fontData;

    std::optional<QRect> clip;
    CPoint position;
    COLORREF textColour = 0;
    COLORREF backColour = RGB(255, 255, 255);
    int backMode = OPAQUE;
    const CFontData* painterFont = nullptr;

    CDCImpl();
    ~CDCImpl();

    QPainter* Paint();              // the painter on the surface, opened when needed; null when none
    void ClosePainter();
    void ApplyClip();
    QRect Bounds() const;           // the whole surface
    QImage* SurfaceImage() const;   // the memory DC's image, or null
    const CFontData& Font();
    void UseFont(QPainter& p);
};

#pragma once
// The pixels behind a CBitmap (platform/gdi internal). Always 32 bits a
// pixel (QImage::Format_RGB32), so block transfers are bitwise exact.

#include <QImage>

struct CBitmapData {
    explicit CBitmapData(QImage picture) : image(std::move(picture)) {}
    QImage image;
};

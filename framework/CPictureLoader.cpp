/*
 * Loads an image file into a bitmap through the platform decoder, records its size in HIMETRIC,
 * turns that back into pixels and stretches the bitmap onto a DC. The HIMETRIC size is derived
 * from the pixel size at 96 pixels per inch. Because one HIMETRIC unit is smaller than a pixel,
 * PixelSize gives back the loaded pixel size exactly.
 */
#include "framework/CPictureLoader.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/PictureDecoding.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

// a * b / c rounded to the nearest whole number, as MulDiv does.
int MulDiv(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    // Half of c is added away from zero, so halves round away from zero. Example: 100 pixels give
    // (254000 + 48) / 96 = 2646.
    const std::int64_t half = (product < 0) != (c < 0) ? -(c / 2) : c / 2;
    return static_cast<int>((product + half) / c);
}

} // namespace

CString CPictureLoader::Load(const CString& path, CPicture& picture)
{
    // Released first, so every failure return leaves the picture empty.
    picture.Release();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path.ToUtf8(), error))
        return "Could not read file";
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file)
        return "Could not read file";
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    // tellg gives -1 when the size cannot be found; a file of zero bytes is not stopped here and
    // goes on to the read and the decoder.
    if (size < 0)
        return "File seems to be empty";
    std::string bytes;
    try {
        // resize can throw for a size it cannot hold; both exceptions give the same message.
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return "Could not allocate memory for image";
    } catch (const std::length_error&) {
        return "Could not allocate memory for image";
    }
    file.seekg(0);
    if (!file.read(bytes.data(), size))
        return "Could not read file";
    if (!gdi::DecodePicture(bytes, picture.m_Bitmap))
        return "Could not load image (hr failure)";
    const CSize pixels = picture.m_Bitmap.GetSize();
    picture.m_HimetricWidth = MulDiv(pixels.cx, HIMETRIC_PER_INCH, PICTURE_PIXELS_PER_INCH);
    picture.m_HimetricHeight = MulDiv(pixels.cy, HIMETRIC_PER_INCH, PICTURE_PIXELS_PER_INCH);
    return CString();
}

CSize CPictureLoader::PixelSize(const CPicture& picture)
{
    return CSize(MulDiv(picture.m_HimetricWidth, PICTURE_PIXELS_PER_INCH, HIMETRIC_PER_INCH),
                 MulDiv(picture.m_HimetricHeight, PICTURE_PIXELS_PER_INCH, HIMETRIC_PER_INCH));
}

bool CPictureLoader::Render(const CPicture& picture, CDC* dc, const CRect& rect)
{
    if (!dc || picture.IsEmpty())
        return false;
    CDC source;
    if (!source.CreateCompatibleDC(dc))
        return false;
    CBitmap bitmap = picture.m_Bitmap;
    source.SelectObject(&bitmap);
    // The whole source bitmap is stretched to the rectangle, so the aspect ratio is kept only if
    // the caller's rectangle keeps it.
    const CSize size = picture.m_Bitmap.GetSize();
    return dc->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &source, 0, 0, size.cx, size.cy,
                          SRCCOPY) != FALSE;
}

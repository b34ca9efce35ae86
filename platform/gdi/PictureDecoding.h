#pragma once
// Pictures read from files (advert banners): the bytes of a BMP, GIF, JPEG
// or PNG file become a 32-bit bitmap.

#include "platform/gdi/CBitmap.h"

#include <string_view>

namespace gdi {

// False, leaving the bitmap as it was, when the bytes are no picture.
bool DecodePicture(std::string_view bytes, CBitmap& bitmap);

} // namespace gdi

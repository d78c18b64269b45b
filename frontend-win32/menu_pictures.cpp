/*
 * Turns icon resources into 32-bit bitmaps that keep their transparency, for use beside menu
 * items. Each is drawn once per icon and DPI, then handed out again from the cache, which owns it:
 * callers must not delete the handle, and it is good only while the cache lives.
 */
#include "frontend-win32/menu_pictures.hpp"

#include "frontend-win32/look.hpp"
#include "frontend-win32/window_class.hpp"

namespace qelmora::win32ui {
namespace {

HBITMAP DrawIntoBitmap(HICON icon, int size) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (bitmap == nullptr) return nullptr;
    // A transparent start: the icon's alpha blends onto nothing, which leaves its own alpha.
    ZeroMemory(pixels, static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    // A bitmap still selected into a DC cannot be deleted or selected into another, so it is taken
    // out first.
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

}  // namespace

MenuPictures::~MenuPictures() {
    for (auto& [key, bitmap] : pictures_) DeleteObject(bitmap);
}

HBITMAP MenuPictures::Get(int iconId, UINT dpi) {
    const auto key = std::make_pair(iconId, dpi);
    if (auto found = pictures_.find(key); found != pictures_.end()) return found->second;
    // 16 pixels at 96 DPI, so 24 at 144.
    const int size = Scaled(16, dpi);
    const HICON icon = LoadResourceIcon(iconId, size);
    if (icon == nullptr) return nullptr;
    HBITMAP bitmap = DrawIntoBitmap(icon, size);
    DestroyIcon(icon);
    // A failure is not stored, so the next call tries again.
    if (bitmap != nullptr) pictures_.emplace(key, bitmap);
    return bitmap;
}

}  // namespace qelmora::win32ui

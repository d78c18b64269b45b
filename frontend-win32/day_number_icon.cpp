#include "frontend-win32/day_number_icon.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/day_number_icon_pixels.hpp"

namespace qelmora::win32ui {
namespace {

constexpr UINT kStandardDpi = 96;
// A face every Windows has and Wine ships; its bold digits stay open at 16 pixels.
constexpr wchar_t kNumberFace[] = L"Tahoma";

// A 32-bit top-down bitmap selected into a memory device context, whose pixels the caller can
// read and write; they start transparent.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* pixels = nullptr;
    int size = 0;

    explicit Canvas(int pixelSize) : size(pixelSize) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = size;
        info.bmiHeader.biHeight = -size;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<std::uint32_t*>(bits);
        if (dc != nullptr && bitmap != nullptr) previous = SelectObject(dc, bitmap);
        if (Ready()) std::fill_n(pixels, size * size, 0u);
    }
    ~Canvas() {
        if (previous != nullptr) SelectObject(dc, previous);
        if (bitmap != nullptr) DeleteObject(bitmap);
        if (dc != nullptr) DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] bool Ready() const { return pixels != nullptr && previous != nullptr; }
};

// The digits drawn with GDI, white on black, as the core's icon takes them: each pixel's coverage.
std::vector<std::uint8_t> NumberCoverage(const std::string& text, int pixelHeight, int canvasSize) {
    Canvas canvas(canvasSize);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(canvasSize * canvasSize), 0);
    if (!canvas.Ready()) return coverage;
    HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, kNumberFace);
    HGDIOBJ oldFont = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    const std::wstring digits(text.begin(), text.end());  // ASCII digits
    TextOutW(canvas.dc, 0, 0, digits.c_str(), static_cast<int>(digits.size()));
    SelectObject(canvas.dc, oldFont);
    DeleteObject(font);
    GdiFlush();
    // Grey antialiasing: the three channels carry the same coverage.
    for (std::size_t at = 0; at < coverage.size(); ++at) coverage[at] = static_cast<std::uint8_t>(canvas.pixels[at] >> 16);
    return coverage;
}

// The picture as an icon with its alpha channel.
HICON IconOf(const IconPixels& picture) {
    Canvas canvas(picture.size);
    if (!canvas.Ready()) return nullptr;
    std::copy(picture.argb.begin(), picture.argb.end(), canvas.pixels);
    // With a colour bitmap that has alpha, the mask is not used for drawing, but an icon needs one:
    // all zero, rows of whole 16-bit words.
    const std::vector<BYTE> maskBits(static_cast<std::size_t>((canvas.size + 15) / 16 * 2 * canvas.size), 0);
    HBITMAP mask = CreateBitmap(canvas.size, canvas.size, 1, 1, maskBits.data());
    if (mask == nullptr) return nullptr;
    SelectObject(canvas.dc, std::exchange(canvas.previous, nullptr));
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = canvas.bitmap;
    info.hbmMask = mask;
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    return icon;
}

}  // namespace

int SmallIconSizeForDpi(UINT dpi) {
    return GetSystemMetricsForDpi(SM_CXSMICON, dpi != 0 ? dpi : kStandardDpi);
}

HICON CreateDayNumberIcon(int day, int pixels, bool missedMark) {
    return IconOf(DrawDayNumberIcon(day, pixels, missedMark, NumberCoverage));
}

// GDI draws the icon blended over transparent pixels; the core makes the pixels of an icon without
// alpha opaque.
HICON CreateMarkedIcon(HICON base, int pixels) {
    Canvas canvas(pixels);
    if (!canvas.Ready() || base == nullptr) return nullptr;
    DrawIconEx(canvas.dc, 0, 0, base, pixels, pixels, 0, nullptr, DI_NORMAL);
    GdiFlush();
    IconPixels picture{pixels, std::vector<std::uint32_t>(canvas.pixels, canvas.pixels + pixels * pixels)};
    DrawMissedMark(picture);
    return IconOf(picture);
}

DayNumberIcon::~DayNumberIcon() {
    if (icon_ != nullptr) DestroyIcon(icon_);
}

bool DayNumberIcon::Update(int day, bool missedMark, HICON programIcon, UINT dpi) {
    const int pixels = SmallIconSizeForDpi(dpi);
    if (icon_ != nullptr && day == day_ && missedMark == missedMark_ && pixels == pixels_) return false;
    HICON fresh = day != 0 ? CreateDayNumberIcon(day, pixels, missedMark) : CreateMarkedIcon(programIcon, pixels);
    if (fresh == nullptr) return false;
    if (icon_ != nullptr) DestroyIcon(icon_);
    icon_ = fresh;
    day_ = day;
    missedMark_ = missedMark;
    pixels_ = pixels;
    return true;
}

}  // namespace qelmora::win32ui

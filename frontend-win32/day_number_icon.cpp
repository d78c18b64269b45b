#include "frontend-win32/day_number_icon.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/day_number_icon_layout.hpp"

namespace qelmora::win32ui {
namespace {

constexpr UINT kStandardDpi = 96;
// A face every Windows has and Wine ships; its bold digits stay open at 16 pixels.
constexpr wchar_t kNumberFace[] = L"Tahoma";

COLORREF ToColorRef(const IconRgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

RECT ToRect(const IconRect& rect) { return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

void Fill(HDC dc, const IconRect& rect, const IconRgb& colour) {
    const RECT area = ToRect(rect);
    HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

// A 32-bit top-down bitmap whose pixels the caller can read and write.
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
    }
    ~Canvas() {
        if (previous != nullptr) SelectObject(dc, previous);
        if (bitmap != nullptr) DeleteObject(bitmap);
        if (dc != nullptr) DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] bool Ready() const { return pixels != nullptr && previous != nullptr; }
    // Hands the bitmap over (deselected), for the icon.
    HBITMAP Release() {
        SelectObject(dc, previous);
        previous = nullptr;
        return std::exchange(bitmap, nullptr);
    }
};

HFONT NumberFont(int pixelHeight) {
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, kNumberFace);
}

// Where the text's pixels fall when drawn at (0, 0) in this font: found by drawing it, since the
// hinted ink may lie a pixel off the font's measures.
RECT InkOf(const std::wstring& text, HFONT font, int canvasSize) {
    Canvas scratch(canvasSize);
    RECT ink{canvasSize, canvasSize, 0, 0};
    if (!scratch.Ready()) return ink;
    std::fill_n(scratch.pixels, canvasSize * canvasSize, 0u);
    HGDIOBJ oldFont = SelectObject(scratch.dc, font);
    SetBkMode(scratch.dc, TRANSPARENT);
    SetTextColor(scratch.dc, RGB(255, 255, 255));
    TextOutW(scratch.dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
    SelectObject(scratch.dc, oldFont);
    GdiFlush();
    for (int y = 0; y < canvasSize; ++y) {
        for (int x = 0; x < canvasSize; ++x) {
            if ((scratch.pixels[y * canvasSize + x] & 0x00FFFFFFu) == 0) continue;
            ink.left = std::min<LONG>(ink.left, x);
            ink.top = std::min<LONG>(ink.top, y);
            ink.right = std::max<LONG>(ink.right, x + 1);
            ink.bottom = std::max<LONG>(ink.bottom, y + 1);
        }
    }
    return ink;
}

// The largest face whose ink fits the box, with that ink.
HFONT FittingFont(const std::wstring& text, const IconRect& box, RECT& ink) {
    for (int height = box.height * 2; height > 4; --height) {
        HFONT font = NumberFont(height);
        ink = InkOf(text, font, box.height * 3);
        if (ink.right - ink.left <= box.width && ink.bottom - ink.top <= box.height && ink.right > ink.left) return font;
        DeleteObject(font);
    }
    HFONT smallest = NumberFont(4);
    ink = InkOf(text, smallest, box.height * 3);
    return smallest;
}

void DrawNumber(Canvas& canvas, const IconRect& box, int day) {
    const std::string digits = DayNumberText(day);
    const std::wstring text(digits.begin(), digits.end());  // ASCII digits
    RECT ink{};
    HFONT font = FittingFont(text, box, ink);
    const int left = box.x + (box.width - (ink.right - ink.left)) / 2 - ink.left;
    const int top = box.y + (box.height - (ink.bottom - ink.top)) / 2 - ink.top;
    HGDIOBJ oldFont = SelectObject(canvas.dc, font);
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, ToColorRef(kIconNumber));
    TextOutW(canvas.dc, left, top, text.c_str(), static_cast<int>(text.size()));
    SelectObject(canvas.dc, oldFont);
    DeleteObject(font);
}

bool Covers(const IconRect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// GDI leaves the alpha channel at zero: the leaf's pixels become opaque, the rest transparent
// (premultiplied, so their colour is cleared too).
void SetAlpha(Canvas& canvas, const DayNumberIconLayout& layout) {
    GdiFlush();
    for (int y = 0; y < canvas.size; ++y) {
        for (int x = 0; x < canvas.size; ++x) {
            std::uint32_t& pixel = canvas.pixels[y * canvas.size + x];
            const bool leaf = Covers(layout.page, x, y) || Covers(layout.leftRing, x, y) || Covers(layout.rightRing, x, y);
            pixel = leaf ? (pixel | 0xFF000000u) : 0u;
        }
    }
}

// The canvas as an icon (its alpha channel set); the canvas hands its bitmap over.
HICON IconOf(Canvas& canvas) {
    HBITMAP colour = canvas.Release();
    // With a colour bitmap that has alpha, the mask is not used for drawing, but an icon needs one:
    // all zero, rows of whole 16-bit words.
    const std::vector<BYTE> maskBits(static_cast<std::size_t>((canvas.size + 15) / 16 * 2 * canvas.size), 0);
    HBITMAP mask = CreateBitmap(canvas.size, canvas.size, 1, 1, maskBits.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    HICON icon = mask != nullptr ? CreateIconIndirect(&info) : nullptr;
    DeleteObject(colour);
    if (mask != nullptr) DeleteObject(mask);
    return icon;
}

// The mark's square, opaque.
void DrawMissedMark(Canvas& canvas, const DayNumberIconLayout& layout) {
    Fill(canvas.dc, layout.missedMark, kIconMissedMark);
    GdiFlush();
    const IconRect& mark = layout.missedMark;
    for (int y = mark.y; y < mark.y + mark.height; ++y) {
        for (int x = mark.x; x < mark.x + mark.width; ++x) canvas.pixels[y * canvas.size + x] |= 0xFF000000u;
    }
}

}  // namespace

int SmallIconSizeForDpi(UINT dpi) {
    return GetSystemMetricsForDpi(SM_CXSMICON, dpi != 0 ? dpi : kStandardDpi);
}

HICON CreateDayNumberIcon(int day, int pixels, bool missedMark) {
    const DayNumberIconLayout layout = LayoutDayNumberIcon(pixels);
    Canvas canvas(layout.size);
    if (!canvas.Ready()) return nullptr;
    std::fill_n(canvas.pixels, layout.size * layout.size, 0u);
    Fill(canvas.dc, layout.page, kIconRim);
    const int rim = layout.rimWidth;
    Fill(canvas.dc, {layout.page.x + rim, layout.page.y + rim, layout.page.width - 2 * rim, layout.page.height - 2 * rim},
         kIconPage);
    Fill(canvas.dc, layout.band, kIconBand);
    Fill(canvas.dc, layout.leftRing, kIconRings);
    Fill(canvas.dc, layout.rightRing, kIconRings);
    DrawNumber(canvas, layout.number, day);
    SetAlpha(canvas, layout);
    if (missedMark) DrawMissedMark(canvas, layout);
    return IconOf(canvas);
}

// GDI draws the icon blended over transparent pixels; an icon without alpha leaves the alpha at
// zero, so a pixel drawn on is made opaque.
HICON CreateMarkedIcon(HICON base, int pixels) {
    const DayNumberIconLayout layout = LayoutDayNumberIcon(pixels);
    Canvas canvas(layout.size);
    if (!canvas.Ready() || base == nullptr) return nullptr;
    std::fill_n(canvas.pixels, layout.size * layout.size, 0u);
    DrawIconEx(canvas.dc, 0, 0, base, layout.size, layout.size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const bool anyAlpha = std::any_of(canvas.pixels, canvas.pixels + layout.size * layout.size,
                                      [](std::uint32_t pixel) { return (pixel & 0xFF000000u) != 0; });
    if (!anyAlpha) {
        for (int at = 0; at < layout.size * layout.size; ++at) {
            if ((canvas.pixels[at] & 0x00FFFFFFu) != 0) canvas.pixels[at] |= 0xFF000000u;
        }
    }
    DrawMissedMark(canvas, layout);
    return IconOf(canvas);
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

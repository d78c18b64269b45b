// The tray's reminder balloon and the day-number icon, in-process under Wine.
#include "platform/win32/desktop_notifications_win32.hpp"
#include "frontend-win32/day_number_icon.hpp"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend-win32/tray_icon.hpp"
#include "shell/day_number_icon_layout.hpp"
#include "tests/frontend-win32/modal_answerer.hpp"

namespace qelmora::win32ui {
namespace {

using namespace platform::win32;

// The window class is registered once per process: the static's initialiser runs on the first call
// only, since a second registration of the same name would fail. The window is never shown and
// handles no messages of its own; the caller destroys it.
HWND MakeTrayOwner() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QelmoraTestTrayOwner";
        return RegisterClassExW(&windowClass) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExW(0, L"QelmoraTestTrayOwner", L"tray owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// The balloon the taskbar shows: a visible balloon tooltip, whichever process owns it.
HWND VisibleBalloon() {
    // The lambda captures nothing, as a Windows callback must, so the address of found travels
    // through the LPARAM. It stays null when no window matches.
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            wchar_t className[64] = {};
            GetClassNameW(window, className, 64);
            // Returning TRUE moves on to the next window. Ordinary tooltips share this class name,
            // so the balloon style has to be checked as well.
            if (std::wstring(className) != L"tooltips_class32" || !IsWindowVisible(window)) return TRUE;
            if ((GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) == 0) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            // FALSE ends the enumeration at the first match. EnumWindows then returns FALSE too,
            // so its result says nothing about success here.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The taskbar of Wine's virtual desktop shows the balloon at the program's icon, and refuses one
// for an icon it does not hold. (Wine 8 hides the balloon on a click but sends its owner no
// NIN_BALLOONUSERCLICK, so the click itself is checked on the message's form above.)
TEST(BalloonNotification, TheTaskbarShowsItAtTheProgramsIconOnly) {
    HWND owner = MakeTrayOwner();
    ASSERT_NE(owner, nullptr);
    // Asked before the icon is added, so the call has to be refused although the owner window
    // exists.
    EXPECT_FALSE(ShowBalloonNotification(owner, kProgramTrayIconId, L"2026年3月15日 阳历提醒", L"交房租"));
    TrayIcon tray(owner, LoadIconW(nullptr, IDI_APPLICATION), L"Qelmora");
    ASSERT_TRUE(tray.Add());
    // Shows that the refused call left nothing on screen, and that no other balloon is up which
    // would satisfy the wait below by itself.
    EXPECT_EQ(VisibleBalloon(), nullptr);
    ASSERT_TRUE(ShowBalloonNotification(owner, kProgramTrayIconId, L"2026年3月15日 阳历提醒", L"10:00 的提醒\n交房租"));
    // The taskbar shows the balloon in its own time, so the test pumps messages until it appears
    // instead of looking once. Removing the icon has to take the balloon away, again after a wait.
    EXPECT_TRUE(testing::PumpUntil([] { return VisibleBalloon() != nullptr; }));
    tray.Remove();
    EXPECT_TRUE(testing::PumpUntil([] { return VisibleBalloon() == nullptr; }));
    DestroyWindow(owner);
}

// The icon's pixels as 32-bit BGRA, top row first.
std::vector<std::uint32_t> PixelsOf(HICON icon, int& size) {
    // GetIconInfo hands out new copies of the colour and mask bitmaps, which are deleted at the
    // end; the icon stays the caller's. When it fails, the result is empty and size keeps its old
    // value.
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    size = bitmap.bmWidth;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.bmWidth) * bitmap.bmHeight);
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(request.bmiHeader);
    request.bmiHeader.biWidth = bitmap.bmWidth;
    // A negative height asks for rows from the top down, so pixel (x, y) is at y * size + x. Read
    // as a 32-bit number, each pixel is 0xAARRGGBB.
    request.bmiHeader.biHeight = -bitmap.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, bitmap.bmHeight, pixels.data(), &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // Callers treat size as both width and height, so a bitmap that isn't square gives no pixels
    // and fails their count check.
    if (bitmap.bmHeight != bitmap.bmWidth) pixels.clear();
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

struct Ink {
    // The box starts inside out so that the first pixel sets all four edges: ink at (5, 3) makes
    // it {5, 3, 5, 3}. Unlike the usual RECT, right and bottom are the last inked column and row,
    // not one past them.
    RECT box{1000, 1000, -1, -1};
    int pixels = 0;
};

// Counts a pixel as ink when red, green and blue are all at least 200; alpha is ignored. The page
// colour d3 2f 2f passes on red (211) but not on green (47), so only white and nearly white pixels
// count.
Ink InkIn(const std::vector<std::uint32_t>& pixels, int size) {
    Ink ink;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t pixel = pixels[y * size + x];
            const int blue = pixel & 0xFF, green = (pixel >> 8) & 0xFF, red = (pixel >> 16) & 0xFF;
            if (red < 200 || green < 200 || blue < 200) continue;
            ++ink.pixels;
            ink.box = {std::min<LONG>(ink.box.left, x), std::min<LONG>(ink.box.top, y), std::max<LONG>(ink.box.right, x),
                       std::max<LONG>(ink.box.bottom, y)};
        }
    }
    return ink;
}

TEST(DayNumberIcon, DrawsTheLeafAndTheNumberAtTheTraysSize) {
    for (const UINT dpi : {96u, 120u, 144u, 192u}) {
        const int expectedSize = SmallIconSizeForDpi(dpi);
        EXPECT_EQ(expectedSize, GetSystemMetricsForDpi(SM_CXSMICON, dpi));
        for (const int day : {1, 15, 28, 31}) {
            HICON icon = CreateDayNumberIcon(day, expectedSize);
            ASSERT_NE(icon, nullptr) << dpi;
            int size = 0;
            const std::vector<std::uint32_t> pixels = PixelsOf(icon, size);
            DestroyIcon(icon);
            // These two checks stop the test before the pixels are indexed with a size that
            // doesn't fit them.
            ASSERT_EQ(size, expectedSize) << dpi;
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size * size)) << dpi;
            const DayNumberIconLayout layout = LayoutDayNumberIcon(size);
            // Transparent beside the rings, opaque page colour at the page's corner inside the rim.
            EXPECT_EQ(pixels[0] >> 24, 0u) << dpi;
            const int rim = layout.rimWidth;
            // The lowest page row above the rim, at the first column past a rim's width: a page at
            // y 2 with height 14 and a rim of 1 would give row 2 + 14 - 1 - 1 = 14, column 1.
            const std::uint32_t page = pixels[(layout.page.y + layout.page.height - rim - 1) * size + rim];
            EXPECT_EQ(page, 0xFF000000u | (0xd3u << 16) | (0x2fu << 8) | 0x2fu) << dpi;
            // The number's white ink lies in its box and fills most of its height.
            const Ink ink = InkIn(pixels, size);
            // This count must hold for the four edge checks to mean anything: without ink the box
            // is still {1000, 1000, -1, -1}, which passes all four.
            EXPECT_GT(ink.pixels, size / 2) << "day " << day << " at " << size;
            EXPECT_GE(ink.box.left, layout.number.x) << "day " << day << " at " << size;
            EXPECT_LT(ink.box.right, layout.number.x + layout.number.width) << "day " << day << " at " << size;
            EXPECT_GE(ink.box.top, layout.number.y) << "day " << day << " at " << size;
            EXPECT_LT(ink.box.bottom, layout.number.y + layout.number.height) << "day " << day << " at " << size;
            // At least two thirds of the box's height, in whole numbers; the + 1 is there because
            // both edge rows are inked. For a box 9 high, 6 rows pass (18 >= 18) and 5 fail (15 <
            // 18).
            EXPECT_GE((ink.box.bottom - ink.box.top + 1) * 3, layout.number.height * 2) << "day " << day << " at " << size;
        }
    }
    // Fixed sizes, as the loop compares the function only with what the system reports.
    EXPECT_EQ(SmallIconSizeForDpi(96), 16);
    EXPECT_EQ(SmallIconSizeForDpi(192), 32);
}

TEST(DayNumberIcon, EachDayItsOwnNumber) {
    int size = 0;
    HICON one = CreateDayNumberIcon(1, 32);
    HICON twentyEight = CreateDayNumberIcon(28, 32);
    const Ink oneInk = InkIn(PixelsOf(one, size), size);
    const Ink twentyEightInk = InkIn(PixelsOf(twentyEight, size), size);
    DestroyIcon(one);
    DestroyIcon(twentyEight);
    EXPECT_LT(oneInk.box.right - oneInk.box.left, twentyEightInk.box.right - twentyEightInk.box.left);
}

TEST(DayNumberIcon, DrawsAnewOnlyWhenTheDayTheMarkOrTheScaleChanged) {
    DayNumberIcon icon;
    // Update returns whether it drew a new icon. Each later call changes at most one argument, so
    // each true result has a single cause: the mark, then the day, then the scale.
    EXPECT_TRUE(icon.Update(15, false, nullptr, 96));
    const HICON first = icon.Handle();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(icon.Update(15, false, nullptr, 96));
    // An unchanged request has to keep the very same handle, not an equal picture under a new one.
    EXPECT_EQ(icon.Handle(), first);
    EXPECT_TRUE(icon.Update(15, true, nullptr, 96));
    EXPECT_TRUE(icon.Update(16, true, nullptr, 96));
    EXPECT_TRUE(icon.Update(16, true, nullptr, 144));
    int size = 0;
    PixelsOf(icon.Handle(), size);
    EXPECT_EQ(size, SmallIconSizeForDpi(144));
}

// The missed reminder's mark: its square in the top right corner opaque blue, every other pixel as
// without it, over the day number's leaf and over another icon (the program's, in the program).
TEST(DayNumberIcon, TheMissedMarkFillsItsCornerAndNothingElse) {
    const std::uint32_t blue = 0xFF000000u | (0x1eu << 16) | (0x88u << 8) | 0xe5u;
    for (const int pixels : {16, 24, 32}) {
        const IconRect mark = LayoutDayNumberIcon(pixels).missedMark;
        HICON plain = CreateDayNumberIcon(28, pixels);
        HICON marked = CreateDayNumberIcon(28, pixels, true);
        // Made from the plain icon, so the plain pixels are the expected ones outside the mark for
        // both marked icons.
        HICON markedOther = CreateMarkedIcon(plain, pixels);
        ASSERT_TRUE(plain != nullptr && marked != nullptr && markedOther != nullptr) << pixels;
        int size = 0;
        const std::vector<std::uint32_t> plainPixels = PixelsOf(plain, size);
        for (HICON icon : {marked, markedOther}) {
            const std::vector<std::uint32_t> markedPixels = PixelsOf(icon, size);
            ASSERT_EQ(size, pixels);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    // The mark's right and bottom edges are exclusive: x 10 with width 6 covers
                    // columns 10 to 15.
                    const bool inMark = x >= mark.x && x < mark.x + mark.width && y >= mark.y && y < mark.y + mark.height;
                    const std::uint32_t pixel = markedPixels[y * size + x];
                    if (inMark) {
                        EXPECT_EQ(pixel, blue) << pixels << " " << x << "," << y;
                    } else {
                        EXPECT_EQ(pixel, plainPixels[y * size + x]) << pixels << " " << x << "," << y;
                    }
                }
            }
        }
        for (HICON icon : {plain, marked, markedOther}) DestroyIcon(icon);
    }
}

// A sheet of the icon for a person to look at: days 1, 9, 15, 28 and 31 at the small-icon sizes of
// 96, 120, 144 and 192 DPI, drawn by the system as the taskbar draws them, on a light and a dark
// panel; written as day_number_icons_win32.bmp into the test's folder.
TEST(DayNumberIcon, SavesASheetToLookAt) {
    const std::vector<int> days{1, 9, 15, 28, 31};
    const std::vector<UINT> dpis{96, 120, 144, 192};
    const int cell = 40;
    // 5 days times 4 scales is 20 cells, so the sheet is 800 by 80 pixels. A cell of 40 leaves a
    // margin of 4 around the largest icon, 32 pixels.
    const int width = cell * static_cast<int>(days.size() * dpis.size());
    const int height = cell * 2;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file stores it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    // The section's memory is reachable through bits, and belongs to the bitmap: it may be used
    // only until the sheet is deleted.
    HBITMAP sheet = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(sheet, nullptr);
    HGDIOBJ previous = SelectObject(dc, sheet);
    const RECT light{0, 0, width, cell}, dark{0, cell, width, height};
    HBRUSH lightBrush = CreateSolidBrush(RGB(240, 240, 240)), darkBrush = CreateSolidBrush(RGB(40, 40, 40));
    FillRect(dc, &light, lightBrush);
    FillRect(dc, &dark, darkBrush);
    DeleteObject(lightBrush);
    DeleteObject(darkBrush);
    int x = 4;
    for (const int day : days) {
        for (const UINT dpi : dpis) {
            const int size = SmallIconSizeForDpi(dpi);
            HICON icon = CreateDayNumberIcon(day, size);
            ASSERT_NE(icon, nullptr);
            DrawIconEx(dc, x, 4, icon, size, size, 0, nullptr, DI_NORMAL);
            DrawIconEx(dc, x, cell + 4, icon, size, size, 0, nullptr, DI_NORMAL);
            DestroyIcon(icon);
            x += cell;
        }
    }
    // GDI may hold drawing calls back in a batch; they must be finished before the memory is
    // touched directly.
    GdiFlush();
    // GDI leaves the panels' alpha at zero; the sheet is opaque.
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) pixels[i] |= 0xFF000000u;
    // 800 * 80 * 4 = 256000 bytes. Rows of 32-bit pixels need no padding.
    const DWORD imageBytes = static_cast<DWORD>(width) * height * 4;
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;  // "BM"
    // The pixels follow the two headers, 14 + 40 = 54 bytes in.
    header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    header.bfSize = header.bfOffBits + imageBytes;
    HANDLE file = CreateFileW(L"day_number_icons_win32.bmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    // Each write runs only if those before it were complete, and a short write counts as a
    // failure.
    bool complete = WriteFile(file, &header, sizeof(header), &written, nullptr) && written == sizeof(header);
    complete = complete && WriteFile(file, &info.bmiHeader, sizeof(info.bmiHeader), &written, nullptr) &&
               written == sizeof(info.bmiHeader);
    complete = complete && WriteFile(file, bits, imageBytes, &written, nullptr) && written == imageBytes;
    CloseHandle(file);
    // A bitmap can't be deleted while it is selected into a DC, so the earlier one goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(sheet);
    DeleteDC(dc);
    // Checked last, so a failed write still releases the file and the GDI objects.
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace qelmora::win32ui

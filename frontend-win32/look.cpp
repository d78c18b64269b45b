/*
 * Turns the layout's faces, sizes and boxes into Windows fonts and rectangles for a given DPI. A
 * face becomes a font name once per run, the first of its preferred names that is installed. Both
 * ways of asking the cache for a font reduce the size to device pixels first, then meet in one
 * lookup that creates what is not there yet.
 */
#include "frontend-win32/look.hpp"

#include <array>
#include <vector>

namespace qelmora::win32ui {
namespace {

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one hit settles the question.
    return 0;
}

bool IsFaceInstalled(const std::wstring& name) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, name.c_str(), LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

int CALLBACK NoteChineseFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
    // Vertical faces ("@SimSun") and bitmap faces do not fit the layout.
    if (font->lfFaceName[0] != L'@' && (type & TRUETYPE_FONTTYPE) != 0) {
        reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
    }
    return 1;
}

std::wstring AnyChineseFace() {
    LOGFONTW wanted{};
    wanted.lfCharSet = GB2312_CHARSET;
    std::vector<std::wstring> faces;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteChineseFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, screen);
    return faces.empty() ? std::wstring(L"MS Shell Dlg 2") : faces.front();
}

// Each face by its Windows name and its Chinese name, then the faces closest to it in look.
std::wstring ChooseFace(Face face) {
    // Indexed by the value of Face, so the rows must stand in that enum's order.
    static const std::array<std::vector<std::wstring>, 3> candidates{{
        {L"SimSun", L"宋体", L"NSimSun", L"SimHei", L"Microsoft YaHei"},
        {L"SimHei", L"黑体", L"Microsoft YaHei", L"SimSun"},
        {L"LiSu", L"隶书", L"STLiti", L"KaiTi", L"楷体", L"SimSun"},
    }};
    for (const std::wstring& name : candidates[static_cast<std::size_t>(face)]) {
        if (IsFaceInstalled(name)) return name;
    }
    return AnyChineseFace();
}

}  // namespace

const std::wstring& InstalledFaceName(Face face) {
    // Filled on the first call, so a font installed later goes unnoticed until the next start.
    static const std::array<std::wstring, 3> chosen{ChooseFace(Face::SongTi), ChooseFace(Face::HeiTi),
                                                    ChooseFace(Face::LiShu)};
    return chosen[static_cast<std::size_t>(face)];
}

RECT Scaled(const RECT& pixels, UINT dpi) {
    // Edges are scaled, not sizes, so boxes that share an edge still share it after rounding. At
    // 120 DPI, 3 to 5 becomes 4 to 6, though a width of 2 alone would give 3.
    return {Scaled(pixels.left, dpi), Scaled(pixels.top, dpi), Scaled(pixels.right, dpi), Scaled(pixels.bottom, dpi)};
}

RECT Scaled(const layout::Box& box, UINT dpi) {
    return Scaled(RECT{box.left, box.top, box.Right(), box.Bottom()}, dpi);
}

UINT WindowDpi(HWND window) {
    const UINT dpi = window != nullptr ? GetDpiForWindow(window) : 0;
    // GetDpiForWindow gives 0 for an invalid handle, which also falls back to the system's DPI.
    return dpi != 0 ? dpi : GetDpiForSystem();
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(Face face, int points, UINT dpi) {
    return Made(face, MulDiv(points, static_cast<int>(dpi), 72), FW_NORMAL, CLEARTYPE_QUALITY);
}

HFONT FontCache::Get(const layout::PixelFont& font, UINT dpi) {
    return Made(font.face, Scaled(font.pixels, dpi), font.bold ? FW_BOLD : FW_NORMAL, DEFAULT_QUALITY);
}

HFONT FontCache::Made(Face face, int height, LONG weight, BYTE quality) {
    // The DPI is not in the key, as the height already contains it: 12 points at 144 DPI and 18
    // points at 96 both come to 24 pixels and share a font.
    const auto key = std::make_tuple(face, height, weight, quality);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW font{};
    font.lfHeight = -height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = quality;
    lstrcpynW(font.lfFaceName, InstalledFaceName(face).c_str(), LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&font);
    fonts_.emplace(key, made);
    return made;
}

}  // namespace qelmora::win32ui

#pragma once

#include <windows.h>

#include <map>

// The tray menu's pictures: icons of the resources drawn into 32-bit bitmaps with their alpha,
// as menu items take them, at the size of a small icon for the DPI.
namespace qelmora::win32ui {

class MenuPictures {
public:
    MenuPictures() = default;
    ~MenuPictures();
    MenuPictures(const MenuPictures&) = delete;
    MenuPictures& operator=(const MenuPictures&) = delete;

    // The picture of the icon resource; null when it cannot be made. Kept until the cache goes.
    [[nodiscard]] HBITMAP Get(int iconId, UINT dpi);

private:
    std::map<std::pair<int, UINT>, HBITMAP> pictures_;
};

}  // namespace qelmora::win32ui

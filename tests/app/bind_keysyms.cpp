// Gives every character of a text that the X keyboard map lacks a key of its own, for good.
// xdotool types such a character by remapping one spare key for the moment of the key press and
// remapping it again for the next character; the program reads the map only when it handles the
// change, by which time the key may already stand for the next character, so a slow program gets
// the wrong text. With every character on a key of its own the map no longer changes while keys
// are in flight. Usage: bind_keysyms TEXT (UTF-8)
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The code points of a UTF-8 text; a stray continuation byte is skipped.
std::vector<unsigned long> CodePoints(const std::string& text) {
    std::vector<unsigned long> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 1;
        unsigned long point = lead;
        if (lead >= 0xF0) {
            length = 4;
            point = lead & 0x07U;
        } else if (lead >= 0xE0) {
            length = 3;
            point = lead & 0x0FU;
        } else if (lead >= 0xC0) {
            length = 2;
            point = lead & 0x1FU;
        } else if (lead >= 0x80) {
            ++i;
            continue;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) break;
        for (int k = 1; k < length; ++k) point = (point << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// The keysym of a character: Latin-1 ones are their own code, the others the Unicode keysyms.
KeySym KeysymOf(unsigned long point) { return point < 0x100 ? point : 0x01000000UL | point; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
    std::set<KeySym> present;
    std::vector<int> spare;  // keycodes without any keysym, highest first
    for (int code = maxCode; code >= minCode; --code) {
        bool empty = true;
        for (int level = 0; level < perCode; ++level) {
            const KeySym sym = map[(code - minCode) * perCode + level];
            if (sym != NoSymbol) {
                present.insert(sym);
                empty = false;
            }
        }
        if (empty) spare.push_back(code);
    }
    XFree(map);

    int status = 0;
    std::size_t next = 0;
    for (const unsigned long point : CodePoints(argv[1])) {
        KeySym both[2] = {KeysymOf(point), KeysymOf(point)};
        if (present.count(both[0]) != 0) continue;
        if (next == spare.size()) {
            std::fprintf(stderr, "no spare key is left for U+%04lX\n", point);
            status = 1;
            break;
        }
        XChangeKeyboardMapping(display, spare[next++], 2, both, 1);
        present.insert(both[0]);
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status;
}

#pragma once

#include <string>

#include "presenter/user_message.hpp"

// What the tray's presenter asks of a front-end: the tray icon, its tip and its picture, and a
// message at the icon.
namespace qelmora::presenter {

// What the tray icon shows: today's day number 1..31 or, at 0, the program's icon; with the missed
// mark, a small mark drawn over it.
struct TrayPicture {
    int day = 0;
    bool missedMark = false;

    friend bool operator==(const TrayPicture&, const TrayPicture&) = default;
};

class TrayView {
public:
    virtual ~TrayView() = default;

    virtual void ShowTrayIcon() = 0;
    // The tray icon's tip, lines joined by '\n'.
    virtual void SetTrayTip(const std::string& tip) = 0;
    // Drawn for the tray's scale.
    virtual void ShowTrayPicture(const TrayPicture& picture) = 0;
    // A message at the tray icon; false where the icon cannot show one.
    virtual bool TellAtTray(const UserMessage& message) = 0;
};

}  // namespace qelmora::presenter

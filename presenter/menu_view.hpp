#pragma once

#include <vector>

#include "presenter/month_list.hpp"
#include "presenter/tray_menu.hpp"

// What the program asks of a front-end's tray menu: build it, update an item, and run the dialogs
// its items open.
namespace qelmora::presenter {

class MenuView {
public:
    virtual ~MenuView() = default;

    virtual void BuildMenu(const std::vector<MenuItem>& items) = 0;
    virtual void UpdateMenuItem(const MenuItem& item) = 0;
    // Modal dialogs, each returning when it closes. The month's list dialog attaches to list.
    virtual void RunAboutBox() = 0;
    virtual void RunMonthList(MonthList& list) = 0;
};

}  // namespace qelmora::presenter

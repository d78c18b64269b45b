#pragma once

#include "calendarview/almanac_detail_model.hpp"

// What the almanac presenter asks of the almanac window (黄历): each front-end implements it over
// its own controls, laid out from calendarview/almanac_window_layout.hpp.
namespace qelmora {

class AlmanacView {
public:
    virtual ~AlmanacView() = default;

    // Fills the window with the day's almanac and shows it, in front, with the keyboard focus;
    // a shown window takes the new day in place.
    virtual void ShowAlmanac(const AlmanacDetail& detail) = 0;
    // Hides the window.
    virtual void CloseAlmanac() = 0;
};

}  // namespace qelmora

#pragma once

#include <optional>

#include "engine/dates.hpp"
#include "presenter/almanac_view.hpp"

// The almanac window's behaviour, for both front-ends: which day it shows, opening it on a day
// (from the detail panel's almanac line or a day cell's right-click), and its keys.
namespace qelmora {

// The keys the almanac window answers (with no modifier held).
enum class AlmanacKey { Escape };

class AlmanacPresenter {
public:
    explicit AlmanacPresenter(AlmanacView& view) : view_(view) {}
    AlmanacPresenter(const AlmanacPresenter&) = delete;
    AlmanacPresenter& operator=(const AlmanacPresenter&) = delete;

    // Shows the day's almanac; a day outside 1901-2050, or no date at all, opens nothing.
    void Open(const SolarDate& day);
    // Escape closes the window. Answers whether the key was the window's.
    bool KeyPress(AlmanacKey key);
    // The window was closed by its close box or the system.
    void Closed() { day_.reset(); }

    // The day shown, while the window is open.
    [[nodiscard]] const std::optional<SolarDate>& Day() const { return day_; }

private:
    AlmanacView& view_;
    std::optional<SolarDate> day_;
};

}  // namespace qelmora

#pragma once

#include "presenter/program_presenter.hpp"
#include "presenter/startup_view.hpp"

// The start-up of every front-end, before any window is made: whether this copy may run, what the
// user is told when it may not or when it cannot tell, and how the program stays reachable.
//
// The checks run in one order. First whether the running mark could be made at all: without it
// the answer "another copy holds the mark" means nothing. A platform whose mark failed either
// counts the copy as the only one (Linux: it runs on and says so) or not (Windows: it says so and
// ends, nothing else starts). Then whether another copy runs: it is told where that copy is (the
// tray icon, or its window where the desktop has no tray) and this copy ends. Last the tray: with
// one the program lives in it, without one its window stays shown.
namespace qelmora::presenter {

// What the platform and the toolkit say at start.
struct StartupFacts {
    bool firstInstance = true;     // no other copy holds the running mark
    bool markUnavailable = false;  // no mark could be made at all
    bool trayAvailable = true;     // the desktop shows tray icons now
};

struct StartupDecision {
    bool run = false;
    Residency residency = Residency::Tray;
};

class StartupPresenter {
public:
    explicit StartupPresenter(StartupView& view) : view_(view) {}

    // Tells the user what the facts call for, waiting for each message, and says whether the
    // program runs and how.
    [[nodiscard]] StartupDecision Start(const StartupFacts& facts);

private:
    StartupView& view_;
};

}  // namespace qelmora::presenter

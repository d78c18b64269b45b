#pragma once

#include "calendarview/calendar_window.hpp"

namespace qelmora {

// The program's one calendar window object. Created when the process starts, before any window,
// so that it captures the start-up date first.
extern xDate TheCalendar;

}  // namespace qelmora

#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "holidays/holiday_store.hpp"
#include "holidays/holiday_update.hpp"

// qelmora-cal holidays: the official holiday schedules.
//   holidays [YEAR]                      the year's schedule (this year's without YEAR) in the
//                                        program's own format, from the file that is in use
//   holidays import FILE                 checks FILE (the common JSON layout or the own format)
//                                        and installs it as its year's file in the user's folder
//   holidays update [--source TEMPLATE] [--timeout SECONDS] [YEAR...]
//                                        fetches the years (this one and the next without YEAR)
//                                        from TEMPLATE, a URL in which {year} stands for the year
// Exit status: 0; 2 with the reason on `err` for a wrong argument, a refused import (nothing is
// written) or an update in which a year failed (each failed year is named).
namespace qelmora::cli {

struct HolidaysContext {
    holidays::HolidayFolders folders;
    int todayYear = 0;  // the computer's year
    std::function<holidays::ScheduleFetcher(std::chrono::milliseconds timeout)> fetcherWithTimeout;
    std::ostream& out;
    std::ostream& err;
};

// args are those after "holidays".
int RunHolidaysCommand(const std::vector<std::string_view>& args, const HolidaysContext& context);

}  // namespace qelmora::cli

#include "app/the_calendar.hpp"

namespace qelmora {

xDate TheCalendar;

}  // namespace qelmora

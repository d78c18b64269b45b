// Reads an iCalendar file with libical, a parser independent of the program's writer and of the
// Python library the import test uses, and checks it against the RFC's property rules. Prints
// the number of events; exits 1 when libical reports any error in the file.
#include <libical/ical.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ics_validate FILE.ics\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
        std::cerr << "not a VCALENDAR\n";
        return 1;
    }
    icalrestriction_check(calendar);
    int events = 0;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ++events;
    }
    const int errors = icalcomponent_count_errors(calendar);
    if (errors != 0) std::cout << icalcomponent_as_ical_string(calendar);
    std::cout << events << " events, " << errors << " errors\n";
    icalcomponent_free(calendar);
    return errors == 0 ? 0 : 1;
}

"""Qelmora's yearly holiday schedule file (resources/holidays/YYYY.txt): reading and writing.

A file is UTF-8 text, one item a line:
    # comment                      (and blank lines: ignored)
    year 2026                      (once, before any day line; equals the file name's year)
    notice TEXT                    (one or more: the government notice the data comes from)
    2026-02-15 off 春节            (a day off belonging to a holiday)
    2026-02-14 work 春节           (an adjusted working day belonging to a holiday)
Day lines are sorted by date, fields separated by single spaces, the name is the rest of the line.

`parse` checks the syntax and returns a `Schedule`; `problems` checks the facts a schedule must
satisfy (dates near its year, make-up days on weekends, holiday names and lengths) and returns a
list of messages, empty when the schedule is sound. Standard library only.
"""
import dataclasses
import datetime
import re

HOLIDAY_NAMES = ("元旦", "春节", "清明节", "劳动节", "端午节", "中秋节", "国庆节", "纪念日")
# A notice that joins the two autumn holidays into one period: one spelling in every file.
JOINED_AUTUMN = "中秋节、国庆节"
ALLOWED_NAMES = HOLIDAY_NAMES + (JOINED_AUTUMN,)

# Plausible number of off days (the whole period, weekends inside it included) per holiday.
OFF_DAY_RANGE = {
    "元旦": (1, 3),
    "春节": (7, 9),
    "清明节": (1, 3),
    "劳动节": (1, 5),
    "端午节": (1, 3),
    "中秋节": (1, 3),
    "国庆节": (7, 8),
    JOINED_AUTUMN: (7, 8),
    "纪念日": (3, 3),
}
# Years whose notices went beyond the usual range: 2007's golden week of 劳动节 and the
# extension of 2020's 春节 by a later notice (to 2020-02-02).
OFF_DAY_RANGE_EXCEPTIONS = {
    (2007, "劳动节"): (7, 7),
    (2020, "春节"): (10, 10),
}
# Dates may lie this many days before 1 January or after 31 December of the schedule's year
# (a notice covers the turn of the year around its 元旦).
EDGE_DAYS = 31
# A make-up working day lies at most this many days from its holiday's period.
WORK_DAY_REACH = 14

KINDS = ("off", "work")
_DAY_LINE = re.compile(r"^(\d{4})-(\d{2})-(\d{2}) (\S+) (\S+)$")
_YEAR_LINE = re.compile(r"^year (\d{4})$")


class FormatError(ValueError):
    """A line that does not follow the format; the message names the line."""


@dataclasses.dataclass(frozen=True)
class Day:
    date: datetime.date
    kind: str  # "off" or "work"
    name: str


@dataclasses.dataclass
class Schedule:
    year: int
    notices: list
    days: list  # of Day, sorted by date

    def off_days(self, name):
        return [day.date for day in self.days if day.kind == "off" and day.name == name]

    def work_days(self, name):
        return [day.date for day in self.days if day.kind == "work" and day.name == name]

    def names(self):
        return sorted({day.name for day in self.days}, key=_name_order)


def _name_order(name):
    return ALLOWED_NAMES.index(name) if name in ALLOWED_NAMES else len(ALLOWED_NAMES)


def parse(text, source="<text>"):
    """Reads one schedule file's text; raises FormatError naming the first bad line."""
    if text.startswith("\ufeff"):
        text = text[1:]
    year = None
    notices = []
    days = []
    for number, raw in enumerate(text.split("\n"), start=1):
        line = raw[:-1] if raw.endswith("\r") else raw
        where = f"{source}:{number}"
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("year"):
            match = _YEAR_LINE.match(line)
            if not match:
                raise FormatError(f"{where}: expected 'year YYYY', found {line!r}")
            if year is not None:
                raise FormatError(f"{where}: a second year line")
            if days:
                raise FormatError(f"{where}: the year line comes after day lines")
            year = int(match.group(1))
        elif line.startswith("notice"):
            if not line.startswith("notice ") or not line[len("notice "):].strip():
                raise FormatError(f"{where}: a notice line without text")
            notices.append(line[len("notice "):].strip())
        else:
            days.append(_parse_day(line, where))
            if year is None:
                raise FormatError(f"{where}: a day line before the year line")
            if len(days) > 1 and days[-1].date <= days[-2].date:
                raise FormatError(f"{where}: {days[-1].date} does not come after {days[-2].date}"
                                  " (day lines are sorted by date, each date once)")
    if year is None:
        raise FormatError(f"{source}: no year line")
    if not notices:
        raise FormatError(f"{source}: no notice line")
    return Schedule(year, notices, days)


def _parse_day(line, where):
    match = _DAY_LINE.match(line)
    if not match:
        raise FormatError(f"{where}: expected 'YYYY-MM-DD off|work NAME' separated by single"
                          f" spaces, found {line!r}")
    year, month, day, kind, name = match.groups()
    try:
        date = datetime.date(int(year), int(month), int(day))
    except ValueError:
        raise FormatError(f"{where}: no such date {year}-{month}-{day}") from None
    if kind not in KINDS:
        raise FormatError(f"{where}: expected 'off' or 'work', found {kind!r}")
    return Day(date, kind, name)


def problems(schedule):
    """The facts a schedule breaks, as messages; an empty list when it is sound."""
    found = []
    first = datetime.date(schedule.year, 1, 1) - datetime.timedelta(days=EDGE_DAYS)
    last = datetime.date(schedule.year, 12, 31) + datetime.timedelta(days=EDGE_DAYS)
    for day in schedule.days:
        if not first <= day.date <= last:
            found.append(f"{day.date} lies too far outside {schedule.year}")
        if day.name not in ALLOWED_NAMES:
            found.append(f"{day.date}: unknown holiday name {day.name!r}")
        if day.kind == "work" and day.date.weekday() < 5:
            found.append(f"{day.date} ({day.date:%A}) is a working day anyway, not a make-up day")
    for name in schedule.names():
        found.extend(_holiday_problems(schedule, name))
    return found


def _holiday_problems(schedule, name):
    off = schedule.off_days(name)
    work = schedule.work_days(name)
    if not off:
        return [f"{name} has make-up days but no day off"]
    found = []
    if (off[-1] - off[0]).days + 1 != len(off):
        found.append(f"{name}: the days off {off[0]}..{off[-1]} are not one unbroken run")
    low, high = OFF_DAY_RANGE_EXCEPTIONS.get((schedule.year, name), OFF_DAY_RANGE.get(name, (1, 0)))
    if name in OFF_DAY_RANGE and not low <= len(off) <= high:
        found.append(f"{name}: {len(off)} days off, expected {low} to {high}")
    reach = datetime.timedelta(days=WORK_DAY_REACH)
    for date in work:
        if not off[0] - reach <= date <= off[-1] + reach:
            found.append(f"{name}: the make-up day {date} lies far from its days off")
    return found


def format_schedule(schedule, header_lines=()):
    """The file text of a schedule: header comment, year, notices, then the day lines."""
    lines = [f"# {line}" if line else "#" for line in header_lines]
    lines.append(f"year {schedule.year}")
    lines.extend(f"notice {notice}" for notice in schedule.notices)
    lines.extend(f"{day.date.isoformat()} {day.kind} {day.name}"
                 for day in sorted(schedule.days, key=lambda day: day.date))
    return "\n".join(lines) + "\n"

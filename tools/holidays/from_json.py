#!/usr/bin/env python3
"""Drafts a year's holiday file (resources/holidays/YYYY.txt) from a per-year JSON file of the
common public layout:

    {"year": 2026, "papers": ["https://www.gov.cn/..."],
     "days": [{"name": "春节", "date": "2026-02-15", "isOffDay": true}, ...]}

Run by hand when a new year's notice is out; the build never runs it. The draft is a starting
point, not the result: read the notice and complete what JSON collections leave out (see
resources/holidays/README.md). What the script changes or doubts is printed on stderr:
- names are brought to the file's set (“五一” -> 劳动节, 国庆节、中秋节 -> 中秋节、国庆节, ...);
- a weekend day between two days off of the same holiday is added as a day off;
- a "work" day on Monday to Friday is dropped (it is a normal working day, e.g. the first
  day back after a holiday, not a make-up day);
- a holiday whose days off touch a weekend that is not listed is named, so that the notice can
  be checked for "与周末连休" (joined with the weekend).

The input is checked before use (a JSON object of the expected shape, real dates, known names);
the output is checked with the same rules as the repository's test, and an existing file is
only replaced with --force.

    python3 tools/holidays/from_json.py 2027.json -o resources/holidays/2027.txt
"""
import argparse
import datetime
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import holiday_file  # noqa: E402

MAX_INPUT_BYTES = 1 << 20
NAME_ALIASES = {
    "新年": "元旦",
    "“五一”": "劳动节",
    "五一": "劳动节",
    "“五一”国际劳动节": "劳动节",
    "国际劳动节": "劳动节",
    "“十一”": "国庆节",
    "十一": "国庆节",
    "国庆节、中秋节": holiday_file.JOINED_AUTUMN,
}


class InputError(ValueError):
    """The JSON file is not a per-year file of the common layout."""


def canonical_name(name):
    name = name.strip()
    if name in holiday_file.ALLOWED_NAMES:
        return name
    if name in NAME_ALIASES:
        return NAME_ALIASES[name]
    if name.endswith("纪念日"):
        return "纪念日"
    raise InputError(f"unknown holiday name {name!r}: add it to NAME_ALIASES if it is a spelling"
                     " of a known holiday")


def read_collection_year(path):
    """The year, the notice addresses and the (date, kind, name) entries of one JSON file."""
    raw = pathlib.Path(path).read_bytes()
    if len(raw) > MAX_INPUT_BYTES:
        raise InputError(f"{path}: larger than {MAX_INPUT_BYTES} bytes, not a per-year file")
    try:
        data = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as error:
        raise InputError(f"{path}: not UTF-8 JSON ({error})") from None
    if not isinstance(data, dict) or not isinstance(data.get("year"), int):
        raise InputError(f"{path}: expected an object with an integer 'year'")
    papers = data.get("papers", [])
    days = data.get("days")
    if not isinstance(papers, list) or not all(isinstance(paper, str) for paper in papers):
        raise InputError(f"{path}: 'papers' is not a list of texts")
    if not isinstance(days, list):
        raise InputError(f"{path}: 'days' is not a list")
    entries = []
    for index, entry in enumerate(days):
        if (not isinstance(entry, dict) or not isinstance(entry.get("name"), str)
                or not isinstance(entry.get("date"), str) or not isinstance(entry.get("isOffDay"), bool)):
            raise InputError(f"{path}: days[{index}] is not {{name, date, isOffDay}}")
        try:
            date = datetime.date.fromisoformat(entry["date"])
        except ValueError:
            raise InputError(f"{path}: days[{index}] has no valid date: {entry['date']!r}") from None
        kind = "off" if entry["isOffDay"] else "work"
        entries.append((date, kind, canonical_name(entry["name"])))
    return data["year"], papers, entries


def draft_schedule(year, papers, entries, warn):
    """A schedule from the entries: duplicate dates refused, weekday 'work' entries dropped,
    weekend gaps inside a holiday's days off filled."""
    by_date = {}
    for date, kind, name in entries:
        if date in by_date and by_date[date] != (kind, name):
            raise InputError(f"{date} is listed twice with different meanings")
        if kind == "work" and date.weekday() < 5:
            warn(f"dropped {date} work {name}: a {date:%A} is a working day anyway")
            continue
        by_date[date] = (kind, name)
    for name in {name for kind, name in by_date.values() if kind == "off"}:
        off = sorted(date for date, (kind, n) in by_date.items() if kind == "off" and n == name)
        for date in _weekend_gaps(off):
            if date not in by_date:
                warn(f"added {date} off {name}: a weekend day inside the holiday's days off")
                by_date[date] = ("off", name)
    days = [holiday_file.Day(date, kind, name) for date, (kind, name) in sorted(by_date.items())]
    notices = [f"{paper} (complete: title, document number, date)" for paper in papers]
    if not notices:
        notices = ["(complete: title, document number, date, address on www.gov.cn)"]
    return holiday_file.Schedule(year, notices, days)


def _weekend_gaps(off_days):
    gaps = []
    for before, after in zip(off_days, off_days[1:]):
        between = [before + datetime.timedelta(days=n) for n in range(1, (after - before).days)]
        if between and all(date.weekday() >= 5 for date in between):
            gaps.extend(between)
    return gaps


def weekend_hints(schedule):
    """Holidays whose days off touch a Saturday or Sunday not in the file."""
    listed = {day.date for day in schedule.days}
    hints = []
    for name in schedule.names():
        off = schedule.off_days(name)
        if not off:
            continue
        neighbours = (off[0] - datetime.timedelta(days=1), off[-1] + datetime.timedelta(days=1))
        for date in neighbours:
            if date.weekday() >= 5 and date not in listed:
                hints.append(f"{name}: {date} ({date:%A}) touches its days off; if the notice says"
                             " 与周末连休 or gives a longer period, add the weekend")
    return hints


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("json_file")
    parser.add_argument("-o", "--output", help="the .txt file to write (default: standard output)")
    parser.add_argument("--force", action="store_true", help="replace an existing output file")
    args = parser.parse_args(argv)

    def warn(message):
        print(f"note: {message}", file=sys.stderr)

    try:
        year, papers, entries = read_collection_year(args.json_file)
        schedule = draft_schedule(year, papers, entries, warn)
    except (InputError, OSError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    for hint in weekend_hints(schedule):
        warn(hint)
    for problem in holiday_file.problems(schedule):
        warn(f"check: {problem}")
    header = [f"Holiday schedule of {year}: days off (off) and make-up working days (work).",
              f"Drafted from a per-year JSON collection file ({pathlib.Path(args.json_file).name});",
              "checked against the notice text below."]
    text = holiday_file.format_schedule(schedule, header)
    if not args.output:
        sys.stdout.write(text)
        return 0
    output = pathlib.Path(args.output)
    if output.exists() and not args.force:
        print(f"error: {output} exists; pass --force to replace it", file=sys.stderr)
        return 2
    if output.name != f"{year}.txt":
        warn(f"the file of {year} is normally named {year}.txt")
    output.write_text(text, encoding="utf-8", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Compares the repository's holiday files with a folder of per-year JSON files of another
collection and prints every date on which they disagree.

Run by hand after adding or correcting a year; the build never runs it. Two JSON layouts are read:
- the common one: {"year": 2026, "days": [{"name": "春节", "date": "2026-02-15", "isOffDay": true}]}
- the one with typed dates: {"year": 2026, "dates": [{"date": "2026-02-14", "name_cn": "春节补班",
  "type": "transfer_workday"}]} ("public_holiday" is a day off).
Only the years present on both sides are compared (a date belongs to the year of its calendar,
whichever file lists it). A date listed on one side only, listed as off on one side and work on
the other, or given to another holiday, is a disagreement; names the other collection spells
differently (“五一”, 国庆节、中秋节, ...) are brought to ours first.

    python3 tools/holidays/crosscheck.py path/to/other-collection [resources/holidays]

Exit status: 0 when both agree, 1 when they disagree somewhere, 2 when a file cannot be read.
"""
import argparse
import datetime
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import from_json  # noqa: E402
import holiday_file  # noqa: E402

REPOSITORY_FOLDER = pathlib.Path(__file__).resolve().parent.parent.parent / "resources" / "holidays"
MAX_FILES = 500
TYPED_KINDS = {"public_holiday": "off", "transfer_workday": "work"}


def read_ours(folder):
    """date -> (kind, name) over every YYYY.txt in the folder, and the years present."""
    days, years = {}, set()
    for path in sorted(pathlib.Path(folder).glob("[0-9][0-9][0-9][0-9].txt")):
        schedule = holiday_file.parse(path.read_text(encoding="utf-8"), str(path))
        years.add(schedule.year)
        for day in schedule.days:
            days[day.date] = (day.kind, day.name)
    return days, years


def read_theirs(folder):
    """date -> (kind, name or None) over every JSON file in the folder, and the years present."""
    paths = sorted(pathlib.Path(folder).glob("*.json"))
    if len(paths) > MAX_FILES:
        raise from_json.InputError(f"{folder}: more than {MAX_FILES} JSON files")
    days, years = {}, set()
    for path in paths:
        if path.stat().st_size > from_json.MAX_INPUT_BYTES:
            raise from_json.InputError(f"{path}: larger than {from_json.MAX_INPUT_BYTES} bytes")
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            raise from_json.InputError(f"{path}: not UTF-8 JSON ({error})") from None
        if not isinstance(data, dict) or not isinstance(data.get("year"), int):
            continue  # an index or schema file, not a year
        years.add(data["year"])
        for date, kind, name in _entries(path, data):
            days[date] = (kind, name)
    return days, years


def _entries(path, data):
    if isinstance(data.get("days"), list):
        _, _, entries = from_json.read_collection_year(path)
        return entries
    if isinstance(data.get("dates"), list):
        return [_typed_entry(path, entry) for entry in data["dates"]]
    raise from_json.InputError(f"{path}: neither 'days' nor 'dates' is a list")


def _typed_entry(path, entry):
    if not isinstance(entry, dict) or entry.get("type") not in TYPED_KINDS:
        raise from_json.InputError(f"{path}: an entry of 'dates' without a known 'type': {entry!r}")
    try:
        date = datetime.date.fromisoformat(str(entry.get("date")))
    except ValueError:
        raise from_json.InputError(f"{path}: no valid date in {entry!r}") from None
    name = str(entry.get("name_cn") or entry.get("name") or "")
    for suffix in ("补班", "调休"):
        name = name.removesuffix(suffix)
    try:
        name = from_json.canonical_name(name)
    except from_json.InputError:
        name = None  # compared by kind only
    return date, TYPED_KINDS[entry["type"]], name


def disagreements(ours, theirs, years):
    found = []
    for date in sorted(set(ours) | set(theirs)):
        if date.year not in years:
            continue
        mine, other = ours.get(date), theirs.get(date)
        if mine is None or other is None:
            side = "ours only" if other is None else "theirs only"
            kind, name = mine or other
            found.append(f"{date} {date:%a}: {side}: {kind} {name or ''}".rstrip())
        elif mine[0] != other[0]:
            found.append(f"{date} {date:%a}: ours {mine[0]} {mine[1]}, theirs {other[0]} {other[1] or ''}".rstrip())
        elif other[1] is not None and mine[1] != other[1]:
            found.append(f"{date} {date:%a}: ours {mine[1]}, theirs {other[1]}")
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("other_collection", help="a folder of per-year JSON files")
    parser.add_argument("ours", nargs="?", default=str(REPOSITORY_FOLDER),
                        help="the folder of YYYY.txt files (default: resources/holidays)")
    args = parser.parse_args(argv)
    try:
        ours, our_years = read_ours(args.ours)
        theirs, their_years = read_theirs(args.other_collection)
    except (holiday_file.FormatError, from_json.InputError, OSError) as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    years = our_years & their_years
    found = disagreements(ours, theirs, years)
    for line in found:
        print(line)
    span = f"{min(years)}-{max(years)}" if years else "none"
    print(f"{len(found)} disagreement(s) over the years both hold ({span}, {len(years)} years)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

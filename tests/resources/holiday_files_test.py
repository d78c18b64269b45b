#!/usr/bin/env python3
"""The holiday schedule files (resources/holidays/YYYY.txt): one a year from 2007 to 2026, each
parses, names its year and notices, and keeps the rules of a schedule (see
tools/holidays/holiday_file.py); a few days are checked against the notices' text, and broken
samples show that the checks catch what they guard against."""
import datetime
import pathlib
import sys
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
HOLIDAYS = ROOT / "resources" / "holidays"
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(ROOT / "tools" / "holidays"))
import holiday_file  # noqa: E402

FIRST_YEAR, LAST_YEAR = 2007, 2026

# (file year, date, kind, name) as the notices state them.
FROM_THE_NOTICES = [
    (2007, "2006-12-30", "work", "元旦"),      # 2006年12月30日（星期六)、31日（星期日）上班
    (2007, "2007-05-07", "off", "劳动节"),     # “五一”：5月1日—7日放假
    (2008, "2007-12-29", "work", "元旦"),      # 12月29日（星期六）上班
    (2008, "2007-12-31", "off", "元旦"),       # 2007年12月30日—2008年1月1日放假
    (2014, "2014-05-31", "off", "端午节"),     # 6月2日放假，与周末连休
    (2015, "2015-09-03", "off", "纪念日"),     # 9月3日至5日调休放假
    (2015, "2015-09-06", "work", "纪念日"),    # 9月6日（星期日）上班
    (2019, "2019-05-04", "off", "劳动节"),     # revised: 5月1日至4日放假调休
    (2019, "2019-05-05", "work", "劳动节"),    # revised: 5月5日（星期日）上班
    (2020, "2020-02-01", "off", "春节"),       # the first notice's make-up Saturday, now a day off
    (2020, "2020-02-02", "off", "春节"),       # extended: 延长2020年春节假期至2月2日
    (2023, "2022-12-31", "off", "元旦"),       # 2022年12月31日至2023年1月2日放假调休
    (2023, "2023-10-08", "work", "中秋节、国庆节"),
    (2026, "2026-02-23", "off", "春节"),       # 2月15日至23日放假调休，共9天
    (2026, "2026-02-28", "work", "春节"),
]
# Days a notice does not make days off or make-up days, though a collection listed them.
NOT_IN_THE_NOTICES = [
    (2020, "2020-02-03"),  # 2月3日（星期一）起正常上班: an ordinary working day
    (2016, "2016-04-30"),  # 5月1日放假，5月2日（星期一）补休: no weekend joined
]

SOUND = "year 2021\nnotice 通知\n2021-02-07 work 春节\n" + "".join(
    f"2021-02-{day:02d} off 春节\n" for day in range(11, 18))
# (what is wrong, file text, a fragment of the expected message)
BROKEN = [
    ("day line before the year", "2021-01-01 off 元旦\nyear 2021\nnotice n\n", "before the year line"),
    ("second year line", "year 2021\nyear 2021\nnotice n\n", "a second year line"),
    ("no notice", "year 2021\n2021-01-01 off 元旦\n", "no notice line"),
    ("empty notice", "year 2021\nnotice \n", "without text"),
    ("dates out of order", "year 2021\nnotice n\n2021-01-02 off 元旦\n2021-01-01 off 元旦\n",
     "does not come after"),
    ("date twice", "year 2021\nnotice n\n2021-01-01 off 元旦\n2021-01-01 off 元旦\n", "does not come after"),
    ("no such date", "year 2021\nnotice n\n2021-02-29 off 春节\n", "no such date"),
    ("two spaces", "year 2021\nnotice n\n2021-01-01  off 元旦\n", "single spaces"),
    ("unknown kind", "year 2021\nnotice n\n2021-01-01 rest 元旦\n", "'off' or 'work'"),
    ("make-up day on a weekday", SOUND.replace("2021-02-07 work", "2021-02-08 work"),
     "is a working day anyway"),
    ("gap in the days off", SOUND.replace("2021-02-14 off 春节\n", ""), "not one unbroken run"),
    ("unknown name", "year 2021\nnotice n\n2021-01-01 off 新年\n", "unknown holiday name"),
    ("date far from its year", "year 2021\nnotice n\n2020-11-01 off 元旦\n", "too far outside"),
    ("too many days off", "year 2021\nnotice n\n" + "".join(
        f"2021-01-{day:02d} off 元旦\n" for day in range(1, 5)), "4 days off, expected 1 to 3"),
    ("make-up day without days off", "year 2021\nnotice n\n2021-02-07 work 春节\n", "no day off"),
    ("make-up day far away", SOUND.replace("2021-02-07 work", "2021-01-09 work"), "lies far from"),
]


def schedule_file(year):
    return HOLIDAYS / f"{year}.txt"


def read_schedule(year):
    path = schedule_file(year)
    return holiday_file.parse(path.read_text(encoding="utf-8"), str(path.relative_to(ROOT)))


class HolidayFilesTest(unittest.TestCase):
    def test_one_file_a_year(self):
        names = sorted(path.name for path in HOLIDAYS.glob("*.txt"))
        self.assertEqual(names, [f"{year}.txt" for year in range(FIRST_YEAR, LAST_YEAR + 1)])

    def test_every_file_is_a_sound_schedule_of_its_year(self):
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            with self.subTest(year=year):
                schedule = read_schedule(year)
                self.assertEqual(schedule.year, year, "the year line differs from the file name")
                self.assertTrue(all("通知" in notice for notice in schedule.notices),
                                f"every notice line names the notice: {schedule.notices}")
                self.assertEqual(holiday_file.problems(schedule), [])

    def test_no_date_in_two_files(self):
        # A notice's days at the turn of the year belong to that notice's file alone, so that all
        # files together give each date one meaning.
        seen = {}
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            for day in read_schedule(year).days:
                with self.subTest(date=day.date):
                    self.assertNotIn(day.date, seen, f"also in {seen.get(day.date)}.txt")
                seen[day.date] = year

    def test_days_stated_by_the_notices(self):
        for year, date, kind, name in FROM_THE_NOTICES:
            with self.subTest(year=year, date=date):
                days = {day.date: day for day in read_schedule(year).days}
                self.assertEqual(days.get(datetime.date.fromisoformat(date)),
                                 holiday_file.Day(datetime.date.fromisoformat(date), kind, name))

    def test_days_the_notices_leave_ordinary(self):
        for year, date in NOT_IN_THE_NOTICES:
            with self.subTest(year=year, date=date):
                dates = {day.date for day in read_schedule(year).days}
                self.assertNotIn(datetime.date.fromisoformat(date), dates)

    def test_revised_years_name_every_notice(self):
        for year in (2015, 2019, 2020):
            with self.subTest(year=year):
                self.assertEqual(len(read_schedule(year).notices), 2)

    def test_the_sound_sample_passes(self):
        self.assertEqual(holiday_file.problems(holiday_file.parse(SOUND)), [])

    def test_broken_samples_are_told(self):
        for what, text, expected in BROKEN:
            with self.subTest(what):
                try:
                    messages = holiday_file.problems(holiday_file.parse(text))
                except holiday_file.FormatError as error:
                    messages = [str(error)]
                self.assertTrue(any(expected in message for message in messages),
                                f"expected {expected!r} among {messages}")


if __name__ == "__main__":
    unittest.main(verbosity=2)

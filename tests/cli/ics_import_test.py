"""Exports reminders with qelmora-cal ics and reads the file back with the icalendar library.

Usage: ics_import_test.py QELMORA_CAL [ICS_VALIDATOR]
The reminders are saved with qelmora-cal reminders add into a temporary store. When the libical
validator is given, the same file must also pass it.
"""
import datetime
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import icalendar

CAL = sys.argv[1]
VALIDATOR = sys.argv[2] if len(sys.argv) > 2 else None

# 中秋 (lunar 八月十五) of 2026-2035, from the Hong Kong Observatory's Gregorian-lunar tables.
MID_AUTUMN = ["2026-09-25", "2027-09-15", "2028-10-03", "2029-09-22", "2030-09-12",
              "2031-10-01", "2032-09-19", "2033-09-08", "2034-09-27", "2035-09-16"]
# 2023 has a leap second month: lunar 二月初十 falls on 1 March and again on 31 March.
LEAP_MONTH_DATES = ["2023-03-01", "2023-03-31"]
TRICKY_NOTE = "买菜, 水果; 路径 C:\\temp\\新\n第二行：打电话"
LONG_NOTE = "很长的提醒" * 20  # 100 characters of three UTF-8 bytes: folded several times


def run(*args):
    return subprocess.run([CAL, *args], check=True, capture_output=True).stdout


class IcsImportTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        store = str(Path(cls.folder.name) / "UserInfo.ini")
        run("reminders", "add", "2026-09-25", "--lunar", "--hour", "10", "--file", store, "中秋\n回家")
        run("reminders", "add", "2023-03-01", "--lunar", "--hour", "17", "--file", store, "二月初十")
        run("reminders", "add", "2024-02-29", "--solar", "--hour", "all", "--file", store, "闰日")
        run("reminders", "add", "2026-01-05", "--solar", "--hour", "12", "--file", store, TRICKY_NOTE)
        run("reminders", "add", "2026-06-01", "--solar", "--hour", "all", "--file", store, LONG_NOTE)
        cls.ics_path = Path(cls.folder.name) / "Qelmora-reminders.ics"
        run("ics", "--from", "2023", "--years", "13", "--file", store, "-o", str(cls.ics_path))
        cls.raw = cls.ics_path.read_bytes()
        cls.second_run = run("ics", "--from", "2023", "--years", "13", "--file", store)
        cls.calendar = icalendar.Calendar.from_ical(cls.raw)
        cls.events = [c for c in cls.calendar.walk() if c.name == "VEVENT"]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def dates_of(self, description):
        return sorted(e.decoded("DTSTART").strftime("%Y-%m-%d") for e in self.events
                      if str(e.get("DESCRIPTION")) == description)

    def test_lines_end_in_crlf_and_fold_at_75_octets_on_character_boundaries(self):
        self.assertTrue(self.raw.endswith(b"\r\n"))
        lines = self.raw[:-2].split(b"\r\n")
        self.assertNotIn(b"\n", b"".join(lines))
        for line in lines:
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # a cut inside a character would not decode
        self.assertTrue(any(line.startswith(b" ") for line in lines), "the long note is folded")

    def test_mid_autumn_birthday_lands_on_each_years_mid_autumn_day(self):
        dates = [d for d in self.dates_of("中秋\n回家") if d >= "2026"]
        self.assertEqual(dates, MID_AUTUMN)

    def test_a_lunar_day_of_a_month_with_a_leap_month_comes_twice_that_year(self):
        dates = self.dates_of("二月初十")
        self.assertEqual([d for d in dates if d.startswith("2023")], LEAP_MONTH_DATES)
        self.assertEqual(len([d for d in dates if d.startswith("2024")]), 1)

    def test_february_29_only_in_leap_years(self):
        self.assertEqual(self.dates_of("闰日"), ["2024-02-29", "2028-02-29", "2032-02-29"])

    def test_every_hour_code_gives_an_all_day_event_without_alarm(self):
        for event in self.events:
            if str(event.get("DESCRIPTION")) != "闰日":
                continue
            start, end = event.decoded("DTSTART"), event.decoded("DTEND")
            self.assertIsInstance(start, datetime.date)
            self.assertNotIsInstance(start, datetime.datetime)
            self.assertEqual(end - start, datetime.timedelta(days=1))
            self.assertEqual([c for c in event.subcomponents if c.name == "VALARM"], [])

    def test_hour_codes_give_timed_events_with_an_alarm_at_their_start(self):
        for description, hour in (("中秋\n回家", 10), ("二月初十", 17), (TRICKY_NOTE, 12)):
            events = [e for e in self.events if str(e.get("DESCRIPTION")) == description]
            self.assertTrue(events)
            for event in events:
                start = event.decoded("DTSTART")
                self.assertIsInstance(start, datetime.datetime)
                self.assertEqual((start.hour, start.minute), (hour, 0))
                alarms = [c for c in event.subcomponents if c.name == "VALARM"]
                self.assertEqual(len(alarms), 1)
                self.assertEqual(alarms[0].decoded("TRIGGER"), datetime.timedelta(0))

    def test_uids_are_unique_and_stable_across_runs(self):
        uids = [str(e.get("UID")) for e in self.events]
        self.assertEqual(len(uids), len(set(uids)))
        again = icalendar.Calendar.from_ical(self.second_run)
        self.assertEqual(uids, [str(e.get("UID")) for e in again.walk() if e.name == "VEVENT"])

    def test_a_note_with_comma_semicolon_backslash_and_line_break_round_trips(self):
        events = [e for e in self.events if str(e.get("DESCRIPTION")) == TRICKY_NOTE]
        self.assertEqual(len(events), 13)  # 5 January of 2023 to 2035
        for event in events:
            self.assertEqual(str(event.get("SUMMARY")), TRICKY_NOTE.split("\n")[0])
        self.assertEqual(self.dates_of(LONG_NOTE)[:2], ["2023-06-01", "2024-06-01"])

    @unittest.skipUnless(VALIDATOR, "no libical validator given")
    def test_libical_reads_the_file_without_errors(self):
        result = subprocess.run([VALIDATOR, str(self.ics_path)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("%d events" % len(self.events), result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

#!/usr/bin/env python3
"""The scripts that keep the holiday files (tools/holidays/): drafting a year from a JSON
collection file and comparing the files with another collection. Small JSON samples in a
temporary folder; nothing leaves the machine."""
import contextlib
import datetime
import io
import json
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, str(ROOT / "tools" / "holidays"))
import crosscheck  # noqa: E402
import from_json  # noqa: E402
import holiday_file  # noqa: E402

D = datetime.date.fromisoformat

# 2020 as a collection lists it: a 国庆节、中秋节 spelling, the weekday back at work after the
# extended 春节 as a "work" day, and a weekend hole inside 清明节's days off.
COLLECTION_2020 = {
    "year": 2020,
    "papers": ["http://www.gov.cn/zhengce/zhengceku/2019-11/21/content_5454164.htm"],
    "days": [
        {"name": "春节", "date": "2020-01-19", "isOffDay": False},
        *({"name": "春节", "date": f"2020-01-{day}", "isOffDay": True} for day in range(24, 32)),
        {"name": "春节", "date": "2020-02-01", "isOffDay": True},
        {"name": "春节", "date": "2020-02-02", "isOffDay": True},
        {"name": "春节", "date": "2020-02-03", "isOffDay": False},
        {"name": "清明节", "date": "2020-04-03", "isOffDay": True},
        {"name": "清明节", "date": "2020-04-06", "isOffDay": True},
        {"name": "国庆节、中秋节", "date": "2020-10-01", "isOffDay": True},
        {"name": "“五一”", "date": "2020-05-01", "isOffDay": True},
    ],
}


def write_json(folder, name, data):
    path = pathlib.Path(folder) / name
    path.write_text(json.dumps(data, ensure_ascii=False), encoding="utf-8")
    return path


class DraftFromJsonTest(unittest.TestCase):
    def draft(self, data):
        with tempfile.TemporaryDirectory() as folder:
            year, papers, entries = from_json.read_collection_year(write_json(folder, "y.json", data))
        notes = []
        return from_json.draft_schedule(year, papers, entries, notes.append), notes

    def test_names_weekday_work_and_weekend_holes(self):
        schedule, notes = self.draft(COLLECTION_2020)
        days = {day.date: (day.kind, day.name) for day in schedule.days}
        expectations = [
            ("2020-02-03", None),                          # a Monday: no make-up day
            ("2020-04-04", ("off", "清明节")),              # Saturday inside the days off
            ("2020-04-05", ("off", "清明节")),
            ("2020-10-01", ("off", holiday_file.JOINED_AUTUMN)),
            ("2020-05-01", ("off", "劳动节")),
            ("2020-01-19", ("work", "春节")),
        ]
        for date, expected in expectations:
            with self.subTest(date=date):
                self.assertEqual(days.get(D(date)), expected)
        self.assertTrue(any("dropped 2020-02-03" in note for note in notes), notes)
        self.assertEqual(schedule.notices[0].split()[0], COLLECTION_2020["papers"][0])

    def test_a_holiday_touching_an_unlisted_weekend_is_named(self):
        schedule, _ = self.draft({"year": 2019, "papers": [], "days": [
            {"name": "清明节", "date": "2019-04-05", "isOffDay": True}]})
        hints = from_json.weekend_hints(schedule)
        self.assertEqual(len(hints), 1)
        self.assertIn("2019-04-06", hints[0])

    def test_bad_input_is_refused(self):
        cases = [
            ("not an object", [1, 2]),
            ("no year", {"days": []}),
            ("days not a list", {"year": 2020, "days": {}}),
            ("entry without isOffDay", {"year": 2020, "days": [{"name": "元旦", "date": "2020-01-01"}]}),
            ("no such date", {"year": 2020, "days": [{"name": "元旦", "date": "2020-02-30", "isOffDay": True}]}),
            ("unknown name", {"year": 2020, "days": [{"name": "植树节", "date": "2020-03-12", "isOffDay": True}]}),
            ("one date, two meanings", {"year": 2020, "days": [
                {"name": "元旦", "date": "2020-01-01", "isOffDay": True},
                {"name": "元旦", "date": "2020-01-01", "isOffDay": False}]}),
        ]
        for what, data in cases:
            with self.subTest(what), self.assertRaises(from_json.InputError):
                self.draft(data)

    def test_an_existing_file_is_kept_without_force(self):
        with tempfile.TemporaryDirectory() as folder:
            source = write_json(folder, "2020.json", COLLECTION_2020)
            target = pathlib.Path(folder) / "2020.txt"
            target.write_text("kept\n", encoding="utf-8")
            with contextlib.redirect_stderr(io.StringIO()):
                refused = from_json.main([str(source), "-o", str(target)])
                replaced = from_json.main([str(source), "-o", str(target), "--force"])
            self.assertEqual(refused, 2)
            self.assertEqual(replaced, 0)
            self.assertEqual(holiday_file.parse(target.read_text(encoding="utf-8")).year, 2020)


class CrosscheckTest(unittest.TestCase):
    OURS = "year 2020\nnotice 通知\n2020-01-19 work 春节\n2020-01-24 off 春节\n2020-10-01 off 中秋节、国庆节\n"

    def compare(self, their_files):
        with tempfile.TemporaryDirectory() as ours, tempfile.TemporaryDirectory() as theirs:
            (pathlib.Path(ours) / "2020.txt").write_text(self.OURS, encoding="utf-8")
            for name, data in their_files.items():
                write_json(theirs, name, data)
            our_days, our_years = crosscheck.read_ours(ours)
            their_days, their_years = crosscheck.read_theirs(theirs)
        return crosscheck.disagreements(our_days, their_days, our_years & their_years)

    def test_agreement_in_either_layout(self):
        common = {"year": 2020, "days": [
            {"name": "春节", "date": "2020-01-19", "isOffDay": False},
            {"name": "春节", "date": "2020-01-24", "isOffDay": True},
            {"name": "国庆节、中秋节", "date": "2020-10-01", "isOffDay": True}]}
        typed = {"year": 2020, "dates": [
            {"date": "2020-01-19", "name_cn": "春节补班", "type": "transfer_workday"},
            {"date": "2020-01-24", "name_cn": "春节", "type": "public_holiday"},
            {"date": "2020-10-01", "name_cn": "中秋节、国庆节", "type": "public_holiday"}]}
        for layout, data in (("common", common), ("typed", typed)):
            with self.subTest(layout):
                self.assertEqual(self.compare({"2020.json": data}), [])

    def test_each_kind_of_disagreement_is_told(self):
        found = self.compare({"2020.json": {"year": 2020, "days": [
            {"name": "春节", "date": "2020-01-19", "isOffDay": True},       # kind differs
            {"name": "元旦", "date": "2020-01-24", "isOffDay": True},       # name differs
            {"name": "春节", "date": "2020-02-03", "isOffDay": False}]},   # theirs only
            "2021.json": {"year": 2021, "days": [                          # a year we lack
                {"name": "元旦", "date": "2021-01-01", "isOffDay": True}]}})
        expected = ["2020-01-19 Sun: ours work 春节, theirs off 春节",
                    "2020-01-24 Fri: ours 春节, theirs 元旦",
                    "2020-02-03 Mon: theirs only: work 春节",
                    "2020-10-01 Thu: ours only: off 中秋节、国庆节"]
        self.assertEqual(found, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)

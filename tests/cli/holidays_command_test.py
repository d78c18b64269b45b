"""qelmora-cal's holiday commands end to end, with a private user folder ($XDG_DATA_HOME).

Usage: holidays_command_test.py QELMORA_CAL FIXTURES [ICS_VALIDATOR]
- holidays import: good files are installed, refused ones exit 2 with the reason and write nothing;
- holidays update: against a server on the loopback address that serves a good year, a year not
  yet published, malformed JSON, oversized bodies, a 404 and an answer slower than the time-out;
  only the good year changes the folder;
- the grid's badges, and ics --holidays --festivals --terms read back by the icalendar library
  and, when given, by libical.
"""
import http.server
import re
import socket
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

import icalendar

CAL = sys.argv[1]
FIXTURES = Path(sys.argv[2])
VALIDATOR = sys.argv[3] if len(sys.argv) > 3 else None

NOT_PUBLISHED = b'{"year": 2027, "papers": [], "days": []}'
OVERSIZED = b'{"year": 2029, "days": [' + b" " * 100_000 + b"]}"
SLOW_SECONDS = 20  # the test's time-out is 1 second; the server gives up waiting at tear-down


class ScheduleServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), ScheduleHandler)
        self.released = threading.Event()


class ScheduleHandler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, body, length=True):
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        if length:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        try:
            if self.path == "/2026.json":
                self.answer((FIXTURES / "2026.json").read_bytes())
            elif self.path == "/2027.json":
                self.answer(NOT_PUBLISHED)
            elif self.path == "/2028.json":
                self.answer(b'{"year": 2028, "days": [')
            elif self.path == "/2029.json":
                self.answer(OVERSIZED)
            elif self.path == "/2032.json":
                self.close_connection = True
                self.answer(OVERSIZED.replace(b"2029", b"2032"), length=False)
            elif self.path == "/2033.json":
                self.send_response(302)  # to itself, for ever
                self.send_header("Location", "/2033.json")
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif self.path == "/2034.json":
                self.answer(b'{"year": 2034, "papers": ["n"], "days": [{"name": "\xe5\x85\x83\xe6\x97\xa6",'
                            b' "date": "2034-01-01", "isOffDay": true}]}')
            elif self.path == "/2035.json":
                self.answer(b'{"year": 2035, "papers": [' + b",".join([b'"a"'] * 15000) + b'], "days": []}')
            elif self.path == "/2031.json":
                self.server.released.wait(SLOW_SECONDS)
                self.answer(b'{"year": 2031, "days": []}')
            else:
                self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass


class HolidaysCommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        # English messages, whatever the locale of the machine that runs the test.
        self.env = dict(os.environ, XDG_DATA_HOME=str(self.root / "data"), HOME=str(self.root), LC_ALL="C")
        self.user = self.root / "data" / "Qelmora" / "holidays"

    def tearDown(self):
        self.folder.cleanup()

    def run_cal(self, *args, env=None):
        return subprocess.run([CAL, *args], capture_output=True, text=True, env=env or self.env, timeout=60)

    def user_files(self):
        if not self.user.exists():
            return {}
        return {p.name: p.read_bytes() for p in sorted(self.user.iterdir())}

    def test_import_installs_the_json_layout_and_the_own_format(self):
        for name in ("2026.json", "2026.txt"):
            result = self.run_cal("holidays", "import", str(FIXTURES / name))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn("(39 days)", result.stdout)
            listed = self.run_cal("holidays", "2026")
            self.assertEqual(listed.returncode, 0, listed.stderr)
            self.assertIn("2026-02-17 off 春节\n", listed.stdout)
            self.assertIn("2026-02-14 work 春节\n", listed.stdout)
            self.assertIn(str(self.user / "2026.txt"), listed.stdout)

    def test_refused_imports_exit_2_with_the_reason_and_write_nothing(self):
        bad = self.root / "bad"
        bad.mkdir()
        cases = {
            "malformed.json": (b'{"year": 2026, "days": [', "JSON"),
            "twice.json": (b'{"year": 2026, "days": [{"name": "a", "date": "2026-01-01", "isOffDay": true},'
                           b'{"name": "b", "date": "2026-01-01", "isOffDay": false}]}', "2026-01-01"),
            "blank-name.txt": (b"year 2026\n2026-01-01 off \n", "2026-01-01: the name is empty"),
            "outside.txt": (b"year 2026\n2025-06-01 off x\n", "2025-06-01"),
            "empty.json": (NOT_PUBLISHED, "not yet published"),
            "huge.json": (OVERSIZED, "larger than 64 KB"),
        }
        self.user.mkdir(parents=True)
        (self.user / "2026.txt").write_bytes(b"year 2026\n2026-01-01 off \xe5\x85\x83\xe6\x97\xa6\n")
        before = self.user_files()
        for name, (content, reason) in cases.items():
            (bad / name).write_bytes(content)
            result = self.run_cal("holidays", "import", str(bad / name))
            self.assertEqual(result.returncode, 2, name)
            self.assertIn(reason, result.stderr, name)
            self.assertEqual(self.user_files(), before, name)
        missing = self.run_cal("holidays", "import", str(bad / "none.json"))
        self.assertEqual(missing.returncode, 2)
        self.assertIn("no such file", missing.stderr)

    def test_update_installs_good_years_only_and_names_each_failed_year(self):
        server = ScheduleServer()
        thread = threading.Thread(target=server.serve_forever)
        thread.start()
        try:
            self.user.mkdir(parents=True)
            for year in (2028, 2029, 2030, 2031, 2032, 2033, 2035):
                (self.user / f"{year}.txt").write_text(f"year {year}\n{year}-01-01 off 元旦\n", encoding="utf-8")
            # A year file that is a link to a file of the user's: replaced, its target untouched.
            bashrc = self.root / ".bashrc"
            bashrc.write_bytes(b"export PATH=$HOME/bin:$PATH\n")
            (self.user / "2034.txt").symlink_to(bashrc)
            before = self.user_files()
            source = "http://127.0.0.1:%d/{year}.json" % server.server_address[1]
            result = self.run_cal("holidays", "update", "--source", source, "--timeout", "1",
                                  "2026", "2027", "2028", "2029", "2030", "2031", "2032", "2033", "2034", "2035")
        finally:
            server.released.set()
            server.shutdown()
            thread.join()
            server.server_close()
        self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
        self.assertIn("2028, 2029, 2031, 2032, 2033, 2035", result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "2026: updated (39 days)")
        self.assertEqual(lines[1], "2027: not yet published; nothing was changed")
        self.assertEqual(lines[4], "2030: not yet published; nothing was changed")  # an HTTP 404
        self.assertEqual(lines[8], "2034: updated (1 days)")
        failed = [lines[2], lines[3], lines[5], lines[6], lines[7], lines[9]]
        for line, reason in zip(failed, ("JSON", "64 KB", "timed out", "64 KB", "redirect was refused", "too many papers")):
            self.assertIn("not updated", line)
            self.assertIn(reason, line)
        self.assertNotIn("HTTP", result.stdout)
        self.assertEqual(bashrc.read_bytes(), b"export PATH=$HOME/bin:$PATH\n")
        self.assertFalse((self.user / "2034.txt").is_symlink())
        after = self.user_files()
        self.assertIn(b"2026-02-17 off \xe6\x98\xa5\xe8\x8a\x82\n", after.pop("2026.txt"))
        self.assertIn(b"2034-01-01 off", after.pop("2034.txt"))
        before.pop("2034.txt")
        self.assertEqual(after, before)  # 2027 not written, the others as they were
        self.assertEqual([p.name for p in self.user.iterdir() if p.name.startswith(".")], [])

    def test_messages_speak_the_locales_language(self):
        """Each of the terminal's own messages, under a Chinese locale and under C: one language,
        the reasons a holiday schedule is refused for and the lines of an update included."""
        bad = self.root / "bad.json"
        bad.write_bytes(b'{"year": 2026, "days": [')
        cases = [
            ("2026", "13"),
            ("day", "2026-02-30"),
            ("--tsv", "2026-02-02"),
            ("--tsv", "2026-03-01", "2026-02-01"),
            ("--no-holidays", "day", "2026-02-02"),
            ("1", "2", "3"),
            ("holidays", "1900"),
            ("holidays", "import", str(bad)),
            ("holidays", "import", str(self.root / "none.json")),
            ("holidays", "update", "--timeout", "0"),
            ("holidays", "update", "--source", "ftp://127.0.0.1/{year}"),
            ("reminders", "add", "2026-03-08", "--solar", "--lunar", "x"),
            ("reminders", "next", "0"),
            ("reminders", "delete", "2026-03-08", "--solar", "--file", str(self.root / "none.ini")),
            ("ics", "--years", "0"),
            ("ics", "--bogus"),
        ]
        chinese = dict(self.env, LC_ALL="zh_CN.UTF-8")
        english_words = re.compile(r"\b(the|is|not|takes|no|cannot|nothing|unknown|unexpected|lies|needs|Try|updated)\b")

        def assert_one_language(args, zh_text, c_text):
            for line in zh_text.splitlines():
                # The store's specified headline stays as it is; the reason after it is Chinese.
                line = line.replace("qelmora-cal", "").replace("Unable to read ", "")
                if not line.strip():
                    continue
                self.assertRegex(line, "[\u4e00-\u9fff]", args)
                words = re.sub(r"--[a-z-]+", "", line.replace(str(self.root), ""))  # the options' own names
                self.assertNotRegex(words, english_words, args)
            self.assertNotRegex(c_text, "[\u4e00-\u9fff]", args)

        for args in cases:
            zh = self.run_cal(*args, env=chinese)
            c = self.run_cal(*args)
            self.assertEqual(zh.returncode, 2, args)
            self.assertEqual(c.returncode, 2, args)
            assert_one_language(args, zh.stderr, c.stderr)

        # What succeeds speaks too: the help, and the notice of a year without a schedule.
        zh, c = self.run_cal("--help", env=chinese), self.run_cal("--help")
        self.assertEqual((zh.returncode, c.returncode), (0, 0))
        self.assertTrue(zh.stdout.startswith("用法："), zh.stdout)
        self.assertTrue(c.stdout.startswith("Usage:"), c.stdout)
        # Both name every command and option.
        commands = re.compile(r"qelmora-cal(?: [a-z]+)*|--[a-z-]+")
        self.assertEqual(set(commands.findall(zh.stdout)), set(commands.findall(c.stdout)))
        zh, c = self.run_cal("holidays", "2050", env=chinese), self.run_cal("holidays", "2050")
        self.assertEqual((zh.returncode, c.returncode, zh.stdout, c.stdout), (0, 0, "", ""))
        assert_one_language(("holidays", "2050"), zh.stderr, c.stderr)

        # A schedule file the store refuses: the line that passes over it, in either language.
        self.user.mkdir(parents=True)
        (self.user / "2040.txt").write_bytes(b"year 2040\n2040-01-01 sometimes x\n")
        zh, c = self.run_cal("holidays", "2040", env=chinese), self.run_cal("holidays", "2040")
        self.assertIn("日期之后应为 off 或 work", zh.stderr)
        self.assertIn("a date must be followed by off or work", c.stderr)
        assert_one_language(("holidays", "2040"), zh.stderr, c.stderr)

    def test_update_failures_read_as_words_in_either_language(self):
        server = ScheduleServer()
        thread = threading.Thread(target=server.serve_forever)
        thread.start()
        try:
            source = "http://127.0.0.1:%d/{year}.json" % server.server_address[1]
            closed = socket.socket()
            closed.bind(("127.0.0.1", 0))
            closed_port = closed.getsockname()[1]
            closed.close()  # nothing listens there now
            chinese = dict(self.env, LC_ALL="zh_CN.UTF-8")
            years = ("2027", "2028", "2030", "2033")
            result = self.run_cal("holidays", "update", "--source", source, "--timeout", "5", *years, env=chinese)
            english = self.run_cal("holidays", "update", "--source", source, "--timeout", "5", *years)
            closed_source = "http://127.0.0.1:%d/{year}.json" % closed_port
            refused = self.run_cal("holidays", "update", "--source", closed_source, "2026", env=chinese)
            refused_english = self.run_cal("holidays", "update", "--source", closed_source, "2026")
        finally:
            server.released.set()
            server.shutdown()
            thread.join()
            server.server_close()
        self.assertEqual(result.stdout.splitlines(), [
            "2027年：尚未发布，未作改动",  # an empty list of days
            "2028年：未更新：数据无效：不是有效的 JSON",
            "2030年：尚未发布，未作改动",  # an HTTP 404
            "2033年：未更新：服务器的转向未被接受（转向 http 地址或转向过多）",
        ])
        self.assertEqual(result.stderr, "qelmora-cal: 未更新：2028, 2033\n")
        self.assertEqual(refused.stdout, "2026年：未更新：无法连接服务器\n")
        self.assertEqual(refused.stderr, "qelmora-cal: 未更新：2026\n")
        self.assertEqual(english.stdout.splitlines(), [
            "2027: not yet published; nothing was changed",
            "2028: not updated: invalid data: not valid JSON",
            "2030: not yet published; nothing was changed",
            "2033: not updated: the server's redirect was refused (to an http address, or too many)",
        ])
        self.assertEqual(english.stderr, "qelmora-cal: not updated: 2028, 2033\n")
        self.assertEqual(refused_english.stdout, "2026: not updated: no connection to the server\n")
        self.assertEqual(refused_english.stderr, "qelmora-cal: not updated: 2026\n")

    def test_update_refuses_a_source_without_year_or_of_another_scheme(self):
        for source in ("http://127.0.0.1:9/2026.json", "file:///etc/{year}", "ftp://127.0.0.1/{year}"):
            result = self.run_cal("holidays", "update", "--source", source, "2026")
            self.assertEqual(result.returncode, 2, source)
            self.assertIn("cannot be used", result.stderr)
        self.assertEqual(self.user_files(), {})

    def test_grid_shows_badges_unless_told_not_to(self):
        self.run_cal("holidays", "import", str(FIXTURES / "2026.txt"))
        grid = self.run_cal("2026", "2").stdout
        self.assertIn("17休", grid)
        self.assertIn("14班", grid)
        plain = self.run_cal("2026", "2", "--no-holidays").stdout
        self.assertNotIn("休", plain)
        self.assertNotIn("14班", plain)
        tsv = self.run_cal("--tsv", "2026-02-14", "2026-02-14").stdout.splitlines()
        row = dict(zip(tsv[0].split("\t"), tsv[1].split("\t")))
        self.assertEqual((row["holiday_name"], row["holiday_kind"]), ("春节", "work"), tsv[1])

    def test_ics_with_holidays_festivals_and_terms(self):
        self.run_cal("holidays", "import", str(FIXTURES / "2026.txt"))
        store = self.root / "UserInfo.ini"
        store.write_bytes(b"")
        out = self.root / "calendar.ics"
        args = ("ics", "--from", "2026", "--years", "1", "--holidays", "--festivals", "--terms", "--file", str(store))
        self.assertEqual(self.run_cal(*args, "-o", str(out)).returncode, 0)
        again = subprocess.run([CAL, *args], capture_output=True, env=self.env, check=True).stdout
        events = [c for c in icalendar.Calendar.from_ical(out.read_bytes()).walk() if c.name == "VEVENT"]
        by_day = {}
        for event in events:
            by_day.setdefault(event.decoded("DTSTART").isoformat(), set()).add(str(event.get("SUMMARY")))
        self.assertTrue({"春节 · 休", "春节"} <= by_day["2026-02-17"], by_day["2026-02-17"])
        self.assertTrue({"清明节 · 休", "清明节", "清明"} <= by_day["2026-04-05"], by_day["2026-04-05"])
        self.assertEqual(by_day["2026-02-14"], {"春节 · 调休上班", "情人节"})
        self.assertEqual(sum(1 for e in events if "UID" in e and "-term-" in str(e["UID"])), 24)
        self.assertEqual(sum(1 for e in events if "-holiday@" in str(e["UID"])), 39)
        uids = [str(e["UID"]) for e in events]
        self.assertEqual(len(uids), len(set(uids)))
        self.assertEqual(uids, [str(e["UID"]) for e in icalendar.Calendar.from_ical(again).walk()
                                if e.name == "VEVENT"])
        if VALIDATOR:
            result = subprocess.run([VALIDATOR, str(out)], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertIn("%d events" % len(events), result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

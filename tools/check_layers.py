#!/usr/bin/env python3
"""Checks the layering of the source tree and prints the folder graph.

- Each folder includes only the folders its layer may use (ALLOWED below); the folder graph has no
  cycle.
- The core (engine/, holidays/, shell/, calendarview/, reminders/, presenter/), the assembly and cli/ use no Qt, directly or through
  an include: Qt lives in the Qt front-end (app/) and what it shares (qtsupport/).
- No preprocessor condition on the operating system outside platform/, and no Windows header
  outside platform/ and the Win32 front-end.

Exits 1 and names each offending include or line when a rule is broken.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_FOLDERS = ["engine", "platform", "holidays", "shell", "calendarview", "reminders", "presenter", "assembly",
                  "qtsupport", "cli", "app", "frontend-win32"]
# Which folders a folder may include, besides itself.
ALLOWED = {
    "engine": set(),
    "platform": set(),
    "holidays": {"engine", "platform"},
    "shell": {"platform", "holidays"},
    "reminders": {"engine", "platform"},
    "calendarview": {"engine", "holidays", "reminders"},
    "presenter": {"engine", "platform", "holidays", "shell", "calendarview", "reminders"},
    "assembly": {"engine", "platform", "holidays", "shell", "calendarview", "reminders", "presenter"},
    "qtsupport": {"calendarview", "presenter"},
    "cli": {"engine", "platform", "holidays", "calendarview", "reminders"},
    "app": {"engine", "platform", "holidays", "shell", "calendarview", "reminders", "presenter", "assembly", "qtsupport"},
    "frontend-win32": {"engine", "platform", "holidays", "shell", "calendarview", "reminders", "presenter", "assembly"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]')
WINDOWS_HEADER = re.compile(r'^(windows|winuser|shellapi|commctrl|commdlg|shlobj|shobjidl|winhttp|winreg|wingdi|uxtheme|dwmapi)\.h$', re.IGNORECASE)
WINDOWS_HEADER_FOLDERS = ("platform", "frontend-win32")
OS_CONDITION = re.compile(r'^\s*#\s*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|WIN32|__linux__|__APPLE__|__unix__|Q_OS_\w+|_MSC_VER)\b')


def sources():
    for folder in SOURCE_FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".hpp", ".cpp", ".h", ".cc"):
                yield folder, path


def includes_of(path):
    for line in path.read_text(encoding="utf-8").splitlines():
        match = INCLUDE.match(line)
        if match:
            yield match.group(1), match.group(2)


QT_FREE_FOLDERS = ("engine", "holidays", "shell", "calendarview", "reminders", "presenter", "assembly", "cli")


def qt_users(files):
    """The files that include a Qt header, directly or through project headers."""
    direct = {rel for rel, path in files.items()
              if any(kind == "<" and name.startswith("Q") for kind, name in includes_of(path))}
    users = set(direct)
    changed = True
    while changed:
        changed = False
        for rel, path in files.items():
            if rel not in users and any(kind == '"' and name in users for kind, name in includes_of(path)):
                users.add(rel)
                changed = True
    return users


def find_cycle(graph):
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return trail + [node, target]
            if target not in state:
                cycle = visit(target, trail + [node])
                if cycle:
                    return cycle
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node, [])
            if cycle:
                return cycle
    return None


def main():
    problems = []
    graph = {}
    files = {path.relative_to(ROOT).as_posix(): path for _, path in sources()}
    qt_files = qt_users(files)
    for folder, path in sources():
        relative = path.relative_to(ROOT).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if folder != "platform" and OS_CONDITION.match(line):
                problems.append(f"{relative}:{number}: condition on the operating system outside platform/")
        for kind, name in includes_of(path):
            if kind == "<" and folder not in WINDOWS_HEADER_FOLDERS and WINDOWS_HEADER.match(name):
                problems.append(f"{relative}: includes the Windows header {name} outside platform/ and frontend-win32/")
            if kind != '"' or "/" not in name:
                continue
            target = name.split("/", 1)[0]
            if target not in ALLOWED:
                continue
            if target != folder:
                graph.setdefault(folder, set()).add(target)
                if target not in ALLOWED[folder]:
                    problems.append(f"{relative}: {folder}/ may not include {name}")
        if folder in QT_FREE_FOLDERS and relative in qt_files:
            problems.append(f"{relative}: uses Qt in the Qt-free {folder}/")
    for folder in SOURCE_FOLDERS:
        if (ROOT / folder).is_dir():
            print(f"{folder} -> {', '.join(sorted(graph.get(folder, ()))) or '(nothing)'}")
    cycle = find_cycle(graph)
    if cycle:
        problems.append("folder cycle: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    print("layers: ok" if not problems else f"layers: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

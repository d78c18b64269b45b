#!/usr/bin/env bash
# Sets up a Wine prefix for the Windows program's window tests and prints nothing on success.
#   scripts/setup-wine-prefix.sh FOLDER
# FOLDER receives the Chinese locale (locale/) and the prefix (prefix/). Run the tests with
#   LOCPATH=FOLDER/locale LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 WINEPREFIX=FOLDER/prefix
#   WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" (no installer dialogs, no Linux menu entries)
# The prefix gets:
# - code page 936, which Wine takes from the Unix locale (zh_CN.UTF-8, generated here);
# - the Windows faces 宋体/SimSun, 黑体/SimHei and 隶书/LiSu mapped to the installed AR PL UMing,
#   Noto Sans CJK SC and AR PL UKai (WenQuanYi Zen Hei drops strokes at small sizes under Wine);
# - Marlett, which draws the caption buttons and the up-down arrows (Debian's fonts-wine keeps
#   it where this Wine does not look);
# - a virtual desktop of 1024 x 768, whose taskbar has a notification area.
# No wineserver of the prefix is left running: the tests start their own, with their display.
set -euo pipefail
folder="$(mkdir -p "$1" && cd "$1" && pwd)"

locales="$folder/locale"
if [ ! -f "$locales/zh_CN.UTF-8/LC_CTYPE" ]; then
  mkdir -p "$locales"
  # localedef fails on mere warnings; what counts is that the locale was written.
  localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" 2>/dev/null || [ -f "$locales/zh_CN.UTF-8/LC_CTYPE" ]
fi
prefix="$folder/prefix"
mkdir -p "$prefix"
# Set per command: bash itself would warn that it cannot use the private locale.
in_prefix() {
  LOCPATH="$locales" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 WINEPREFIX="$prefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" "$@"
}

if [ ! -f "$prefix/.qelmora-ready" ]; then
  in_prefix wine cmd /c exit >/dev/null 2>&1
  fonts="$prefix/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  registry="$folder/qelmora-prefix.reg"
  # regedit reads UTF-16 files with this header; the face names are Chinese.
  iconv -f UTF-8 -t UTF-16 > "$registry" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="AR PL UMing CN"
"SimSun"="AR PL UMing CN"
"黑体"="Noto Sans CJK SC"
"SimHei"="Noto Sans CJK SC"
"隶书"="AR PL UKai CN"
"LiSu"="AR PL UKai CN"

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1024x768"
REG
  in_prefix wine regedit /S "$registry" >/dev/null 2>&1
  # The settings take effect for the programs of the next wineserver.
  in_prefix wineserver -k || true
  in_prefix wineserver -w
  touch "$prefix/.qelmora-ready"
fi

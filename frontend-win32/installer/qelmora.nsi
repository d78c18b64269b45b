; The Windows installer: a per-user install that needs no administrator rights and never writes
; HKEY_LOCAL_MACHINE. It installs qelmora.exe under %LOCALAPPDATA%\Programs\Qelmora, adds a
; Start-menu entry and an entry in the user's list of installed programs. The uninstaller
; removes what the installer wrote and the program's start-at-login value, and keeps UserInfo.ini
; (the user's reminders). Built by scripts/package-windows.sh:
;   makensis -DEXE=<qelmora.exe> -DOUTFILE=<setup.exe> -DVERSION=<version> qelmora.nsi
Unicode true
; A 64-bit installer for the 64-bit program (Wine without 32-bit support runs it too).
Target amd64-unicode
!ifndef EXE
  !error "Pass the program with -DEXE=<path of qelmora.exe>"
!endif
!ifndef OUTFILE
  !error "Pass the installer's path with -DOUTFILE=<path>"
!endif
!ifndef VERSION
  !error "Pass the version with -DVERSION=<version>"
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Qelmora"
; The running program's main window (frontend-win32/main_window.hpp) and its tray menu's command
; 关闭退出程序, which ends it as the user would.
!define MAIN_WINDOW_CLASS "QelmoraMainWindow"
!define QUIT_COMMAND 3
!define WM_COMMAND 0x0111
; How long a running copy may take to end, in steps of 100 ms.
!define END_WAIT_STEPS 100
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Qelmora"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Qelmora"
SetCompressor /SOLID lzma
ShowInstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Qelmora"
VIAddVersionKey "FileDescription" "Qelmora installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Qelmora developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The installer's own texts follow the user's language: Chinese under a Chinese system, English
; otherwise.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"
LangString RunningAsk ${LANG_ENGLISH} "Qelmora is running. It will be closed first (its reminders are kept); choose Cancel to leave everything as it is."
LangString RunningAsk ${LANG_SIMPCHINESE} "Qelmora 正在运行。确定后先关闭它（提醒都会保留）；选择取消则不作任何改动。"
LangString StillRunning ${LANG_ENGLISH} "Qelmora is still running and could not be closed, so nothing was changed. Choose 关闭退出程序 in its tray menu, then try again."
LangString StillRunning ${LANG_SIMPCHINESE} "Qelmora 仍在运行，无法关闭，因此未作任何改动。请在它的托盘菜单中选择“关闭退出程序”后再试一次。"

; A running copy holds qelmora.exe: it can be neither replaced nor removed, and a copy left running
; would have nothing left to remove it. Both the installer and the uninstaller first ask it to end
; through its window (telling the user when they see pages) and wait a bounded time, for the
; window and then for the program's file to be free; a copy that does not end stops them before
; they change anything, with exit code 2 when silent.
!macro END_RUNNING_PROGRAM PREFIX
Function ${PREFIX}EndRunningProgram
  FindWindow $0 "${MAIN_WINDOW_CLASS}"
  StrCmp $0 0 fileFree
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(RunningAsk)" /SD IDOK IDOK askToEnd
  Quit
askToEnd:
  SendMessage $0 ${WM_COMMAND} ${QUIT_COMMAND} 0 /TIMEOUT=5000
  StrCpy $1 0
waitWindow:
  FindWindow $0 "${MAIN_WINDOW_CLASS}"
  StrCmp $0 0 fileFree
  IntOp $1 $1 + 1
  IntCmp $1 ${END_WAIT_STEPS} stillRunning
  Sleep 100
  Goto waitWindow
fileFree:
  ; The process may outlive its window by a moment; its file opens for writing once it is gone.
  IfFileExists "$INSTDIR\qelmora.exe" 0 done
  StrCpy $1 0
waitFile:
  ClearErrors
  FileOpen $2 "$INSTDIR\qelmora.exe" a
  IfErrors 0 fileOpened
  IntOp $1 $1 + 1
  IntCmp $1 ${END_WAIT_STEPS} stillRunning
  Sleep 100
  Goto waitFile
fileOpened:
  FileClose $2
  Goto done
stillRunning:
  SetErrorLevel 2
  MessageBox MB_OK|MB_ICONSTOP "$(StillRunning)" /SD IDOK
  Quit
done:
FunctionEnd
!macroend
!insertmacro END_RUNNING_PROGRAM ""
!insertmacro END_RUNNING_PROGRAM "un."

Function .onInit
  Call EndRunningProgram
FunctionEnd

Function un.onInit
  Call un.EndRunningProgram
FunctionEnd

Section "Qelmora"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=qelmora.exe" "${EXE}"
  ; The official holiday schedules, one YYYY.txt a year, beside the program.
  SetOutPath "$INSTDIR\holidays"
  File /nonfatal "${HOLIDAYS}\*.txt"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Qelmora"
  CreateShortcut "$SMPROGRAMS\Qelmora\Qelmora.lnk" "$INSTDIR\qelmora.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Qelmora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Qelmora developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qelmora.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; The ended program's file may stay locked a moment after its process went.
  StrCpy $1 0
removeProgram:
  Delete "$INSTDIR\qelmora.exe"
  IfFileExists "$INSTDIR\qelmora.exe" 0 programRemoved
  IntOp $1 $1 + 1
  IntCmp $1 ${END_WAIT_STEPS} programRemoved
  Sleep 100
  Goto removeProgram
programRemoved:
  Delete "$INSTDIR\uninstall.exe"
  Delete "$INSTDIR\holidays\*.txt"
  RMDir "$INSTDIR\holidays"
  Delete "$SMPROGRAMS\Qelmora\Qelmora.lnk"
  RMDir "$SMPROGRAMS\Qelmora"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The program registers itself to start at login; a removed program must not be started.
  DeleteRegValue HKCU "${RUN_KEY}" "Qelmora"
  ; UserInfo.ini holds the user's reminders and stays; the folder goes only when it is empty.
  RMDir "$INSTDIR"
SectionEnd

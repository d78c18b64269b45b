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
  Delete "$INSTDIR\qelmora.exe"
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

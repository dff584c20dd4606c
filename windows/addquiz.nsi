# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer: per user, without administrator rights, into the user's own programs folder,
# with a Start-menu entry and an uninstaller that takes away everything it put there.
# makensis gets VERSION, EXE (the program), ICON, LICENCE (COPYING) and OUTFILE.

# The program is 64-bit only, and so is the installer: a 64-bit Windows needs nothing else.
Target amd64-unicode
!include "MUI2.nsh"

Name "加法练习"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\addquiz"
InstallDirRegKey HKCU "Software\addquiz" "InstallDir"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\addquiz"
!define SHORTCUT "$SMPROGRAMS\加法练习.lnk"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

# What the installer file's properties show, as for the program.
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "加法练习"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "加法练习 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "The addquiz developers"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "© 2026 The addquiz developers, GPL-3.0-or-later"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=addquiz.exe" "${EXE}"
    File "/oname=COPYING.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\addquiz.exe"
    WriteRegStr HKCU "Software\addquiz" "InstallDir" "$INSTDIR"
    # Listed under the user's installed programs, where it can be removed.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "加法练习 (addquiz)"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\addquiz.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The addquiz developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\addquiz.exe"
    Delete "$INSTDIR\COPYING.txt"
    Delete "$INSTDIR\uninstall.exe"
    # Folders and keys only once they are empty: nothing of the user's or of other programs
    # goes, and neither do the ones the installer made on a new account.
    RMDir "$INSTDIR"
    RMDir "$LOCALAPPDATA\Programs"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    DeleteRegKey HKCU "Software\addquiz"
SectionEnd

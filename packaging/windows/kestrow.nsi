; The Windows installer: a per-user install without administrator rights, a Start menu entry,
; and an entry in the user's installed programs with its uninstaller. /S installs and
; uninstalls silently. makensis -DVERSION=... -DSTAGE=<program folder> -DOUT=<setup.exe>
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define NAME "Kestrow"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrow"

Name "${NAME} ${VERSION}"
OutFile "${OUT}"
InstallDir "$LOCALAPPDATA\Programs\Kestrow"
InstallDirRegKey HKCU "Software\Kestrow" "InstallDir"
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} installer"
VIAddVersionKey "CompanyName" "Dorvel"
VIAddVersionKey "LegalCopyright" "The Kestrow developers"

Section "Kestrow"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    ; The installed copy keeps the user's cookies in the user's data folder, as the .deb does.
    Delete "$INSTDIR\cookies.txt"
    FileOpen $0 "$INSTDIR\kestrow.system-install" w
    FileClose $0
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Kestrow.lnk" "$INSTDIR\kestrow.exe"
    WriteRegStr HKCU "Software\Kestrow" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Dorvel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestrow.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Kestrow.lnk"
    ; The program folder only: what it installed. The user's settings, cookies and updated
    ; engines are kept where they are.
    RMDir /r "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Kestrow"
    IfSilent +2
    MessageBox MB_OK|MB_ICONINFORMATION "Kestrow is removed. Your settings, cookies and updated engines stay where they are: $LOCALAPPDATA\Kestrow and $PROFILE\Library\Application Support\Vantreel."
SectionEnd

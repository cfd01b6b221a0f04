; The Windows installer: a per-user install without administrator rights, a Start menu entry,
; and an entry in the user's installed programs with its uninstaller. /S installs and
; uninstalls silently. makensis -DVERSION=... -DSTAGE=<program folder> -DOUT=<setup.exe>
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
!include LogicLib.nsh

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

; A running Kestrow holds its program file: Windows will not open it for writing then. Until it is
; closed, the user is asked to close it; silently (/S), or when the user cancels, nothing is
; changed and the exit code is 2.
!macro WAIT_UNTIL_KESTROW_IS_CLOSED
    ${Do}
        ${IfNot} ${FileExists} "$INSTDIR\kestrow.exe"
            ${Break}
        ${EndIf}
        ClearErrors
        FileOpen $0 "$INSTDIR\kestrow.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Kestrow is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY`
            SetErrorLevel 2
            Quit
        ${EndIf}
    ${Loop}
!macroend

Section "Kestrow"
    SetShellVarContext current
    !insertmacro WAIT_UNTIL_KESTROW_IS_CLOSED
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
    !insertmacro WAIT_UNTIL_KESTROW_IS_CLOSED
    Delete "$SMPROGRAMS\Kestrow.lnk"
    ; The program folder only: what it installed. The user's settings, cookies and updated
    ; engines are kept where they are.
    RMDir /r "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Kestrow"
    IfSilent +2
    MessageBox MB_OK|MB_ICONINFORMATION "Kestrow is removed. Your settings, cookies and updated engines stay where they are: $LOCALAPPDATA\Kestrow and $PROFILE\Library\Application Support\Vantreel."
SectionEnd

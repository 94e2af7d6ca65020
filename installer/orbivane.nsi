; The Windows installer: puts orbivane.scr where the Screen Saver Settings list
; looks for savers, the default soundtrack beside the uninstaller, makes Orbivane
; the current saver, gives every other user the soundtrack at their next logon
; (Active Setup), and registers a clean way out.
;
; The build passes every input path and the version:
;   makensis -DVERSION=1.0.0 -DSAVER=... -DSOUNDTRACK=... -DUSER_SETUP=...
;            -DLICENSE_FILE=... -DICON=... -DOUTFILE=... orbivane.nsi
; /S installs and uninstalls silently (the uninstaller then keeps the settings).

Unicode true
; A 64-bit installer: $SYSDIR is the 64-bit system folder and the registry view
; is the 64-bit one, so nothing is redirected to the 32-bit side.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!include "${__FILEDIR__}/names.nsh"
; Where the installer keeps what it changed for this user, to give it back.
!define SETUP_KEY "Software\Vantorel\Orbivane Setup"
!define DESKTOP_KEY "Control Panel\Desktop"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Windows runs the component's StubPath once for each user whose own copy of the
; key lacks its version (or has a lower one), at that user's logon.
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\{8CC98D43-9F47-40B0-BDB6-912084B1E545}"
!searchreplace ACTIVE_SETUP_VERSION "${VERSION}" "." ","
; Wine's per-program Direct3D settings; Windows has no such key.
!define WINE_APP_KEY "Software\Wine\AppDefaults\${SAVER_FILE}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the first installation went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT licence"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Open Screen Saver Settings"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenScreenSaverSettings

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_COMPONENTSPAGE_TEXT_TOP "Orbivane will be removed. Your settings stay unless you tick the box below."
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Function OpenScreenSaverSettings
  Exec '"$SYSDIR\control.exe" desk.cpl,,@screensaver'
FunctionEnd

; Keeps a desktop value as it was, or that it was missing, under its label.
!macro RememberDesktopValue VALUE LABEL
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "${VALUE}"
  ${If} ${Errors}
    WriteRegStr HKCU "${SETUP_KEY}" "Had ${LABEL}" "0"
  ${Else}
    WriteRegStr HKCU "${SETUP_KEY}" "Had ${LABEL}" "1"
    WriteRegStr HKCU "${SETUP_KEY}" "${LABEL}" "$1"
  ${EndIf}
!macroend

; Puts back what RememberDesktopValue kept; leaves the value alone when nothing was kept.
!macro RestoreDesktopValue VALUE LABEL
  ReadRegStr $1 HKCU "${SETUP_KEY}" "Had ${LABEL}"
  ${If} $1 == "1"
    ReadRegStr $2 HKCU "${SETUP_KEY}" "${LABEL}"
    WriteRegStr HKCU "${DESKTOP_KEY}" "${VALUE}" "$2"
  ${ElseIf} $1 == "0"
    DeleteRegValue HKCU "${DESKTOP_KEY}" "${VALUE}"
  ${EndIf}
!macroend

; Wine's ntdll exports wine_get_version; Windows's does not. Sets $0 to 1 or 0.
Function DetectWine
  System::Call 'kernel32::GetModuleHandle(t "ntdll.dll") p .r1'
  System::Call 'kernel32::GetProcAddress(p r1, m "wine_get_version") p .r2'
  StrCpy $0 "1"
  ${If} $2 == "0"
    StrCpy $0 "0"
  ${EndIf}
FunctionEnd

; Under Wine the saver draws its frames for a third of the CPU time without
; wined3d's command-stream thread, which mostly waits for work.
Function SwitchOffWineCommandStream
  Call DetectWine
  ${If} $0 == "1"
    WriteRegDWORD HKCU "${WINE_APP_KEY}\Direct3D" "csmt" 0
    WriteRegStr HKCU "${SETUP_KEY}" "Wine Switch" "1"
  ${EndIf}
FunctionEnd

; The first installation for this user remembers what it changes and makes
; Orbivane the saver. A later one (an upgrade, a repair) keeps whatever the user
; chose since: another saver, the saver switched off, Wine's switch set back.
Function ChooseOrbivaneOnce
  ReadRegStr $0 HKCU "${SETUP_KEY}" "Saver Remembered"
  ${If} $0 == "1"
    Return
  ${EndIf}
  !insertmacro RememberDesktopValue "SCRNSAVE.EXE" "Previous Saver"
  !insertmacro RememberDesktopValue "ScreenSaveActive" "Previous Screen Save Active"
  WriteRegStr HKCU "${SETUP_KEY}" "Saver Remembered" "1"
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\${SAVER_FILE}"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  Call SwitchOffWineCommandStream
FunctionEnd

; Every other user gets "Default Audio" from the per-user step at their next
; logon. This user has it already, so their own copy of the version says so.
Function RegisterActiveSetup
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "${PRODUCT}"
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "ComponentID" "${PRODUCT}"
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" '"$INSTDIR\${USER_SETUP_FILE}"'
  WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "${ACTIVE_SETUP_VERSION}"
  WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
  WriteRegStr HKCU "${ACTIVE_SETUP_KEY}" "Version" "${ACTIVE_SETUP_VERSION}"
FunctionEnd

Function RegisterUninstaller
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$SYSDIR\${SAVER_FILE},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ${GetSize} "$SYSDIR" "/M=${SAVER_FILE} /S=0K /G=0" $3 $1 $2
  IntOp $0 $0 + $3
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
FunctionEnd

Section "Orbivane" SectionSaver
  SectionIn RO
  SetOutPath "$SYSDIR"
  File "/oname=${SAVER_FILE}" "${SAVER}"
  SetOutPath "$INSTDIR"
  File "/oname=${SOUNDTRACK_FILE}" "${SOUNDTRACK}"
  File "/oname=${USER_SETUP_FILE}" "${USER_SETUP}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Only this value: every other choice the user made stays.
  WriteRegStr HKCU "${SETTINGS_KEY}" "Default Audio" "$INSTDIR\${SOUNDTRACK_FILE}"
  Call ChooseOrbivaneOnce
  Call RegisterActiveSetup
  Call RegisterUninstaller
SectionEnd

; Gives back the saver chosen before and whether it was switched on, unless the
; user has chosen another saver since: that choice is theirs to keep.
Function un.RestorePreviousSaver
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != "$SYSDIR\${SAVER_FILE}"
    Return
  ${EndIf}
  !insertmacro RestoreDesktopValue "SCRNSAVE.EXE" "Previous Saver"
  !insertmacro RestoreDesktopValue "ScreenSaveActive" "Previous Screen Save Active"
FunctionEnd

; Wine's switch goes only where the installer set it; the program's other Wine
; settings (and Wine's own AppDefaults key) stay.
Function un.RemoveWineSwitch
  ReadRegStr $0 HKCU "${SETUP_KEY}" "Wine Switch"
  ${If} $0 != "1"
    Return
  ${EndIf}
  DeleteRegValue HKCU "${WINE_APP_KEY}\Direct3D" "csmt"
  DeleteRegKey /ifempty HKCU "${WINE_APP_KEY}\Direct3D"
  DeleteRegKey /ifempty HKCU "${WINE_APP_KEY}"
FunctionEnd

Section "un.Orbivane" SectionUninstallSaver
  SectionIn RO
  Call un.RestorePreviousSaver
  Call un.RemoveWineSwitch
  DeleteRegKey HKCU "${SETUP_KEY}"
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Default Audio"
  ${If} $0 == "$INSTDIR\${SOUNDTRACK_FILE}"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "Default Audio"
  ${EndIf}
  DeleteRegKey HKLM "${ACTIVE_SETUP_KEY}"
  DeleteRegKey HKCU "${ACTIVE_SETUP_KEY}"

  Delete "$SYSDIR\${SAVER_FILE}"
  Delete "$INSTDIR\${SOUNDTRACK_FILE}"
  Delete "$INSTDIR\${USER_SETUP_FILE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; Not selected by default, so a silent uninstall keeps the user's settings.
Section /o "un.Remove my Orbivane settings" SectionUninstallSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

; Last: every key of ours that the removal left empty goes, up to the publisher's.
Section "-un.Tidy"
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Vantorel\Screensavers"
  DeleteRegKey /ifempty HKCU "Software\Vantorel"
SectionEnd

; The Windows installer: puts orbivane.scr where the Screen Saver Settings list
; looks for savers, the default soundtrack beside the uninstaller, makes Orbivane
; the current saver, and registers a clean way out.
;
; The build passes every input path and the version:
;   makensis -DVERSION=1.0.0 -DSAVER=... -DSOUNDTRACK=... -DLICENSE_FILE=...
;            -DICON=... -DOUTFILE=... orbivane.nsi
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

!define PRODUCT "Orbivane"
!define PUBLISHER "Vantorel"
!define SAVER_FILE "orbivane.scr"
!define SOUNDTRACK_FILE "orbivane-soundtrack.mp3"
!define SETTINGS_KEY "Software\Vantorel\Screensavers\Orbivane"
; Where the installer keeps what it changed for this user, to give it back.
!define SETUP_KEY "Software\Vantorel\Orbivane Setup"
!define DESKTOP_KEY "Control Panel\Desktop"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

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

; Remembers the user's saver once: an upgrade must not remember Orbivane itself.
Function RememberPreviousSaver
  ReadRegStr $0 HKCU "${SETUP_KEY}" "Saver Remembered"
  ${If} $0 == "1"
    Return
  ${EndIf}
  ClearErrors
  ReadRegStr $1 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} ${Errors}
    WriteRegStr HKCU "${SETUP_KEY}" "Had Previous Saver" "0"
  ${Else}
    WriteRegStr HKCU "${SETUP_KEY}" "Had Previous Saver" "1"
    WriteRegStr HKCU "${SETUP_KEY}" "Previous Saver" "$1"
  ${EndIf}
  WriteRegStr HKCU "${SETUP_KEY}" "Saver Remembered" "1"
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
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Only this value: every other choice the user made stays.
  WriteRegStr HKCU "${SETTINGS_KEY}" "Default Audio" "$INSTDIR\${SOUNDTRACK_FILE}"
  Call RememberPreviousSaver
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$SYSDIR\${SAVER_FILE}"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  Call RegisterUninstaller
SectionEnd

; Gives back the saver chosen before, unless the user has chosen another one
; since: that choice is theirs to keep.
Function un.RestorePreviousSaver
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${If} $0 != "$SYSDIR\${SAVER_FILE}"
    Return
  ${EndIf}
  ReadRegStr $1 HKCU "${SETUP_KEY}" "Had Previous Saver"
  ${If} $1 == "1"
    ReadRegStr $2 HKCU "${SETUP_KEY}" "Previous Saver"
    WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$2"
  ${Else}
    DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  ${EndIf}
FunctionEnd

Section "un.Orbivane" SectionUninstallSaver
  SectionIn RO
  Call un.RestorePreviousSaver
  DeleteRegKey HKCU "${SETUP_KEY}"
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Default Audio"
  ${If} $0 == "$INSTDIR\${SOUNDTRACK_FILE}"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "Default Audio"
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${SETTINGS_KEY}"

  Delete "$SYSDIR\${SAVER_FILE}"
  Delete "$INSTDIR\${SOUNDTRACK_FILE}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; Not selected by default, so a silent uninstall keeps the user's settings.
Section /o "un.Remove my Orbivane settings" SectionUninstallSettings
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\Vantorel\Screensavers"
  DeleteRegKey /ifempty HKCU "Software\Vantorel"
SectionEnd

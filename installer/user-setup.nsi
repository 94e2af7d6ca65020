; The per-user step of the installation. Windows's Active Setup runs it once for
; every user at their next logon, as that user: it names the installed soundtrack
; as their "Default Audio", so that Orbivane plays it for them as well. It has no
; window and asks for no rights; it exits with 1 when the value cannot be written.
;
;   makensis -DVERSION=1.0.0 -DOUTFILE=... user-setup.nsi

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
SilentInstall silent

!include "LogicLib.nsh"
!include "${__FILEDIR__}/names.nsh"

Name "${PRODUCT}"
OutFile "${OUTFILE}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} settings for a new user"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT licence"

Section
  ClearErrors
  ; Only this value: a user's own choices are theirs.
  WriteRegStr HKCU "${SETTINGS_KEY}" "Default Audio" "$EXEDIR\${SOUNDTRACK_FILE}"
  ${If} ${Errors}
    SetErrorLevel 1
  ${EndIf}
SectionEnd

; The Windows installer: the program folder into Program Files, a Start-menu
; entry, an uninstaller, and .cbr files opened with Kestavola.
; makensis -DVERSION=2.0 -DPROGRAM=<the program folder> -DOUTFILE=<installer.exe>
; A 64-bit installer for a 64-bit program (and one that Wine's wine64 runs).
Target amd64-unicode
!include "MUI2.nsh"

Name "Kestavola ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Kestavola"
InstallDirRegKey HKLM "Software\Kestavola" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1045 "ProductName" "Kestavola"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "FileDescription" "Kestavola ${VERSION} - instalator"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "Kestavola"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestavola"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Kestavola"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${PROGRAM}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Kestavola"
  CreateShortcut "$SMPROGRAMS\Kestavola\Kestavola.lnk" "$INSTDIR\kestavola.exe"
  CreateShortcut "$SMPROGRAMS\Kestavola\Odinstaluj program Kestavola.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "Software\Kestavola" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Kestavola"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Kestavola"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestavola.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  ; A double click on a Cabrillo log opens it in Kestavola.
  WriteRegStr HKLM "Software\Classes\.cbr" "" "Kestavola.Cabrillo"
  WriteRegStr HKLM "Software\Classes\Kestavola.Cabrillo" "" "Log Cabrillo"
  WriteRegStr HKLM "Software\Classes\Kestavola.Cabrillo\DefaultIcon" "" "$INSTDIR\kestavola.exe,0"
  WriteRegStr HKLM "Software\Classes\Kestavola.Cabrillo\shell\open\command" "" '"$INSTDIR\kestavola.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Kestavola\Kestavola.lnk"
  Delete "$SMPROGRAMS\Kestavola\Odinstaluj program Kestavola.lnk"
  RMDir "$SMPROGRAMS\Kestavola"
  RMDir /r "$INSTDIR"

  ; .cbr is let go only while it is still Kestavola's.
  ReadRegStr $0 HKLM "Software\Classes\.cbr" ""
  StrCmp $0 "Kestavola.Cabrillo" 0 +2
    DeleteRegKey HKLM "Software\Classes\.cbr"
  DeleteRegKey HKLM "Software\Classes\Kestavola.Cabrillo"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Kestavola"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

#include "features/app_update/data/relaunch_script.h"

namespace vesk {

// Its inputs come through the environment, so that no path is ever read as code. Without the byte-order mark,
// Windows PowerShell would take the file for the ANSI code page.
QByteArray relaunchScript() {
  return "\xEF\xBB\xBF"
         R"ps($ErrorActionPreference = 'Stop'

function Write-VeskStatus([string]$text) {
  if ($env:VESK_UPD_STATUS_FILE) { Set-Content -LiteralPath $env:VESK_UPD_STATUS_FILE -Value $text -Encoding UTF8 }
}

function Clear-VeskLocalProxy {
  try {
    $key = 'HKCU:\Software\Microsoft\Windows\CurrentVersion\Internet Settings'
    $settings = Get-ItemProperty -Path $key
    if ($settings.ProxyEnable -eq 1 -and $settings.ProxyServer -match '^(127\.0\.0\.1|localhost|\[::1\]|http=127\.0\.0\.1)') {
      Set-ItemProperty -Path $key -Name ProxyEnable -Value 0 -Type DWord
    }
  } catch {}
}

function Relaunch-VeskIfStopped {
  Start-Sleep -Seconds 2
  if (Get-Process -Name 'Vesk' -ErrorAction SilentlyContinue) { return }
  if (-not $env:VESK_UPD_APP_EXE -or -not (Test-Path -LiteralPath $env:VESK_UPD_APP_EXE)) { return }
  if ($env:VESK_UPD_APP_DIR -and (Test-Path -LiteralPath $env:VESK_UPD_APP_DIR)) {
    Start-Process -FilePath $env:VESK_UPD_APP_EXE -WorkingDirectory $env:VESK_UPD_APP_DIR
  } else {
    Start-Process -FilePath $env:VESK_UPD_APP_EXE
  }
}

function Wait-VeskInstaller($installer) {
  $installer.WaitForExit()
  Write-VeskStatus "exit:$($installer.ExitCode)"
  if ($installer.ExitCode -eq 0) { Relaunch-VeskIfStopped }
}

# Watchdog mode: the client has started the installer.
if ($env:VESK_UPD_PID -match '^\d+$' -and [long]$env:VESK_UPD_PID -gt 0) {
  $installer = Get-Process -Id $env:VESK_UPD_PID -ErrorAction SilentlyContinue
  # Only a handle taken while the process runs can tell its exit code afterwards.
  try { if ($installer) { $null = $installer.Handle } } catch {}
  Clear-VeskLocalProxy
  try {
    if ($installer) { Wait-VeskInstaller $installer } else { Relaunch-VeskIfStopped }
  } catch {}
  exit 0
}

# Launcher mode: the client could not, and follows the status file.
try {
  Write-VeskStatus 'booting'
  try { Remove-Item -LiteralPath $env:VESK_UPD_INSTALLER -Stream 'Zone.Identifier' } catch {}
  try {
    $installer = Start-Process -FilePath $env:VESK_UPD_INSTALLER -ArgumentList $env:VESK_UPD_ARGS -PassThru
  } catch {
    $installer = Start-Process -FilePath $env:VESK_UPD_INSTALLER -ArgumentList $env:VESK_UPD_ARGS -PassThru -Verb RunAs
  }
  $null = $installer.Handle
  Write-VeskStatus "started:$($installer.Id)"
  Clear-VeskLocalProxy
  Wait-VeskInstaller $installer
} catch {
  if ($_.Exception) {
    Write-VeskStatus "error:$($_.Exception.HResult):$($_.Exception.Message)"
  } else {
    Write-VeskStatus "error:0:$_"
  }
  exit 1
}
)ps";
}

}  // namespace vesk

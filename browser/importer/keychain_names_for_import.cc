/*
 * Maps the command line of the process to a keychain service and account name by scanning a fixed
 * table for the first row whose switch is present. Because the scan follows the table, moving a
 * row changes which browser wins when several switches are given.
 */
#include "browser/importer/keychain_names_for_import.h"

#include "base/command_line.h"
#include "browser/importer/import_switches.h"

namespace {

struct SwitchNames {
  const char* switch_name;
  const char* service_name;
  const char* account_name;
};

constexpr SwitchNames kImportKeychainNames[] = {
    {switches::kImportEdge, "Microsoft Edge Safe Storage", "Microsoft Edge"},
    {switches::kImportYandex, "Yandex Safe Storage", "Yandex"},
    {switches::kImportWhale, "Whale Safe Storage", "Whale"},
    {switches::kImportChrome, "Chrome Safe Storage", "Chrome"},
    {switches::kImportVivaldi, "Vivaldi Safe Storage", "Vivaldi"},
    {switches::kImportChromium, "Chromium Safe Storage", "Chromium"},
    {switches::kImportPelva, "Chromium Safe Storage", "Chromium"},
    {switches::kImportOpera, "Opera Safe Storage", "Opera"},
};

constexpr char kProductServiceName[] = "Tessal Safe Storage";
constexpr char kProductAccountName[] = "Tessal";

}  // namespace

KeychainItemNames GetKeychainNamesForImportSwitch() {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  for (const SwitchNames& row : kImportKeychainNames) {
    // HasSwitch() ignores any value, so "import-chrome=no" still selects the Chrome row.
    if (command_line.HasSwitch(row.switch_name)) {
      return {row.service_name, row.account_name};
    }
  }
  return {kProductServiceName, kProductAccountName};
}

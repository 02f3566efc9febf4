// Which keychain item holds the encryption password of this process: an
// import utility marked with an import switch reads the source browser's
// item, every other process the product's own.
//
//   KeychainItemNames names = GetKeychainNamesForImportSwitch();
//   // {"Tessal Safe Storage", "Tessal"} in the browser process
//
// Threading: any thread once the process's command line is set up.

#ifndef BROWSER_IMPORTER_KEYCHAIN_NAMES_FOR_IMPORT_H_
#define BROWSER_IMPORTER_KEYCHAIN_NAMES_FOR_IMPORT_H_

#include <string>

struct KeychainItemNames {
  std::string service_name;
  std::string account_name;

  bool operator==(const KeychainItemNames&) const = default;
};

// The names for the first import switch on the process's command line, in
// the order Edge, Yandex, Whale, Chrome, Vivaldi, Chromium (or Pelva),
// Opera; the product's names when none is present.
KeychainItemNames GetKeychainNamesForImportSwitch();

#endif  // BROWSER_IMPORTER_KEYCHAIN_NAMES_FOR_IMPORT_H_

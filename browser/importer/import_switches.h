// The switches that mark a profile-import utility process with the browser
// it reads from. Only their presence counts.

#ifndef BROWSER_IMPORTER_IMPORT_SWITCHES_H_
#define BROWSER_IMPORTER_IMPORT_SWITCHES_H_

namespace switches {

inline constexpr char kImportChrome[] = "import-chrome";
inline constexpr char kImportChromium[] = "import-chromium";
inline constexpr char kImportEdge[] = "import-edge";
inline constexpr char kImportOpera[] = "import-opera";
inline constexpr char kImportPelva[] = "import-pelva";
inline constexpr char kImportVivaldi[] = "import-vivaldi";
inline constexpr char kImportWhale[] = "import-whale";
inline constexpr char kImportYandex[] = "import-yandex";

}  // namespace switches

#endif  // BROWSER_IMPORTER_IMPORT_SWITCHES_H_

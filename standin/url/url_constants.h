// Scheme names and fixed URL texts, so that callers compare with a name and
// never with a literal.

#ifndef URL_URL_CONSTANTS_H_
#define URL_URL_CONSTANTS_H_

#include <cstddef>

namespace url {

inline constexpr char kAboutScheme[] = "about";
inline constexpr char kBlobScheme[] = "blob";
inline constexpr char kDataScheme[] = "data";
inline constexpr char kFileScheme[] = "file";
inline constexpr char kFileSystemScheme[] = "filesystem";
inline constexpr char kFtpScheme[] = "ftp";
inline constexpr char kHttpScheme[] = "http";
inline constexpr char kHttpsScheme[] = "https";
inline constexpr char kJavaScriptScheme[] = "javascript";
inline constexpr char kMailToScheme[] = "mailto";
inline constexpr char kWsScheme[] = "ws";
inline constexpr char kWssScheme[] = "wss";

// Internal pages. They parse as standard URLs with a host, like http.
inline constexpr char kChromeUIScheme[] = "chrome";
inline constexpr char kTessalUIScheme[] = "tessal";
inline constexpr char kExtensionScheme[] = "chrome-extension";

inline constexpr char kStandardSchemeSeparator[] = "://";

inline constexpr char kAboutBlankURL[] = "about:blank";
inline constexpr char kAboutSrcdocURL[] = "about:srcdoc";
inline constexpr char kAboutBlankPath[] = "blank";
inline constexpr char kAboutSrcdocPath[] = "srcdoc";

// URLs longer than this are refused as invalid rather than carried through
// every layer that copies them.
inline constexpr size_t kMaxURLChars = 2 * 1024 * 1024;

}  // namespace url

#endif  // URL_URL_CONSTANTS_H_

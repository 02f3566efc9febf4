// The system's database of uniform type identifiers, behind both of its
// interfaces: the C functions that every supported system has
// (UTTypeCreatePreferredIdentifierForTag and the rest) and the UTType class
// and constants of macOS 11.0, which touch the newer-symbol check
// (mac/os_version.h). A small table of registered types is built in; tests
// add more. A tag no registered type claims gets a dynamic identifier
// ("dyn." and the tag), as on the system. Every call is recorded with its
// arguments.
//
//   std::optional<std::string> id = UTTypeCreatePreferredIdentifierForTag(
//       kUTTagClassFilenameExtension, "jpg", std::nullopt);  // "public.jpeg"
//   std::optional<UTType> type = UTType::typeWithMIMEType("text/html");
//
// A CFString the C functions create or copy is a returned value here; its
// release is the value's end. Threading: any thread.

#ifndef STANDIN_MAC_CORE_SERVICES_UT_TYPE_H_
#define STANDIN_MAC_CORE_SERVICES_UT_TYPE_H_

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mac/os_version.h"

// Tag classes and types of the C interface (every system).
inline constexpr char kUTTagClassMIMEType[] = "public.mime-type";
inline constexpr char kUTTagClassFilenameExtension[] =
    "public.filename-extension";
inline constexpr char kUTTypeImage[] = "public.image";
inline constexpr char kUTTypeContent[] = "public.content";

std::optional<std::string> UTTypeCreatePreferredIdentifierForTag(
    const std::string& tag_class,
    const std::string& tag,
    const std::optional<std::string>& conforming_to);
std::optional<std::vector<std::string>> UTTypeCreateAllIdentifiersForTag(
    const std::string& tag_class,
    const std::string& tag,
    const std::optional<std::string>& conforming_to);
std::optional<std::string> UTTypeCopyPreferredTagWithClass(
    const std::string& identifier,
    const std::string& tag_class);
std::optional<std::vector<std::string>> UTTypeCopyAllTagsWithClass(
    const std::string& identifier,
    const std::string& tag_class);
bool UTTypeConformsTo(const std::string& identifier,
                      const std::string& conforms_to);
bool UTTypeIsDynamic(const std::string& identifier);
std::optional<std::string> UTTypeCopyDescription(const std::string& identifier);

// macOS 11.0: the tag classes of the UTType class.
inline constexpr mac::NewerConstant UTTagClassMIMEType{
    {kUTTagClassMIMEType, 11, 0}};
inline constexpr mac::NewerConstant UTTagClassFilenameExtension{
    {kUTTagClassFilenameExtension, 11, 0}};

// macOS 11.0. Every factory and constant touches the newer-symbol check.
class UTType {
 public:
  static std::optional<UTType> typeWithIdentifier(const std::string& id);
  // Dynamic types for tags no registered type claims.
  static UTType typeWithFilenameExtension(const std::string& extension);
  static UTType typeWithMIMEType(const std::string& mime_type);
  static std::vector<UTType> typesWithTag(
      const std::string& tag,
      const std::string& tag_class,
      const std::optional<UTType>& conforming_to);

  const std::string& identifier() const { return identifier_; }
  bool isDynamic() const;
  std::optional<std::string> preferredMIMEType() const;
  std::optional<std::string> preferredFilenameExtension() const;
  bool conformsToType(const UTType& other) const;
  std::optional<std::string> localizedDescription() const;
  // Tag class to its tags.
  std::map<std::string, std::vector<std::string>> tags() const;

 private:
  explicit UTType(std::string identifier) : identifier_(std::move(identifier)) {}
  std::string identifier_;
};

// The UTType constants (macOS 11.0).
UTType UTTypeImage();
UTType UTTypeContent();
UTType UTTypeUTF8PlainText();
UTType UTTypeInternetLocation();
UTType UTTypeInternetShortcut();

namespace mac {

struct RegisteredType {
  std::string identifier;
  std::vector<std::string> conforms_to;  // direct parents
  std::vector<std::string> extensions;   // preferred first
  std::vector<std::string> mime_types;   // preferred first
  std::string description;
};
// Adds a type (or replaces one of the same identifier) until
// ResetTypeDatabaseForTesting().
void RegisterTypeForTesting(RegisteredType type);
void ResetTypeDatabaseForTesting();

}  // namespace mac

#endif  // STANDIN_MAC_CORE_SERVICES_UT_TYPE_H_

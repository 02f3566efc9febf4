/*
 * Answers type queries from one table, a mutex-guarded vector that starts as the built-in list and
 * that tests may extend or reset. Lookups work on a copy of the table, so the lock is held only
 * while copying. The C functions and the UTType class share the same helpers: Claiming turns a tag
 * into identifiers, while Find and TagsOf turn an identifier into its tags. An unclaimed tag can
 * travel inside a dynamic identifier, from which DynamicTag reads it back without the table.
 */
#include "mac/core_services/ut_type.h"

#include <algorithm>
#include <mutex>

#include "base/no_destructor.h"

namespace {

constexpr char kDynamicPrefix[] = "dyn.";

// Order matters: when several types claim a tag, the earliest in the table is the preferred one.
// The vector is allocated once and never freed, so the returned reference stays valid until the
// process ends.
const std::vector<mac::RegisteredType>& BuiltInTypes() {
  static const auto* types = new std::vector<mac::RegisteredType>{
      {"public.item", {}, {}, {}, "item"},
      {"public.data", {"public.item"}, {}, {}, "data"},
      {"public.content", {}, {}, {}, "content"},
      {"public.image", {"public.data", "public.content"}, {}, {}, "image"},
      {"public.jpeg", {"public.image"}, {"jpeg", "jpg"}, {"image/jpeg"},
       "JPEG image"},
      {"public.png", {"public.image"}, {"png"}, {"image/png"}, "PNG image"},
      {"public.text", {"public.data", "public.content"}, {}, {}, "text"},
      {"public.plain-text", {"public.text"}, {"txt", "text"}, {"text/plain"},
       "Plain Text Document"},
      {"public.utf8-plain-text", {"public.plain-text"}, {}, {}, "Unicode text"},
      {"public.html", {"public.text"}, {"html", "htm"}, {"text/html"},
       "HTML document"},
      {"com.adobe.pdf", {"public.data", "public.content"}, {"pdf"},
       {"application/pdf"}, "PDF document"},
      {"com.apple.web-internet-location", {"public.data"}, {"webloc"}, {},
       "Web internet location"},
      {"com.microsoft.internet-shortcut", {"public.data"}, {"url"}, {},
       "Internet shortcut"},
  };
  return *types;
}

// The lock guards types, which starts as a copy, so registering or replacing a type leaves the
// built-in list as it was.
struct Database {
  std::mutex lock;
  std::vector<mac::RegisteredType> types = BuiltInTypes();
};

Database& GetDatabase() {
  static base::NoDestructor<Database> database;
  return *database;
}

// Callers iterate over the copy without holding the lock. Claiming depends on this: it calls
// Conforms, and through it Find, inside its loop, and std::mutex must not be locked twice by one
// thread.
std::vector<mac::RegisteredType> Snapshot() {
  Database& db = GetDatabase();
  std::lock_guard guard(db.lock);
  return db.types;
}

std::optional<mac::RegisteredType> Find(const std::string& identifier) {
  // The loop keeps the temporary copy alive, so the match can be moved out of it without touching
  // the database.
  for (mac::RegisteredType& type : Snapshot()) {
    if (type.identifier == identifier) {
      return std::move(type);
    }
  }
  return std::nullopt;
}

// The result refers into `type`, which must outlive it. An unknown tag class gives a shared empty
// vector, so callers need no null check.
const std::vector<std::string>& TagsOf(const mac::RegisteredType& type,
                                       const std::string& tag_class) {
  static const base::NoDestructor<std::vector<std::string>> none;
  if (tag_class == kUTTagClassFilenameExtension) {
    return type.extensions;
  }
  if (tag_class == kUTTagClassMIMEType) {
    return type.mime_types;
  }
  return *none;
}

// Dynamic identifiers carry their one tag: "dyn." class "-" tag.
std::string DynamicIdentifier(const std::string& tag_class,
                              const std::string& tag) {
  // The extension "foo" becomes "dyn.ext-foo" and the MIME type "text/x-foo" becomes
  // "dyn.mime-text/x-foo".
  return kDynamicPrefix +
         std::string(tag_class == kUTTagClassMIMEType ? "mime" : "ext") + "-" +
         tag;
}

// Building an identifier with an empty tag yields exactly the prefix to match, which keeps the
// format in one place. For the extension class "dyn.ext-foo" gives "foo", while
// "dyn.mime-text/x-foo" gives nullopt because its prefix differs.
std::optional<std::string> DynamicTag(const std::string& identifier,
                                      const std::string& tag_class) {
  std::string prefix = DynamicIdentifier(tag_class, "");
  if (!identifier.starts_with(prefix)) {
    return std::nullopt;
  }
  return identifier.substr(prefix.size());
}

bool Conforms(const std::string& identifier, const std::string& other) {
  if (identifier == other) {
    return true;
  }
  std::optional<mac::RegisteredType> type = Find(identifier);
  if (!type) {
    return false;
  }
  return std::any_of(
      type->conforms_to.begin(), type->conforms_to.end(),
      [&](const std::string& parent) { return Conforms(parent, other); });
}

// Registered types claiming `tag`, in table order, that conform to
// `conforming_to` when given.
std::vector<std::string> Claiming(const std::string& tag_class,
                                  const std::string& tag,
                                  const std::optional<std::string>& conforming) {
  std::vector<std::string> ids;
  for (const mac::RegisteredType& type : Snapshot()) {
    const std::vector<std::string>& tags = TagsOf(type, tag_class);
    // Tags are compared byte for byte, so "JPG" does not match the "jpg" of public.jpeg. The
    // conformance walk copies the table at each step, so it runs only for types that already claim
    // the tag.
    if (std::find(tags.begin(), tags.end(), tag) != tags.end() &&
        (!conforming || Conforms(type.identifier, *conforming))) {
      ids.push_back(type.identifier);
    }
  }
  return ids;
}

std::string Args(std::initializer_list<std::string> args) {
  std::string text = "(";
  for (const std::string& arg : args) {
    // Anything beyond the opening parenthesis means an argument came before, so "a" and "b" give
    // "(a,b)".
    if (text.size() > 1) {
      text += ",";
    }
    text += arg;
  }
  return text + ")";
}

// The UTType factories call this first, so the check for macOS 11.0 comes before any recording or
// lookup.
void TouchUTType() {
  mac::TouchNewerSymbol({"UTType", 11, 0});
}

}  // namespace

// Only an empty tag has no answer. The extension "jpg" gives public.jpeg, but with a conforming_to
// of public.text that type drops out and the answer is "dyn.ext-jpg".
std::optional<std::string> UTTypeCreatePreferredIdentifierForTag(
    const std::string& tag_class,
    const std::string& tag,
    const std::optional<std::string>& conforming_to) {
  mac::RecordCall("UTTypeCreatePreferredIdentifierForTag" +
                  Args({tag_class, tag}));
  if (tag.empty()) {
    return std::nullopt;
  }
  std::vector<std::string> ids = Claiming(tag_class, tag, conforming_to);
  return ids.empty() ? DynamicIdentifier(tag_class, tag) : ids.front();
}

std::optional<std::vector<std::string>> UTTypeCreateAllIdentifiersForTag(
    const std::string& tag_class,
    const std::string& tag,
    const std::optional<std::string>& conforming_to) {
  mac::RecordCall("UTTypeCreateAllIdentifiersForTag" + Args({tag_class, tag}));
  if (tag.empty()) {
    return std::nullopt;
  }
  std::vector<std::string> ids = Claiming(tag_class, tag, conforming_to);
  // A list that is returned is never empty: the dynamic identifier stands in when no type
  // qualifies.
  if (ids.empty()) {
    ids.push_back(DynamicIdentifier(tag_class, tag));
  }
  return ids;
}

std::optional<std::string> UTTypeCopyPreferredTagWithClass(
    const std::string& identifier,
    const std::string& tag_class) {
  mac::RecordCall("UTTypeCopyPreferredTagWithClass" +
                  Args({identifier, tag_class}));
  // A dynamic identifier holds its own tag and needs no table entry, so it is tried before the
  // lookup.
  if (std::optional<std::string> tag = DynamicTag(identifier, tag_class)) {
    return tag;
  }
  std::optional<mac::RegisteredType> type = Find(identifier);
  // Covers an unknown identifier as well as a known type without tags of this class, such as
  // public.image, and keeps front() off an empty vector.
  if (!type || TagsOf(*type, tag_class).empty()) {
    return std::nullopt;
  }
  return TagsOf(*type, tag_class).front();
}

std::optional<std::vector<std::string>> UTTypeCopyAllTagsWithClass(
    const std::string& identifier,
    const std::string& tag_class) {
  mac::RecordCall("UTTypeCopyAllTagsWithClass" + Args({identifier, tag_class}));
  if (std::optional<std::string> tag = DynamicTag(identifier, tag_class)) {
    return std::vector<std::string>{*tag};
  }
  std::optional<mac::RegisteredType> type = Find(identifier);
  if (!type || TagsOf(*type, tag_class).empty()) {
    return std::nullopt;
  }
  return TagsOf(*type, tag_class);
}

bool UTTypeConformsTo(const std::string& identifier,
                      const std::string& conforms_to) {
  mac::RecordCall("UTTypeConformsTo" + Args({identifier, conforms_to}));
  return Conforms(identifier, conforms_to);
}

bool UTTypeIsDynamic(const std::string& identifier) {
  mac::RecordCall("UTTypeIsDynamic" + Args({identifier}));
  // Goes by the prefix alone; the table is not consulted.
  return identifier.starts_with(kDynamicPrefix);
}

std::optional<std::string> UTTypeCopyDescription(
    const std::string& identifier) {
  mac::RecordCall("UTTypeCopyDescription" + Args({identifier}));
  std::optional<mac::RegisteredType> type = Find(identifier);
  // An unknown identifier and a type registered with an empty description get the same answer.
  if (!type || type->description.empty()) {
    return std::nullopt;
  }
  return type->description;
}

std::optional<UTType> UTType::typeWithIdentifier(const std::string& id) {
  TouchUTType();
  mac::RecordCall("typeWithIdentifier" + Args({id}));
  // Dynamic identifiers are accepted unregistered; any other identifier must be in the table at
  // the time of the call.
  if (id.starts_with(kDynamicPrefix) || Find(id)) {
    return UTType(id);
  }
  return std::nullopt;
}

UTType UTType::typeWithFilenameExtension(const std::string& extension) {
  TouchUTType();
  mac::RecordCall("typeWithFilenameExtension" + Args({extension}));
  // The first claiming type in table order wins, and the dynamic identifier takes over when there
  // is none, so a type always comes back.
  std::vector<std::string> ids =
      Claiming(kUTTagClassFilenameExtension, extension, std::nullopt);
  return UTType(ids.empty()
                    ? DynamicIdentifier(kUTTagClassFilenameExtension, extension)
                    : ids.front());
}

UTType UTType::typeWithMIMEType(const std::string& mime_type) {
  TouchUTType();
  mac::RecordCall("typeWithMIMEType" + Args({mime_type}));
  std::vector<std::string> ids =
      Claiming(kUTTagClassMIMEType, mime_type, std::nullopt);
  return UTType(ids.empty() ? DynamicIdentifier(kUTTagClassMIMEType, mime_type)
                            : ids.front());
}

// Adds no dynamic type, unlike the two factories above: the result is empty when no registered
// type qualifies.
std::vector<UTType> UTType::typesWithTag(
    const std::string& tag,
    const std::string& tag_class,
    const std::optional<UTType>& conforming_to) {
  TouchUTType();
  mac::RecordCall("typesWithTag" + Args({tag, tag_class}));
  std::vector<UTType> types;
  // The loop owns the returned list, so each string can be moved into its UTType.
  for (std::string& id : Claiming(
           tag_class, tag,
           conforming_to ? std::optional(conforming_to->identifier())
                         : std::nullopt)) {
    types.push_back(UTType(std::move(id)));
  }
  return types;
}

bool UTType::isDynamic() const {
  return identifier_.starts_with(kDynamicPrefix);
}

// Tags are not inherited from parents: public.html gives "text/html", but public.utf8-plain-text
// gives nullopt although its parent public.plain-text has "text/plain".
std::optional<std::string> UTType::preferredMIMEType() const {
  if (std::optional<std::string> tag =
          DynamicTag(identifier_, kUTTagClassMIMEType)) {
    return tag;
  }
  std::optional<mac::RegisteredType> type = Find(identifier_);
  if (!type || type->mime_types.empty()) {
    return std::nullopt;
  }
  return type->mime_types.front();
}

std::optional<std::string> UTType::preferredFilenameExtension() const {
  if (std::optional<std::string> tag =
          DynamicTag(identifier_, kUTTagClassFilenameExtension)) {
    return tag;
  }
  std::optional<mac::RegisteredType> type = Find(identifier_);
  if (!type || type->extensions.empty()) {
    return std::nullopt;
  }
  // The order within the table entry decides, so public.jpeg gives "jpeg" and not "jpg".
  return type->extensions.front();
}

// The direction matters: public.png conforms to public.image, but not the other way round.
bool UTType::conformsToType(const UTType& other) const {
  mac::RecordCall("conformsToType" + Args({identifier_, other.identifier_}));
  return Conforms(identifier_, other.identifier_);
}

std::optional<std::string> UTType::localizedDescription() const {
  std::optional<mac::RegisteredType> type = Find(identifier_);
  if (!type || type->description.empty()) {
    return std::nullopt;
  }
  return type->description;
}

// A class without tags gets no key, so public.image gives an empty map and public.png gives one
// entry for each of the two classes.
std::map<std::string, std::vector<std::string>> UTType::tags() const {
  std::map<std::string, std::vector<std::string>> tags;
  for (const char* tag_class :
       {kUTTagClassFilenameExtension, kUTTagClassMIMEType}) {
    if (std::optional<std::string> tag = DynamicTag(identifier_, tag_class)) {
      tags[tag_class].push_back(*tag);
    }
  }
  if (std::optional<mac::RegisteredType> type = Find(identifier_)) {
    if (!type->extensions.empty()) {
      tags[kUTTagClassFilenameExtension] = type->extensions;
    }
    if (!type->mime_types.empty()) {
      tags[kUTTagClassMIMEType] = type->mime_types;
    }
  }
  return tags;
}

namespace {
// The check is touched twice, here under the constant's own name and again as UTType inside the
// factory. The identifier must be one of the built-in types, because the result is dereferenced
// unchecked; registering can replace such a type but never removes it.
UTType NamedType(const char* name, const char* identifier) {
  mac::TouchNewerSymbol({name, 11, 0});
  return *UTType::typeWithIdentifier(identifier);
}
}  // namespace

UTType UTTypeImage() {
  return NamedType("UTTypeImage", "public.image");
}
UTType UTTypeContent() {
  return NamedType("UTTypeContent", "public.content");
}
UTType UTTypeUTF8PlainText() {
  return NamedType("UTTypeUTF8PlainText", "public.utf8-plain-text");
}
UTType UTTypeInternetLocation() {
  return NamedType("UTTypeInternetLocation", "com.apple.web-internet-location");
}
UTType UTTypeInternetShortcut() {
  return NamedType("UTTypeInternetShortcut", "com.microsoft.internet-shortcut");
}

namespace mac {

void RegisterTypeForTesting(RegisteredType type) {
  Database& db = GetDatabase();
  std::lock_guard guard(db.lock);
  // Erasing and appending under one lock means no snapshot misses the type in between. A replaced
  // type moves to the end of the table, so it now loses to any earlier type that claims the same
  // tag.
  std::erase_if(db.types, [&](const RegisteredType& t) {
    return t.identifier == type.identifier;
  });
  db.types.push_back(std::move(type));
}

void ResetTypeDatabaseForTesting() {
  Database& db = GetDatabase();
  std::lock_guard guard(db.lock);
  db.types = BuiltInTypes();
}

}  // namespace mac

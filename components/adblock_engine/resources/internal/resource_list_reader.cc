/*
 * Parses a JSON array of resource records and hands each one to a callback in list order.
 * ReadResourceList first rejects text that RapidJSON would read too leniently, then parses the
 * rest into a document, and RecordReader turns each element into a Resource. A record is an object
 * with named keys or an array with the same fields by position; both forms fill one table of field
 * pointers, so the checks that follow are shared. The first broken record ends the read.
 */
#include "components/adblock_engine/resources/internal/resource_list_reader.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "components/adblock_engine/internal/unicode.h"
#include "rapidjson/document.h"
#include "rapidjson/error/en.h"

namespace adblock::internal {
namespace {

using Kind = ResourceListError::Kind;

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kAliasesKey = "aliases";
constexpr std::string_view kKindKey = "kind";
constexpr std::string_view kContentKey = "content";
constexpr std::string_view kDependenciesKey = "dependencies";
constexpr std::string_view kPermissionKey = "permission";
constexpr std::string_view kMimeKey = "mime";
// Used both as the plain string form of a kind and as the key of its object form.
constexpr std::string_view kTemplateKind = "template";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The record fields in the order of the array form.
enum Field : size_t {
  kName,
  kAliases,
  kKind,
  kContent,
  kDependencies,
  kPermission,
  kFieldCount
};
// Indexed by Field, so this list, kFieldRequired and the enum must change together; the order also
// fixes what each position means in the array form.
constexpr std::array<std::string_view, kFieldCount> kFieldKeys = {
    kNameKey,    kAliasesKey,      kKindKey,
    kContentKey, kDependenciesKey, kPermissionKey};
// Content is required and comes fourth, so an array record has at least four values: ["a", [],
// "template", "x"] works, while null in place of [] does not.
constexpr std::array<bool, kFieldCount> kFieldRequired = {true, false, true,
                                                          true, false, false};

// Iterative parsing keeps a deeply nested text from exhausting the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

bool IsUtf8(std::string_view text) {
  return !ValidateUtf8(text).has_value();
}

std::string_view View(const rapidjson::Value& string) {
  return std::string_view(string.GetString(), string.GetStringLength());
}

// Reads one record; on failure `error` says which rule it broke.
class RecordReader {
 public:
  std::optional<Resource> Read(const rapidjson::Value& record) {
    // A null pointer means the field was not given. A JSON null counts as given, and the check for
    // that field then refuses it.
    std::array<const rapidjson::Value*, kFieldCount> fields{};
    if (record.IsObject()) {
      for (const auto& member : record.GetObject()) {
        const std::string_view key = View(member.name);
        for (size_t f = 0; f < kFieldCount; ++f) {
          if (key != kFieldKeys[f])
            continue;
          // RapidJSON keeps repeated members, so without this check the last one would win
          // silently. Keys that are not in kFieldKeys are ignored.
          if (fields[f])
            return Fail("key \"" + std::string(key) + "\" given twice");
          fields[f] = &member.value;
        }
      }
    } else if (record.IsArray()) {
      if (record.Size() > kFieldCount)
        return Fail("more than six values");
      for (size_t f = 0; f < record.Size(); ++f)
        fields[f] = &record[static_cast<rapidjson::SizeType>(f)];
    } else {
      return Fail("not an object or an array");
    }
    // Must come before the reads below, which dereference the three required pointers unchecked.
    for (size_t f = 0; f < kFieldCount; ++f) {
      if (kFieldRequired[f] && !fields[f])
        return Fail("missing \"" + std::string(kFieldKeys[f]) + "\"");
    }

    Resource resource;
    if (!ReadText(*fields[kName], kNameKey, &resource.name) ||
        !ReadKind(*fields[kKind], &resource.kind) ||
        !ReadText(*fields[kContent], kContentKey, &resource.content)) {
      return std::nullopt;
    }
    if (fields[kAliases] &&
        !ReadTexts(*fields[kAliases], kAliasesKey, &resource.aliases)) {
      return std::nullopt;
    }
    if (fields[kDependencies] &&
        !ReadTexts(*fields[kDependencies], kDependenciesKey,
                   &resource.dependencies)) {
      return std::nullopt;
    }
    if (fields[kPermission]) {
      const rapidjson::Value& permission = *fields[kPermission];
      // IsUint refuses negative numbers, and the bound keeps the cast below from wrapping: 256
      // would become 0.
      if (!permission.IsUint() || permission.GetUint() > 0xFF)
        return Fail("\"permission\" is not an integer from 0 to 255");
      resource.permission = static_cast<uint8_t>(permission.GetUint());
    }
    return resource;
  }

  std::string& error() { return error_; }

 private:
  // Returns nullopt so that Read can return the call directly; the bool helpers ignore the value
  // and return false.
  std::nullopt_t Fail(std::string message) {
    error_ = std::move(message);
    return std::nullopt;
  }

  // A JSON string decodes to valid UTF-8 unless it holds an unpaired
  // surrogate escape, which the reader passes through; such a text is not a
  // string of characters and is refused like any other malformed value.
  bool ReadText(const rapidjson::Value& value,
                std::string_view key,
                std::string* out) {
    if (!value.IsString() || !IsUtf8(View(value))) {
      Fail("\"" + std::string(key) + "\" is not a string");
      return false;
    }
    out->assign(View(value));
    return true;
  }

  // An empty array is accepted, but one bad item refuses the record. Items already appended are
  // dropped with the unfinished Resource in Read.
  bool ReadTexts(const rapidjson::Value& value,
                 std::string_view key,
                 std::vector<std::string>* out) {
    if (!value.IsArray()) {
      Fail("\"" + std::string(key) + "\" is not an array of strings");
      return false;
    }
    out->reserve(value.Size());
    for (const auto& item : value.GetArray()) {
      if (!item.IsString() || !IsUtf8(View(item))) {
        Fail("\"" + std::string(key) + "\" is not an array of strings");
        return false;
      }
      out->emplace_back(View(item));
    }
    return true;
  }

  // {"mime": "<type>"}, "template" or {"template": null}.
  bool ReadKind(const rapidjson::Value& value, ResourceKind* out) {
    if (value.IsString() && View(value) == kTemplateKind) {
      *out = ResourceKind::Template();
      return true;
    }
    // Exactly one member, so an object giving both mime and template is refused, and MemberBegin
    // has something to point at.
    if (value.IsObject() && value.MemberCount() == 1) {
      const auto& member = *value.MemberBegin();
      const std::string_view key = View(member.name);
      if (key == kMimeKey && member.value.IsString() &&
          IsUtf8(View(member.value))) {
        *out = ResourceKind::Mime(ParseMimeType(View(member.value)));
        return true;
      }
      if (key == kTemplateKind && member.value.IsNull()) {
        *out = ResourceKind::Template();
        return true;
      }
    }
    Fail(
        "\"kind\" is not {\"mime\": text}, \"template\" or "
        "{\"template\": null}");
    return false;
  }

  std::string error_;
};

}  // namespace

// Returns nullopt on success, and an empty array succeeds without a call. Records before a broken
// one have already gone to on_record, so a caller that wants all or nothing must hold them back
// until this returns.
std::optional<ResourceListError> ReadResourceList(
    std::string_view text,
    const std::function<void(Resource)>& on_record) {
  // The parse flags do not ask RapidJSON to check the encoding, so bad bytes have to be caught
  // here.
  if (const std::optional<Utf8Error> error = ValidateUtf8(text))
    return ResourceListError{Kind::kInvalidUtf8, Utf8ErrorDescription(*error)};
  // The reader's memory stream reports a NUL byte as the end of the input,
  // which would let "[]\0x" pass as "[]". JSON allows no raw NUL anywhere.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    return ResourceListError{Kind::kInvalidJson,
                             "NUL byte at offset " + std::to_string(nul)};
  }

  // The reader's input stream skips a byte order mark, which is not JSON
  // whitespace.
  if (text.starts_with(kByteOrderMark)) {
    return ResourceListError{Kind::kInvalidJson, "byte order mark at offset 0"};
  }

  rapidjson::Document document;
  document.Parse<kParseFlags>(text.data(), text.size());
  if (document.HasParseError()) {
    return ResourceListError{
        Kind::kInvalidJson,
        std::string(rapidjson::GetParseError_En(document.GetParseError())) +
            " at offset " + std::to_string(document.GetErrorOffset())};
  }
  if (!document.IsArray())
    return ResourceListError{Kind::kNotAnArray, "not a JSON array"};

  RecordReader reader;
  // Counts from 0, so a failure in the second record reads "record 1: ...".
  size_t index = 0;
  for (const auto& record : document.GetArray()) {
    std::optional<Resource> resource = reader.Read(record);
    if (!resource) {
      return ResourceListError{
          Kind::kInvalidRecord,
          "record " + std::to_string(index) + ": " + reader.error()};
    }
    on_record(*std::move(resource));
    ++index;
  }
  return std::nullopt;
}

}  // namespace adblock::internal

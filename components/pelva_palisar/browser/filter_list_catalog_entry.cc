/*
 * Parses the JSON catalog of filter lists into entries and looks entries up by uuid, by language
 * and by platform. Each array element passes through a fixed table of converters, which fill one
 * field apiece and stop that element at the first wrongly typed value. Parsing is lenient: absent
 * keys keep the field's default, and a bad element neither removes its entry nor affects the
 * others. Both lookups refer into the caller's vector and copy no entries.
 */
#include "components/pelva_palisar/browser/filter_list_catalog_entry.h"

#include <algorithm>
#include <optional>

#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/values.h"

namespace pelva_palisar {

namespace {

// A field converter fills one field from the element and answers false when
// the key holds a value of the wrong type; an absent key is not an error.
using FieldConverter = bool (*)(const base::Value::Dict&,
                                FilterListCatalogEntry&);

// The target field is a template argument, so one body serves all the string keys. An absent key
// returns true and leaves the default, while a present null is a value of the wrong type and
// returns false.
template <std::string FilterListCatalogEntry::*field>
bool ConvertString(const base::Value::Dict& dict,
                   std::string_view key,
                   FilterListCatalogEntry& entry) {
  const base::Value* value = dict.Find(key);
  if (!value) {
    return true;
  }
  if (!value->is_string()) {
    return false;
  }
  entry.*field = value->GetString();
  return true;
}

template <bool FilterListCatalogEntry::*field>
bool ConvertBool(const base::Value::Dict& dict,
                 std::string_view key,
                 FilterListCatalogEntry& entry) {
  const base::Value* value = dict.Find(key);
  if (!value) {
    return true;
  }
  if (!value->is_bool()) {
    return false;
  }
  entry.*field = value->GetBool();
  return true;
}

template <std::vector<std::string> FilterListCatalogEntry::*field>
bool ConvertStringList(const base::Value::Dict& dict,
                       std::string_view key,
                       FilterListCatalogEntry& entry) {
  const base::Value* value = dict.Find(key);
  if (!value) {
    return true;
  }
  if (!value->is_list()) {
    return false;
  }
  auto& out = entry.*field;
  // Items are appended as they are checked, so a bad one leaves those before it: ["en", 5, "de"]
  // gives {"en"} and false.
  out.clear();
  for (const base::Value& item : value->GetList()) {
    if (!item.is_string()) {
      return false;
    }
    out.push_back(item.GetString());
  }
  return true;
}

// Reads a string from inside the nested "list_text_component" object. Leaving out the whole object
// is fine, but once it is there the inner key is required, unlike the optional keys at the top
// level.
template <std::string FilterListCatalogEntry::*field>
bool ConvertComponentKey(const base::Value::Dict& dict,
                         std::string_view inner_key,
                         FilterListCatalogEntry& entry) {
  const base::Value* value = dict.Find("list_text_component");
  if (!value) {
    return true;
  }
  if (!value->is_dict()) {
    return false;
  }
  const std::string* inner = value->GetDict().FindString(inner_key);
  // FindString gives null both for a missing key and for a value that is not a string, so either
  // one stops the element.
  if (!inner) {
    return false;
  }
  entry.*field = *inner;
  return true;
}

bool ConvertPermissionMask(const base::Value::Dict& dict,
                           FilterListCatalogEntry& entry) {
  const base::Value* value = dict.Find("permission_mask");
  if (!value) {
    return true;
  }
  // The range is checked before the narrowing cast: 255 is stored, while 256 would wrap to 0 and
  // is refused instead. The type test must come first, as GetInt requires an integer value.
  if (!value->is_int() || value->GetInt() < 0 || value->GetInt() > 255) {
    return false;
  }
  entry.permission_mask = static_cast<uint8_t>(value->GetInt());
  return true;
}

// The conversion order is part of the format: a wrongly typed value stops the
// element there, so earlier fields keep what they read.
constexpr FieldConverter kConverters[] = {
    [](const auto& d, auto& e) {
      return ConvertString<&FilterListCatalogEntry::uuid>(d, "uuid", e);
    },
    [](const auto& d, auto& e) {
      return ConvertString<&FilterListCatalogEntry::url>(d, "url", e);
    },
    [](const auto& d, auto& e) {
      return ConvertString<&FilterListCatalogEntry::title>(d, "title", e);
    },
    [](const auto& d, auto& e) {
      return ConvertStringList<&FilterListCatalogEntry::langs>(d, "langs", e);
    },
    [](const auto& d, auto& e) {
      return ConvertString<&FilterListCatalogEntry::support_url>(
          d, "support_url", e);
    },
    [](const auto& d, auto& e) {
      return ConvertString<&FilterListCatalogEntry::desc>(d, "desc", e);
    },
    [](const auto& d, auto& e) {
      return ConvertBool<&FilterListCatalogEntry::hidden>(d, "hidden", e);
    },
    [](const auto& d, auto& e) {
      return ConvertBool<&FilterListCatalogEntry::default_enabled>(
          d, "default_enabled", e);
    },
    [](const auto& d, auto& e) {
      return ConvertBool<&FilterListCatalogEntry::first_party_protections>(
          d, "first_party_protections", e);
    },
    [](const auto& d, auto& e) { return ConvertPermissionMask(d, e); },
    [](const auto& d, auto& e) {
      // When the component object lacks this key, conversion ends here, so base64_public_key and
      // platforms keep their defaults.
      return ConvertComponentKey<&FilterListCatalogEntry::component_id>(
          d, "component_id", e);
    },
    [](const auto& d, auto& e) {
      return ConvertComponentKey<&FilterListCatalogEntry::base64_public_key>(
          d, "base64_public_key", e);
    },
    [](const auto& d, auto& e) {
      return ConvertStringList<&FilterListCatalogEntry::platforms>(
          d, "platforms", e);
    },
};

}  // namespace

FilterListCatalogEntry::FilterListCatalogEntry() = default;
FilterListCatalogEntry::FilterListCatalogEntry(const FilterListCatalogEntry&) =
    default;
FilterListCatalogEntry::FilterListCatalogEntry(
    FilterListCatalogEntry&&) noexcept = default;
FilterListCatalogEntry& FilterListCatalogEntry::operator=(
    const FilterListCatalogEntry&) = default;
FilterListCatalogEntry& FilterListCatalogEntry::operator=(
    FilterListCatalogEntry&&) noexcept = default;
FilterListCatalogEntry::~FilterListCatalogEntry() = default;

// An empty list means no restriction, so an entry that names no platforms is supported everywhere.
// Otherwise the name must match exactly, case included.
bool FilterListCatalogEntry::SupportsCurrentPlatform() const {
  return platforms.empty() ||
         std::find(platforms.begin(), platforms.end(), kCurrentPlatformName) !=
             platforms.end();
}

// Returns an empty catalog, after logging an error, when the text is not valid JSON or its root is
// not a list. An empty list gives the same result without the log line.
std::vector<FilterListCatalogEntry> FilterListCatalogFromJSON(
    std::string_view catalog_json) {
  std::vector<FilterListCatalogEntry> catalog;
  std::optional<base::Value> root = base::JSONReader::Read(catalog_json);
  if (!root || !root->is_list()) {
    LOG(ERROR) << kCatalogLoadError;
    return catalog;
  }
  catalog.reserve(root->GetList().size());
  for (const base::Value& element : root->GetList()) {
    // Added before the type check, so an element that is not an object still yields an entry with
    // default fields, and entry i always belongs to element i.
    FilterListCatalogEntry& entry = catalog.emplace_back();
    if (!element.is_dict()) {
      continue;
    }
    for (FieldConverter convert : kConverters) {
      if (!convert(element.GetDict(), entry)) {
        // Ends only this element's conversion; the fields already read stay and the next element
        // starts afresh.
        break;
      }
    }
  }
  return catalog;
}

// Returns the first match, so with duplicate uuids the earlier entry wins, and catalog.end() when
// there is none; compare before dereferencing. The iterator is valid only while the caller's
// vector is not changed in a way that moves its elements.
std::vector<FilterListCatalogEntry>::const_iterator FindCatalogEntryByUuid(
    const std::vector<FilterListCatalogEntry>& catalog,
    std::string_view uuid) {
  return std::find_if(catalog.begin(), catalog.end(),
                      [uuid](const FilterListCatalogEntry& entry) {
                        return entry.uuid == uuid;
                      });
}

// The references point into `catalog`, which must outlive the result and must not reallocate
// meanwhile. Entries come back in catalog order, and one without languages never matches.
std::vector<std::reference_wrapper<const FilterListCatalogEntry>>
FindCatalogEntriesForLocale(const std::vector<FilterListCatalogEntry>& catalog,
                            std::string_view locale) {
  // Keeps the part before the first hyphen: "pt-BR" gives "pt". Without a hyphen find returns npos
  // and substr takes the whole text, so "en" stays "en", and "en_US" is not split.
  std::string language(locale.substr(0, locale.find('-')));
  for (char& c : language) {
    // Lowers ASCII letters only, independent of the process locale. The entry's languages are
    // compared as they stand, so they have to be lower-case in the catalog to match.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  std::vector<std::reference_wrapper<const FilterListCatalogEntry>> result;
  for (const FilterListCatalogEntry& entry : catalog) {
    if (std::find(entry.langs.begin(), entry.langs.end(), language) !=
        entry.langs.end()) {
      result.push_back(std::cref(entry));
    }
  }
  return result;
}

}  // namespace pelva_palisar

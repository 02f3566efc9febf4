// The filter-list catalog: which lists exist, for which languages and
// platforms, whether they are on by default and which update component
// carries each list's text. It arrives as "list_catalog.json".
//
//   std::vector<FilterListCatalogEntry> catalog =
//       FilterListCatalogFromJSON(text);
//   auto regional = FindCatalogEntriesForLocale(catalog, "pt-BR");
//
// Pure functions over values; entries are plain copyable records.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_CATALOG_ENTRY_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_CATALOG_ENTRY_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelva_palisar {

// The platform name that catalog entries list in "platforms" for this build.
inline constexpr char kCurrentPlatformName[] = "MAC";

inline constexpr char kCatalogLoadError[] =
    "Could not load regional adblock catalog";

struct FilterListCatalogEntry {
  FilterListCatalogEntry();
  FilterListCatalogEntry(const FilterListCatalogEntry&);
  FilterListCatalogEntry(FilterListCatalogEntry&&) noexcept;
  FilterListCatalogEntry& operator=(const FilterListCatalogEntry&);
  FilterListCatalogEntry& operator=(FilterListCatalogEntry&&) noexcept;
  ~FilterListCatalogEntry();

  // True when `platforms` is empty or names this build's platform exactly.
  bool SupportsCurrentPlatform() const;

  std::string uuid;
  std::string url;
  std::string title;
  std::vector<std::string> langs;
  std::string support_url;
  std::string desc;
  bool hidden = false;
  bool default_enabled = false;
  bool first_party_protections = false;
  uint8_t permission_mask = 0;
  std::vector<std::string> platforms;
  std::string component_id;
  std::string base64_public_key;
};

// Never fails: an unreadable text, or one whose top level is not an array,
// logs kCatalogLoadError and gives an empty catalog. Elements keep their file
// order; a malformed element stays as a partly filled or default entry.
std::vector<FilterListCatalogEntry> FilterListCatalogFromJSON(
    std::string_view catalog_json);

// The first entry whose uuid equals `uuid` byte for byte, or catalog.end().
std::vector<FilterListCatalogEntry>::const_iterator FindCatalogEntryByUuid(
    const std::vector<FilterListCatalogEntry>& catalog,
    std::string_view uuid);

// The entries listing the locale's language (the part before the first "-",
// ASCII-lower-cased), in catalog order. The references live as long as
// `catalog` is unchanged.
std::vector<std::reference_wrapper<const FilterListCatalogEntry>>
FindCatalogEntriesForLocale(const std::vector<FilterListCatalogEntry>& catalog,
                            std::string_view locale);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_FILTER_LIST_CATALOG_ENTRY_H_

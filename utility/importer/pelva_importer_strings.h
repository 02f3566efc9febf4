// Ids of the product's localized texts used by the import utility.

#ifndef UTILITY_IMPORTER_PELVA_IMPORTER_STRINGS_H_
#define UTILITY_IMPORTER_PELVA_IMPORTER_STRINGS_H_

// The folder that holds imported bookmarks: "Imported from $1", $1 the
// source profile's name.
inline constexpr int IDS_PELVA_IMPORTED_FROM_BOOKMARK_FOLDER = 40101;

#endif  // UTILITY_IMPORTER_PELVA_IMPORTER_STRINGS_H_

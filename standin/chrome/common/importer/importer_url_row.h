// One history row as an importer hands it over.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_URL_ROW_H_
#define STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_URL_ROW_H_

#include <string>

#include "base/time/time.h"
#include "url/gurl.h"

// A plain history record, compared field by field; built from a URL alone, it counts as one visit,
// none of them typed, not hidden, with a null last-visit time.
struct ImporterURLRow {
  ImporterURLRow() = default;
  explicit ImporterURLRow(const GURL& url) : url(url) {}

  GURL url;
  std::u16string title;
  int visit_count = 1;
  int typed_count = 0;
  base::Time last_visit;
  bool hidden = false;

  bool operator==(const ImporterURLRow&) const = default;
};

#endif  // STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_URL_ROW_H_

// The kinds of browser an import reads from. The values are stored and
// passed between processes; never renumber them.

#ifndef STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_TYPE_H_
#define STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_TYPE_H_

namespace importer {

enum ImporterType {
  TYPE_UNKNOWN = -1,
  TYPE_CHROME = 1,  // Chrome in every channel, and Chromium.
  TYPE_FIREFOX = 2,
  TYPE_SAFARI = 3,
  TYPE_BOOKMARKS_FILE = 5,
  TYPE_EDGE_CHROMIUM = 10,
  TYPE_VIVALDI = 11,
  TYPE_OPERA = 12,
  TYPE_YANDEX = 13,
  TYPE_WHALE = 14,
};

}  // namespace importer

#endif  // STANDIN_CHROME_COMMON_IMPORTER_IMPORTER_TYPE_H_

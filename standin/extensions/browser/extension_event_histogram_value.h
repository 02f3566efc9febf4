// The numbers under which extension events are counted; each event names
// its own. Only the values that events are sent with here are listed.

#ifndef STANDIN_EXTENSIONS_BROWSER_EXTENSION_EVENT_HISTOGRAM_VALUE_H_
#define STANDIN_EXTENSIONS_BROWSER_EXTENSION_EVENT_HISTOGRAM_VALUE_H_

namespace extensions::events {

enum HistogramValue {
  UNKNOWN = 0,
  PELVA_THEME_ON_PELVA_THEME_TYPE_CHANGED = 606,
};

}  // namespace extensions::events

#endif  // STANDIN_EXTENSIONS_BROWSER_EXTENSION_EVENT_HISTOGRAM_VALUE_H_

// The timing milestones of one page load, as durations since the
// navigation started; a milestone not reached yet is absent.

#ifndef STANDIN_COMPONENTS_PAGE_LOAD_METRICS_COMMON_PAGE_LOAD_METRICS_MOJOM_H_
#define STANDIN_COMPONENTS_PAGE_LOAD_METRICS_COMMON_PAGE_LOAD_METRICS_MOJOM_H_

#include <optional>

#include "base/time/time.h"

namespace page_load_metrics::mojom {

struct PaintTiming {
  std::optional<base::TimeDelta> first_contentful_paint;
  std::optional<base::TimeDelta> first_meaningful_paint;
};

struct DocumentTiming {
  std::optional<base::TimeDelta> dom_content_loaded_event_start;
  std::optional<base::TimeDelta> load_event_start;
};

struct PageLoadTiming {
  PaintTiming paint_timing;
  DocumentTiming document_timing;
};

}  // namespace page_load_metrics::mojom

#endif  // STANDIN_COMPONENTS_PAGE_LOAD_METRICS_COMMON_PAGE_LOAD_METRICS_MOJOM_H_

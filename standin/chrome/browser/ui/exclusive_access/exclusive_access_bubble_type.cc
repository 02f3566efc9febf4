/*
 * Keeps one process-wide function pointer, null until set; a later set replaces the earlier one,
 * and null clears it.
 */
#include "chrome/browser/ui/exclusive_access/exclusive_access_bubble_type.h"

namespace {
ExclusiveAccessBubbleEmbedderStep g_embedder_step = nullptr;
}  // namespace

void SetExclusiveAccessBubbleEmbedderStep(
    ExclusiveAccessBubbleEmbedderStep step) {
  g_embedder_step = step;
}

ExclusiveAccessBubbleEmbedderStep GetExclusiveAccessBubbleEmbedderStep() {
  return g_embedder_step;
}

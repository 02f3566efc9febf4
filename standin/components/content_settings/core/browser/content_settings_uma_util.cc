#include "components/content_settings/core/browser/content_settings_uma_util.h"

#include <atomic>

namespace content_settings_uma_util {
namespace {

// Read from any thread that records a histogram.
std::atomic<EmbedderHistogramValues> g_embedder_values{nullptr};

}  // namespace

int ContentSettingTypeToHistogramValue(ContentSettingsType type) {
  if (EmbedderHistogramValues embedder = g_embedder_values.load()) {
    if (int value = embedder(type); value >= 0) {
      return value;
    }
  }
  int value = static_cast<int>(type);
  // The platform's own types keep their enumeration value.
  return value >= 0 && value < 121 ? value : -1;
}

void SetEmbedderHistogramValues(EmbedderHistogramValues values) {
  g_embedder_values.store(values);
}

}  // namespace content_settings_uma_util

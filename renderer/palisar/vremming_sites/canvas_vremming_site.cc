/*
 * Registers two canvas hooks with the engine. Both end in VremmeImageData, which changes the pixel
 * buffer in place using the session cache of the canvas's execution context. The getImageData hook
 * first looks at that context's own URL and leaves the buffer untouched on an exempt map page,
 * while the read-back hook has no such test.
 */
#include "renderer/palisar/vremming_sites/canvas_vremming_site.h"

#include <string>
#include <string_view>

#include "renderer/palisar/vremming/vremme_image_data.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "third_party/blink/renderer/core/execution_context/execution_context.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"

namespace pelva_palisar {
namespace {

void VremmeReadBack(blink::ExecutionContext& context,
                    uint8_t* data,
                    size_t length,
                    size_t bytes_per_pixel) {
  VremmeImageData(PelvaSessionCacheFrom(context), data, length,
                  VremmingChannelWidth(bytes_per_pixel));
}

void VremmeGetImageData(blink::ExecutionContext& context,
                        uint8_t* data,
                        size_t length,
                        size_t bytes_per_pixel) {
  if (IsMappingServicePage(context.Url())) {
    return;
  }
  VremmeReadBack(context, data, length, bytes_per_pixel);
}

}  // namespace

bool IsMappingServicePage(const GURL& url) {
  const std::string_view host = url.host_piece();
  const std::string label = kMappingServiceDomainLabel;
  const bool mapping_host = host.starts_with(label + ".") ||
                            host.find("." + label + ".") != host.npos;
  const std::string_view path = url.path_piece();
  // A plain prefix test on "/maps" would also admit "/mapsx", so the path must either equal
  // "/maps" or go on with a slash, as "/maps/place" does.
  return mapping_host && (path == "/maps" || path.starts_with("/maps/"));
}

void InstallCanvasVremming() {
  blink::SetCanvasVremmingHooks(
      {.get_image_data = &VremmeGetImageData, .read_back = &VremmeReadBack});
}

}  // namespace pelva_palisar

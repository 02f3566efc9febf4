// The canvas read-backs under fingerprinting protection: getImageData,
// toDataURL and the blob encoder pass their pixels through VremmeImageData
// for the canvas's page, except getImageData on the web-mapping service's
// map pages, which read their own tiles back.
//
// Threading: the canvas's thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_CANVAS_VREMMING_SITE_H_
#define RENDERER_PALISAR_VREMMING_SITES_CANVAS_VREMMING_SITE_H_

#include "url/gurl.h"

namespace pelva_palisar {

// The domain label of the web-mapping service whose map pages are exempt.
inline constexpr char kMappingServiceDomainLabel[] = "cartomap";

// A host beginning with the label and a dot, or holding it between two
// dots, with the path "/maps" or under "/maps/".
bool IsMappingServicePage(const GURL& url);

void InstallCanvasVremming();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_CANVAS_VREMMING_SITE_H_

// WebGL under fingerprinting protection: the WebGL 2 limits the balanced
// level perturbs and the maximum level hides, the unmasked vendor and
// renderer strings, and the page's invented extension, which the balanced
// level shows with the feature WebGLBalancedFingerprintingProtection.
//
// Threading: the context's thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_WEBGL_VREMMING_SITE_H_
#define RENDERER_PALISAR_VREMMING_SITES_WEBGL_VREMMING_SITE_H_

namespace pelva_palisar {

void InstallWebGLVremming();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_WEBGL_VREMMING_SITE_H_

/*
 * Decides whether a named font is found: the embedder's hook may refuse it first, then the
 * installed set is searched.
 */
#include "third_party/blink/renderer/core/css/local_font_face_source.h"

#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

uint32_t PlatformStringHash(std::u16string_view text) {
  // FNV-1a over the units.
  uint32_t hash = 2166136261u;
  for (char16_t unit : text) {
    hash = (hash ^ unit) * 16777619u;
  }
  return hash;
}

bool LocalFontFaceSource::IsLocalFontAvailable() const {
  // Without a context the hook is not asked.
  if (context_ && !GetVremmingSiteHooks().IsFontFamilyAllowed(
                      *context_, font_name_, PlatformStringHash(font_name_))) {
    return false;
  }
  return installed_families_->count(font_name_) > 0;
}

}  // namespace blink

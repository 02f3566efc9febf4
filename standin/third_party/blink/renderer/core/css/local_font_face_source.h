// The `local()` source of a CSS font-face rule: finds the named family
// among the installed fonts, unless the embedder hides it from the page.
//
//   blink::LocalFontFaceSource source(&window, u"Calibri", installed);
//   if (source.IsLocalFontAvailable()) ...
//
// Threading: the font selector's context thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_CSS_LOCAL_FONT_FACE_SOURCE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_CSS_LOCAL_FONT_FACE_SOURCE_H_

#include <stdint.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/memory/raw_ptr.h"

namespace blink {

class ExecutionContext;

// The engine's hash of a string's 16-bit units.
uint32_t PlatformStringHash(std::u16string_view text);

class LocalFontFaceSource {
 public:
  // `context` is the font selector's context, or null; it and
  // `installed_families` (the fonts the system has) outlive the source.
  LocalFontFaceSource(ExecutionContext* context,
                      std::u16string font_name,
                      const std::set<std::u16string>* installed_families)
      : context_(context),
        font_name_(std::move(font_name)),
        installed_families_(installed_families) {}

  // Whether the lookup finds a font.
  bool IsLocalFontAvailable() const;

 private:
  raw_ptr<ExecutionContext> context_;
  const std::u16string font_name_;
  raw_ptr<const std::set<std::u16string>> installed_families_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_CSS_LOCAL_FONT_FACE_SOURCE_H_

// Recognises the text shown in a bitmap with the system's Vision framework:
// one blocking call that answers whether recognition is available (not
// before macOS 10.15) and the lines found, one per observation in Vision's
// order.
//
//   auto [available, lines] = text_recognition::GetTextFromImage(bitmap);
//
// Threading: a thread-pool sequence that may block; Vision's completion
// runs inside the call on the same thread.

#ifndef COMPONENTS_TEXT_RECOGNITION_BROWSER_TEXT_RECOGNITION_H_
#define COMPONENTS_TEXT_RECOGNITION_BROWSER_TEXT_RECOGNITION_H_

#include <string>
#include <utility>
#include <vector>

#include "third_party/skia/include/core/SkBitmap.h"

namespace text_recognition {

// The languages asked for, in this order.
inline constexpr const char* kRecognitionLanguages[] = {
    "en-US", "zh-Hans", "zh-Hant", "pt-BR", "fr-FR", "it-IT", "de-DE", "es-ES"};

// (available, lines). A Vision error is logged; the lines found before it
// are kept.
std::pair<bool, std::vector<std::string>> GetTextFromImage(
    const SkBitmap& image);

}  // namespace text_recognition

#endif  // COMPONENTS_TEXT_RECOGNITION_BROWSER_TEXT_RECOGNITION_H_

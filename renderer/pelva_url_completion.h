// The "pelva" scheme: a standard scheme whose URLs address the browser's
// internal pages. A document completes "pelva://settings/x" (or a relative
// URL against a "pelva" base) to "chrome://settings/x".
//
//   pelva::RegisterPelvaScheme();                     // at start-up
//   blink::WebDocument::SetURLCompletionStep(&pelva::CompletePelvaSchemeURL);
//
// Threading: RegisterPelvaScheme before any thread parses URLs; the
// completion step on any thread.

#ifndef RENDERER_PELVA_URL_COMPLETION_H_
#define RENDERER_PELVA_URL_COMPLETION_H_

#include "url/gurl.h"

namespace pelva {

inline constexpr char kPelvaScheme[] = "pelva";

void RegisterPelvaScheme();

// `completed` with the scheme "chrome" when its (canonical, lower-case)
// scheme is exactly "pelva"; any other URL as it is.
GURL CompletePelvaSchemeURL(GURL completed);

// Sets the completion step of every document of the process.
void InstallPelvaURLCompletion();

}  // namespace pelva

#endif  // RENDERER_PELVA_URL_COMPLETION_H_

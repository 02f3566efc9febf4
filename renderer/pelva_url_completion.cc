/*
 * Swaps only the scheme of a completed "pelva" URL for "chrome", so host, path, query and fragment
 * carry over, and hooks that step into Blink's URL completion for documents.
 */
#include "renderer/pelva_url_completion.h"

#include "third_party/blink/public/web/web_document.h"
#include "url/url_util.h"

namespace pelva {

namespace {

constexpr char kChromeScheme[] = "chrome";

}  // namespace

void RegisterPelvaScheme() {
  url::AddStandardScheme(kPelvaScheme);
}

GURL CompletePelvaSchemeURL(GURL completed) {
  if (completed.scheme() != kPelvaScheme) {
    return completed;
  }
  GURL::Replacements replacements;
  replacements.SetSchemeStr(kChromeScheme);
  return completed.ReplaceComponents(replacements);
}

void InstallPelvaURLCompletion() {
  blink::WebDocument::SetURLCompletionStep(&CompletePelvaSchemeURL);
}

}  // namespace pelva

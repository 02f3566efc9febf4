/*
 * Completes a document's URLs by resolving text against a base and then passing the result through
 * one process-wide step when one is set.
 */
#include "third_party/blink/public/web/web_document.h"

#include <utility>

namespace blink {

namespace {

WebDocument::URLCompletionStep g_completion_step = nullptr;

}  // namespace

// static
void WebDocument::SetURLCompletionStep(URLCompletionStep step) {
  g_completion_step = step;
}

GURL WebDocument::BaseURL() const {
  return Url();
}

GURL WebDocument::CompleteURL(std::string_view url) const {
  return CompleteURLWithOverride(url, BaseURL());
}

// static
GURL WebDocument::CompleteURLWithOverride(std::string_view url,
                                          const GURL& base_url) {
  // An invalid base, such as a null document's empty URL, leaves `url` to be parsed alone.
  GURL completed = base_url.is_valid() ? base_url.Resolve(url) : GURL(url);
  return g_completion_step ? g_completion_step(std::move(completed))
                           : completed;
}

}  // namespace blink

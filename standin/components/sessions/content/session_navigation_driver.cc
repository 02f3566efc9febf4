/*
 * Decides what page state is saved for a navigation entry and runs the embedder's step on entries.
 * Callers go through Get(), which prefers an installed driver over the built-in one. Both the
 * installed driver and the step are process-wide pointers.
 */
#include "components/sessions/content/session_navigation_driver.h"

#include "base/no_destructor.h"
#include "components/sessions/core/session_navigation_entry.h"
#include "url/url_constants.h"

namespace sessions {
namespace {

// Not owned; null means that the default driver is active.
SessionNavigationDriver* g_instance = nullptr;
SessionNavigationDriver::SanitizeStep g_sanitize_step = nullptr;

}  // namespace

SessionNavigationDriver::SessionNavigationDriver() = default;
SessionNavigationDriver::~SessionNavigationDriver() = default;

// static
SessionNavigationDriver* SessionNavigationDriver::Get() {
  return g_instance ? g_instance : GetInstance();
}

// static
SessionNavigationDriver* SessionNavigationDriver::GetInstance() {
  // Only this file may construct the default.
  struct Default : SessionNavigationDriver {};
  // Built on the first call and never destroyed, so pointers to it stay valid through shutdown.
  static base::NoDestructor<Default> instance;
  return instance.get();
}

// static
void SessionNavigationDriver::SetInstance(SessionNavigationDriver* driver) {
  g_instance = driver;
}

// static
void SessionNavigationDriver::SetEmbedderSanitizeStep(SanitizeStep step) {
  g_sanitize_step = step;
}

std::string SessionNavigationDriver::GetSanitizedPageStateForWrite(
    const SessionNavigationEntry& entry) const {
  if (entry.virtual_url().SchemeIs(url::kChromeUIScheme)) {
    return std::string();
  }
  return entry.encoded_page_state();
}

void SessionNavigationDriver::Sanitize(SessionNavigationEntry* entry) const {
  // Without a step the entry is left unchanged. A driver that overrides Sanitize skips the step
  // unless it calls this version.
  if (g_sanitize_step) {
    g_sanitize_step(entry);
  }
}

}  // namespace sessions

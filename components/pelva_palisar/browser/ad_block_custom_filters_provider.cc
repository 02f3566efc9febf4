/*
 * Keeps the user's rules as one string in local state and hands that text to an engine as a filter
 * list. Rules for one site are built from a host and, for hiding, a selector; both are checked
 * first, because the finished line is parsed with full permissions. Each write is followed by a
 * notification to the observers, and a later LoadFilterSet() reads the pref again, so the pref is
 * the only copy of the text.
 */
#include "components/pelva_palisar/browser/ad_block_custom_filters_provider.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/prefs/pref_service.h"

namespace pelva_palisar {

namespace {

// Non-ASCII letters are refused, so an international name has to come in its punycode form.
bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

// A DNS name or a bracketed IPv6 address: nothing that a rule's syntax reads
// as an option, separator or second rule.
bool IsValidHostName(const std::string& host) {
  if (host.empty()) {
    return false;
  }
  if (host.front() == '[') {
    // Three characters are the minimum, so "[]" is refused. Only the characters are checked, not
    // the address: "[:]" passes.
    if (host.size() < 3 || host.back() != ']') {
      return false;
    }
    for (size_t i = 1; i + 1 < host.size(); ++i) {
      char c = host[i];
      bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                 (c >= 'A' && c <= 'F');
      if (!hex && c != ':' && c != '.') {
        return false;
      }
    }
    return true;
  }
  for (char c : host) {
    if (!IsHostChar(c)) {
      return false;
    }
  }
  return true;
}

bool HasControlCharacter(const std::string& text) {
  // Unsigned, so that the bytes of UTF-8 text from 0x80 up do not turn negative and count as
  // control characters.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      return true;
    }
  }
  return false;
}

}  // namespace

AdBlockCustomFiltersProvider::AdBlockCustomFiltersProvider(
    PrefService* local_state)
    : AdBlockFiltersProvider(/*is_default_engine=*/false),
      local_state_(local_state) {
  NotifyObservers(false);
}

AdBlockCustomFiltersProvider::~AdBlockCustomFiltersProvider() = default;

std::string AdBlockCustomFiltersProvider::GetCustomFilters() const {
  return local_state_ ? local_state_->GetString(kAdBlockCustomFilters) : "";
}

bool AdBlockCustomFiltersProvider::AddHostCosmeticFilter(
    const std::string& css_selector,
    const std::string& host) {
  if (!IsValidHostName(host) || HasControlCharacter(css_selector)) {
    LOG(ERROR) << "AdBlockCustomFiltersProvider: refused a cosmetic filter "
                  "with an invalid host or selector";
    return false;
  }
  // The line break in front keeps the rule apart from stored text that does not end in one.
  Append("\n" + host + "##" + css_selector + "\n");
  return true;
}

bool AdBlockCustomFiltersProvider::AddFirstPartyException(
    const std::string& host) {
  if (!IsValidHostName(host)) {
    LOG(ERROR) << "AdBlockCustomFiltersProvider: refused a first-party "
                  "exception with an invalid host";
    return false;
  }
  Append("\n@@||" + host + "^$first-party\n");
  return true;
}

void AdBlockCustomFiltersProvider::UpdateCustomFilters(
    const std::string& text) {
  if (!local_state_) {
    return;
  }
  local_state_->SetString(kAdBlockCustomFilters, text);
  NotifyObservers(is_default_engine());
}

void AdBlockCustomFiltersProvider::Append(const std::string& rule) {
  if (!local_state_) {
    return;
  }
  local_state_->SetString(kAdBlockCustomFilters, GetCustomFilters() + rule);
  NotifyObservers(false);
}

void AdBlockCustomFiltersProvider::LoadFilterSet(
    FilterSetLoadedCallback callback) {
  // The text is read now, not when the task runs; a later edit reaches the engine through its own
  // notification and load.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(std::move(callback),
                     AddListCallback(GetCustomFilters(),
                                     kCustomFiltersPermissionMask)));
}

std::string AdBlockCustomFiltersProvider::GetNameForDebugging() {
  return "AdBlockCustomFiltersProvider";
}

}  // namespace pelva_palisar

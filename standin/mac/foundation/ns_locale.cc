/*
 * Splits POSIX-style locale names into a language and an optional region and picks the current
 * one. currentLocale() prefers the identifier a live test scope has installed, else it reads the
 * environment anew on each call; both go through the same constructor.
 */
#include "mac/foundation/ns_locale.h"

#include <cstdlib>
#include <utility>

#include "base/strings/string_util.h"

namespace {

std::optional<std::string>& TestingLocale() {
  static std::optional<std::string> locale;
  return locale;
}

std::string ProcessLocaleIdentifier() {
  // A variable that is set but empty counts as unset, so the search moves on to the next.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      return value;
    }
  }
  return std::string();
}

bool IsRegionCode(std::string_view text) {
  if (text.size() == 2) {
    return base::IsAsciiAlpha(text[0]) && base::IsAsciiAlpha(text[1]);
  }
  return text.size() == 3 && base::IsAsciiDigit(text[0]) &&
         base::IsAsciiDigit(text[1]) && base::IsAsciiDigit(text[2]);
}

}  // namespace

NSLocale::NSLocale(std::string_view identifier) {
  // Encoding and modifier say nothing about language or region.
  identifier = identifier.substr(0, identifier.find_first_of(".@"));
  std::string text(identifier);
  for (char& c : text) {
    if (c == '-') {
      c = '_';
    }
  }
  const size_t first = text.find('_');
  language_code_ = base::ToLowerASCII(text.substr(0, first));
  // "C.UTF-8" has been cut to "C" and lowered to "c" by now; it becomes "en" and returns with no
  // region.
  if (language_code_.empty() || language_code_ == "c" ||
      language_code_ == "posix") {
    language_code_ = "en";
    return;
  }
  // Needed before the region step: with no underscore rfind() gives npos, npos + 1 wraps to 0, and
  // "fr" would become region "FR".
  if (first == std::string::npos) {
    return;
  }
  // "ll_CC" or "ll_Script_CC": the region is the last part.
  std::string_view last = std::string_view(text).substr(text.rfind('_') + 1);
  // "zh_Hant_TW" yields "TW", while the four letters of "zh_Hant" leave the region empty.
  if (IsRegionCode(last)) {
    country_code_ = base::ToUpperASCII(last);
  }
}

NSLocale NSLocale::currentLocale() {
  if (TestingLocale()) {
    return NSLocale(*TestingLocale());
  }
  return NSLocale(ProcessLocaleIdentifier());
}

std::string NSLocale::localeIdentifierFromComponents(
    const std::map<std::string, std::string>& components) {
  auto language = components.find(NSLocaleLanguageCode);
  if (language == components.end() || language->second.empty()) {
    return std::string();
  }
  std::string identifier = language->second;
  auto country = components.find(NSLocaleCountryCode);
  if (country != components.end() && !country->second.empty()) {
    identifier += "_" + country->second;
  }
  return identifier;
}

// Keeps the previous override, so nested scopes restore it when they end in reverse order.
ScopedCurrentLocaleForTesting::ScopedCurrentLocaleForTesting(
    std::string identifier)
    : previous_(std::exchange(TestingLocale(), std::move(identifier))) {}

ScopedCurrentLocaleForTesting::~ScopedCurrentLocaleForTesting() {
  TestingLocale() = std::move(previous_);
}

/*
 * Keeps the set of language codes offered for translation and replaces it with a fetched list.
 * SetResourceRequestsAllowed and RequestLanguageList work as a pair: a request made too early
 * leaves a pending flag, which the permission later turns into a fetch. OnBody parses the reply
 * and either swaps the set or counts a failure, leaving the old set in use. Fetch starts and
 * outcomes go to the registered event callbacks.
 */
#include "components/translate/core/browser/translate_language_list.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/strings/stringprintf.h"
#include "base/values.h"
#include "components/translate/core/browser/translate_download_manager.h"
#include "components/translate/core/common/translate_util.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/simple_url_loader.h"

namespace translate {
namespace {

// The list is a few kilobytes of language names.
constexpr size_t kMaxListBytes = 1024 * 1024;

constexpr const char* kDefaultSupportedLanguages[] = {
    "af", "ar", "bg", "ca", "cs", "da", "de", "el", "en",    "es",
    "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id",    "it",
    "ja", "ko", "lt", "lv", "nl", "no", "pl", "pt", "ro",    "ru",
    "sk", "sl", "sr", "sv", "th", "tr", "uk", "vi", "zh-CN", "zh-TW"};

TranslateLanguageList::RequestsAllowedStep g_requests_allowed_step = nullptr;

}  // namespace

// static
void TranslateLanguageList::SetEmbedderRequestsAllowedStep(
    RequestsAllowedStep step) {
  g_requests_allowed_step = step;
}

// static
GURL TranslateLanguageList::GetLanguageListURL() {
  return GetDefaultTranslateScriptURL().Resolve("/translate_a/l?cb=sl");
}

TranslateLanguageList::TranslateLanguageList()
    : languages_(std::begin(kDefaultSupportedLanguages),
                 std::end(kDefaultSupportedLanguages)) {}

TranslateLanguageList::~TranslateLanguageList() = default;

bool TranslateLanguageList::IsSupportedLanguage(
    std::string_view language) const {
  // The match is exact: with the built-in list "pt" is found and "pt-BR" is not, so shortening a
  // code is left to the caller.
  return languages_.contains(std::string(language));
}

void TranslateLanguageList::SetResourceRequestsAllowed(bool allowed) {
  if (g_requests_allowed_step) {
    // The step's answer replaces the caller's value, so it can refuse what was allowed or allow
    // what was refused.
    allowed = g_requests_allowed_step(allowed);
  }
  resource_requests_allowed_ = allowed;
  if (resource_requests_allowed_ && request_pending_) {
    RequestLanguageList();
  }
}

void TranslateLanguageList::RequestLanguageList() {
  if (!resource_requests_allowed_) {
    request_pending_ = true;
    return;
  }
  request_pending_ = false;
  // A fetch already under way serves this request too.
  if (loader_) {
    return;
  }
  const GURL url = GetLanguageListURL();
  NotifyEvent(base::StringPrintf("Language list fetch starts (URL: %s)",
                                 url.spec().c_str()));
  // Five failures in total stop fetching for this object's lifetime; a success in between does not
  // set the count back.
  if (failed_fetches_ >= kMaxFailedFetches) {
    NotifyEvent("Request is omitted due to retry limit");
    return;
  }
  auto request = std::make_unique<network::ResourceRequest>();
  request->url = url;
  loader_ = network::SimpleURLLoader::Create(std::move(request));
  loader_->DownloadToString(
      TranslateDownloadManager::GetInstance()->url_loader_factory(),
      base::BindOnce(&TranslateLanguageList::OnBody,
                     weak_factory_.GetWeakPtr()),
      kMaxListBytes);
}

void TranslateLanguageList::OnBody(std::optional<std::string> body) {
  loader_.reset();
  std::optional<base::Value> list =
      body ? base::JSONReader::Read(*body) : std::nullopt;
  const base::Value::Dict* targets =
      list && list->is_dict() ? list->GetDict().FindDict("tl") : nullptr;
  // An empty "tl" dictionary counts as a failure too, so a reply cannot leave the set without
  // languages.
  if (!targets || targets->empty()) {
    ++failed_fetches_;
    NotifyEvent("Language list fetch failed");
    return;
  }
  languages_.clear();
  // The keys are the codes: {"tl": {"fr": "French"}} leaves just "fr" supported, and built-in
  // codes missing from the reply are gone.
  for (const auto [code, name] : *targets) {
    languages_.insert(code);
  }
  NotifyEvent("Language list is updated");
}

base::CallbackListSubscription TranslateLanguageList::RegisterEventCallback(
    EventCallback callback) {
  return event_callbacks_.Add(std::move(callback));
}

void TranslateLanguageList::NotifyEvent(const std::string& message) {
  event_callbacks_.Notify(message);
}

}  // namespace translate

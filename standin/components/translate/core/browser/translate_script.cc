/*
 * Fetches the element script and assembles the text that pages run. Request queues its callback
 * and starts a download unless one is running, using the URL from GetScriptURL with callback names
 * and locale added. OnBody ends the download and hands the result to OnScriptFetchComplete, which
 * rebuilds data_ on success and answers the queued callbacks either way. The embedder's steps,
 * held in one process-wide struct, can step in at the request, the custom URL and the fetched
 * bytes.
 */
#include "components/translate/core/browser/translate_script.h"

#include <utility>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/strings/stringprintf.h"
#include "base/task/sequenced_task_runner.h"
#include "components/grit/components_resources.h"
#include "components/translate/core/browser/translate_download_manager.h"
#include "components/translate/core/common/translate_switches.h"
#include "components/translate/core/common/translate_util.h"
#include "net/base/url_util.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/simple_url_loader.h"
#include "ui/base/resource/resource_bundle.h"

namespace translate {
namespace {

// The element script is a few hundred kilobytes; anything far past that is
// not it.
constexpr size_t kMaxScriptBytes = 8 * 1024 * 1024;

TranslateScript::EmbedderSteps g_steps;

std::string_view PlatformSetUpScript() {
  if (!ui::ResourceBundle::HasSharedInstance()) {
    return {};
  }
  return ui::ResourceBundle::GetSharedInstance()
      .GetRawDataResource(IDR_TRANSLATE_JS)
      .value_or(std::string_view());
}

}  // namespace

// static
void TranslateScript::SetEmbedderSteps(EmbedderSteps steps) {
  g_steps = steps;
}

TranslateScript::TranslateScript() = default;
TranslateScript::~TranslateScript() = default;

void TranslateScript::Request(RequestCallback callback, bool is_incognito) {
  // The step gets the callback by reference and may move it away; it must leave it intact when it
  // returns false, since it is queued below.
  if (g_steps.request && g_steps.request(callback, is_incognito)) {
    return;
  }
  fetch_start_ms_ = base::Time::Now().InMillisecondsFSinceUnixEpoch();
  callbacks_.push_back(std::move(callback));
  // One download answers the callers queued meanwhile. data_ is not looked at, so a request after
  // a finished fetch downloads again.
  if (loader_) {
    return;
  }
  GURL url = GetScriptURL();
  url = net::AppendQueryParameter(url, kCallbackQueryName, kCallbackQueryValue);
  url = net::AppendQueryParameter(url, kCssLoaderCallbackQueryName,
                                  kCssLoaderCallbackQueryValue);
  url = net::AppendQueryParameter(url, kJavascriptLoaderCallbackQueryName,
                                  kJavascriptLoaderCallbackQueryValue);
  url = net::AppendQueryParameter(
      url, kLanguageQueryName,
      TranslateDownloadManager::GetInstance()->application_locale());

  auto request = std::make_unique<network::ResourceRequest>();
  request->url = url;
  request->headers.SetHeader(kElementModeHeaderName, kElementModeHeaderValue);
  loader_ = network::SimpleURLLoader::Create(std::move(request));
  loader_->DownloadToString(
      TranslateDownloadManager::GetInstance()->url_loader_factory(),
      base::BindOnce(&TranslateScript::OnBody, weak_factory_.GetWeakPtr()),
      kMaxScriptBytes);
}

GURL TranslateScript::GetScriptURL() const {
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  if (command_line.HasSwitch(switches::kTranslateScriptURL)) {
    const std::string value =
        command_line.GetSwitchValueASCII(switches::kTranslateScriptURL);
    const GURL url(value);
    // A URL that is malformed or turned down by the step falls through to the default one; it does
    // not fail the request.
    if (url.is_valid() &&
        (!g_steps.accept_script_url || g_steps.accept_script_url(url))) {
      LOG(WARNING) << "Using custom translate URL: " << url;
      return url;
    }
    LOG(WARNING) << "The following translate URL specified at the "
                 << "command-line is invalid: " << value;
  }
  return GetDefaultTranslateScriptURL();
}

void TranslateScript::OnBody(std::optional<std::string> body) {
  loader_.reset();
  // A missing body is a failure, while an empty one still counts as success.
  OnScriptFetchComplete(body.has_value(), body.value_or(std::string()));
}

void TranslateScript::OnScriptFetchComplete(bool success,
                                            const std::string& data) {
  // On failure data_ keeps what an earlier fetch left there.
  if (success) {
    const std::string wrapped =
        g_steps.fetched_data ? g_steps.fetched_data(data) : data;
    const double fetch_end_ms =
        base::Time::Now().InMillisecondsFSinceUnixEpoch();
    data_ = "var translateApiKey = '';\n";
    data_ += base::StringPrintf(
        "var gtTimeInfo = {'fetchStart': %0.f, 'fetchEnd': %0.f};\n",
        fetch_start_ms_, fetch_end_ms);
    data_ += "var serverParams = '';\n";
    data_ += base::StringPrintf("var securityOrigin = '%s';\n",
                                GetTranslateSecurityOrigin().spec().c_str());
    // The set-up code goes before the try block because the catch clause calls into
    // cr.googleTranslate, which must exist by then.
    data_ += PlatformSetUpScript();
    // Not StringPrintf: the fetched bytes may hold anything, "%" and NUL
    // included.
    data_ += "try {  ";
    data_ += wrapped;
    // The leading semicolon ends a last statement that lacks one: "f()" becomes "f();}".
    data_ +=
        ";} catch (error) {  "
        "cr.googleTranslate.onTranslateElementError(error);};";
  }
  // Posted rather than run here, so a callback that calls Request again cannot change callbacks_
  // during this loop.
  for (RequestCallback& callback : callbacks_) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), success));
  }
  callbacks_.clear();
}

}  // namespace translate

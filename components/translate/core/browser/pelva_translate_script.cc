/*
 * Supplies the hooks through which the shared translation classes consult the feature state, and
 * builds the text placed around the fetched script's start. The hooks are registered as plain
 * function pointers and keep no state, so each reads the features when it is called and a later
 * change needs no new installation.
 */
#include "components/translate/core/browser/pelva_translate_script.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/strings/stringprintf.h"
#include "base/task/sequenced_task_runner.h"
#include "components/translate/core/browser/translate_language_list.h"
#include "components/translate/core/browser/translate_manager.h"
#include "components/translate/core/browser/translate_script.h"
#include "components/translate/core/browser/translate_ui_delegate.h"
#include "components/translate/core/common/pelva_translate_features.h"
#include "components/translate/resources/pelva_translate_resources.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"
#include "url/url_constants.h"

namespace translate {
namespace {

// Returning false leaves the callback untouched for the normal fetch. Returning true means the
// callback was taken and will receive false; posting it keeps the caller from being re-entered
// before this returns.
bool Request(TranslateScript::RequestCallback& callback, bool is_incognito) {
  if (features::IsPelvaTranslateGoAvailable()) {
    return false;
  }
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), false));
  return true;
}

bool AcceptScriptURL(const GURL& url) {
  return url.SchemeIs(url::kHttpsScheme);
}

std::string_view AdaptationScript() {
  if (!ui::ResourceBundle::HasSharedInstance()) {
    return {};
  }
  // A pack without this resource also yields an empty view, so the other parts are still joined.
  return ui::ResourceBundle::GetSharedInstance()
      .GetRawDataResource(IDR_PELVA_TRANSLATE_JS)
      .value_or(std::string_view());
}

// Can only narrow the permission: a false passed in stays false whatever the feature says.
bool AllowLanguageListRequests(bool allowed) {
  return allowed && features::ShouldUpdateLanguagesList();
}

}  // namespace

std::string BuildPelvaTranslateScriptData(std::string_view fetched) {
  std::string data = base::StringPrintf(
      kUseEndpointLineFormat,
      features::IsPelvaTranslateGoAvailable() ? "true" : "false");
  data += base::StringPrintf(kStaticPathLineFormat, kPelvaTranslateStaticPath);
  data += AdaptationScript();
  // Appended instead of formatted, so percent signs and null bytes in the script survive.
  data += fetched;
  return data;
}

void InstallPelvaTranslateSteps() {
  TranslateScript::SetEmbedderSteps({
      .request = &Request,
      .accept_script_url = &AcceptScriptURL,
      .fetched_data = &BuildPelvaTranslateScriptData,
  });
  TranslateLanguageList::SetEmbedderRequestsAllowedStep(
      &AllowLanguageListRequests);
  TranslateManager::SetEmbedderAutoTranslateGate(
      &features::IsPelvaAutoTranslateEnabled);
  TranslateUIDelegate::SetEmbedderAlwaysTranslateShortcutGate(
      &features::IsPelvaAutoTranslateEnabled);
}

}  // namespace translate

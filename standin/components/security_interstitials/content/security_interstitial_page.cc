/*
 * Builds an interstitial's HTML. The subclass supplies the strings and a template id, the resource
 * bundle supplies the template, and FillInterstitialTemplate joins them in one pass from left to
 * right.
 */
#include "components/security_interstitials/content/security_interstitial_page.h"

#include <optional>
#include <utility>

#include "base/strings/escape.h"
#include "ui/base/resource/resource_bundle.h"

namespace security_interstitials {

namespace {
constexpr std::string_view kPlaceholderStart = "$i18n{";
}  // namespace

SecurityInterstitialPage::SecurityInterstitialPage(
    content::WebContents* web_contents,
    const GURL& request_url,
    std::unique_ptr<SecurityInterstitialControllerClient> controller)
    : web_contents_(web_contents),
      request_url_(request_url),
      controller_(std::move(controller)) {}

SecurityInterstitialPage::~SecurityInterstitialPage() = default;

std::string SecurityInterstitialPage::GetHTMLContents() {
  base::Value::Dict strings;
  PopulateInterstitialStrings(strings);
  std::optional<std::string_view> html_template;
  // Without a shared bundle the template stays unset and, like a missing resource, ends up as the
  // empty page.
  if (ui::ResourceBundle::HasSharedInstance()) {
    html_template = ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
        static_cast<uint16_t>(GetHTMLTemplateId()));
  }
  return FillInterstitialTemplate(html_template.value_or(""), strings);
}

std::string FillInterstitialTemplate(std::string_view html_template,
                                     const base::Value::Dict& strings) {
  std::string html;
  html.reserve(html_template.size());
  while (!html_template.empty()) {
    const size_t start = html_template.find(kPlaceholderStart);
    // The search for "}" begins at the placeholder, so braces in earlier text, such as CSS, are
    // not taken for its end.
    const size_t end = start == std::string_view::npos
                           ? std::string_view::npos
                           : html_template.find('}', start);
    // No placeholder is left, or the last one is never closed: the rest is copied as it stands.
    if (end == std::string_view::npos) {
      html.append(html_template);
      break;
    }
    html.append(html_template.substr(0, start));
    const size_t key_start = start + kPlaceholderStart.size();
    const std::string key(html_template.substr(key_start, end - key_start));
    // FindString gives null for a missing key or a value that is not a string; the placeholder
    // then vanishes.
    if (const std::string* value = strings.FindString(key)) {
      html.append(base::EscapeForHTML(*value));
    }
    // For "a$i18n{k}b", start is 1, key_start 7 and end 8, leaving "b". Inserted values are not
    // scanned again, so a value containing "$i18n{" stays text.
    html_template.remove_prefix(end + 1);
  }
  return html;
}

}  // namespace security_interstitials

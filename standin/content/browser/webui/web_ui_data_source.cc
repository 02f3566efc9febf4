#include "content/public/browser/web_ui_data_source.h"

#include <map>
#include <memory>
#include <utility>

#include "base/check.h"
#include "base/strings/utf_string_conversions.h"
#include "base/supports_user_data.h"
#include "content/public/browser/browser_context.h"
#include "ui/base/l10n/l10n_util.h"

namespace content {

namespace {

constexpr char kSourcesKey[] = "content.url_data_sources";

// A context's sources by name.
struct Sources : public base::SupportsUserData::Data {
  std::map<std::string, std::unique_ptr<URLDataSource>, std::less<>> by_name;
};

Sources* GetSources(BrowserContext* browser_context, bool create) {
  auto* sources =
      static_cast<Sources*>(browser_context->GetUserData(kSourcesKey));
  if (!sources && create) {
    auto owned = std::make_unique<Sources>();
    sources = owned.get();
    browser_context->SetUserData(kSourcesKey, std::move(owned));
  }
  return sources;
}

}  // namespace

// static
void URLDataSource::Add(BrowserContext* browser_context,
                        std::unique_ptr<URLDataSource> source) {
  std::string name = source->GetSource();
  GetSources(browser_context, true)->by_name[std::move(name)] =
      std::move(source);
}

// static
URLDataSource* URLDataSource::Find(BrowserContext* browser_context,
                                   std::string_view name) {
  Sources* sources = GetSources(browser_context, false);
  if (!sources) {
    return nullptr;
  }
  auto it = sources->by_name.find(name);
  return it == sources->by_name.end() ? nullptr : it->second.get();
}

// static
WebUIDataSource* WebUIDataSource::CreateAndAdd(BrowserContext* browser_context,
                                               std::string_view source_name) {
  auto source = std::make_unique<WebUIDataSource>(source_name);
  WebUIDataSource* raw = source.get();
  URLDataSource::Add(browser_context, std::move(source));
  return raw;
}

WebUIDataSource::WebUIDataSource(std::string_view source_name)
    : source_name_(source_name) {}

WebUIDataSource::~WebUIDataSource() = default;

std::string WebUIDataSource::GetSource() {
  return source_name_;
}

void WebUIDataSource::Add(std::string_view name, base::Value value) {
  if (!load_time_data_.Find(name)) {
    keys_.emplace_back(name);
  }
  load_time_data_.Set(name, std::move(value));
}

void WebUIDataSource::AddLocalizedString(std::string_view name,
                                         int message_id) {
  Add(name, base::Value(base::UTF16ToUTF8(
                  l10n_util::GetStringUTF16(message_id))));
}

void WebUIDataSource::AddLocalizedStrings(
    std::span<const webui::LocalizedString> strings) {
  for (const webui::LocalizedString& entry : strings) {
    AddLocalizedString(entry.name, entry.id);
  }
}

void WebUIDataSource::AddBoolean(std::string_view name, bool value) {
  Add(name, base::Value(value));
}

void WebUIDataSource::AddResourcePath(std::string_view path, int resource_id) {
  resources_[std::string(path)] = resource_id;
}

void WebUIDataSource::AddResourcePaths(
    std::span<const webui::ResourcePath> paths) {
  for (const webui::ResourcePath& entry : paths) {
    AddResourcePath(entry.path, entry.id);
  }
}

void WebUIDataSource::SetDefaultResource(int resource_id) {
  default_resource_ = resource_id;
}

std::optional<int> WebUIDataSource::GetResourceIdForPath(
    std::string_view path) const {
  auto it = resources_.find(path);
  if (it != resources_.end()) {
    return it->second;
  }
  return default_resource_;
}

void WebUIDataSource::AddString(std::string_view name,
                                std::string_view value) {
  Add(name, base::Value(std::string(value)));
}

void WebUIDataSource::OverrideContentSecurityPolicy(
    network::mojom::CSPDirectiveName directive,
    std::string_view value) {
  csp_overrides_[directive] = std::string(value);
}

std::optional<std::string> WebUIDataSource::GetContentSecurityPolicyOverride(
    network::mojom::CSPDirectiveName directive) const {
  auto it = csp_overrides_.find(directive);
  if (it == csp_overrides_.end()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace content

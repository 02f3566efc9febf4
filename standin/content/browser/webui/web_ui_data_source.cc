/*
 * Serves the files and strings of a WebUI page under one source name. Setup calls fill tables of
 * resource ids by path, load-time values and policy overrides. A request then goes from URL to
 * path, from path to resource id and from id to bytes in the shared bundle, and the answer is
 * posted as a task.
 */
#include "content/public/browser/web_ui_data_source.h"

#include <map>
#include <memory>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/url_data_manager.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/resource/resource_bundle.h"
#include "url/gurl.h"

namespace content {

// static
WebUIDataSource* WebUIDataSource::CreateAndAdd(BrowserContext* browser_context,
                                               std::string_view source_name) {
  auto source = std::make_unique<WebUIDataSource>(source_name);
  // The context owns the source after the next call. The raw pointer lets the caller go on with
  // the setup, and is good until a source of the same name replaces this one or the context goes.
  WebUIDataSource* raw = source.get();
  URLDataManager::AddDataSource(browser_context, std::move(source));
  return raw;
}

WebUIDataSource::WebUIDataSource(std::string_view source_name)
    : source_name_(source_name) {}

WebUIDataSource::~WebUIDataSource() = default;

std::string WebUIDataSource::GetSource() {
  return source_name_;
}

void WebUIDataSource::Add(std::string_view name, base::Value value) {
  // `keys_` records each name once, in the order of first use. Adding "a", "b" and "a" again
  // leaves the keys "a", "b", with the later value for "a".
  if (!load_time_data_.Find(name)) {
    keys_.emplace_back(name);
  }
  load_time_data_.Set(name, std::move(value));
}

void WebUIDataSource::AddLocalizedString(std::string_view name,
                                         int message_id) {
  // The text is looked up now and stored as UTF-8, so a later change of language does not alter
  // it.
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

// An exact path match comes first, then the default. The result is empty only if the path is
// unknown and no default was set.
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
    // No value means no override, which differs from an override set to an empty string.
    return std::nullopt;
  }
  return it->second;
}

void WebUIDataSource::StartDataRequest(const GURL& url,
                                       GotDataCallback callback) {
  // Read now: the source may be replaced before the answer runs.
  std::optional<std::string> data;
  std::optional<int> id = GetResourceIdForPath(URLToRequestPath(url));
  // Without a shared bundle, or without bytes for the id, `data` stays empty and the callback
  // still gets its answer.
  if (id && ui::ResourceBundle::HasSharedInstance()) {
    if (std::optional<std::string_view> bytes =
            ui::ResourceBundle::GetSharedInstance().GetRawDataResource(
                static_cast<uint16_t>(*id))) {
      // Copied, so the posted task owns the bytes and needs neither this source nor the bundle's
      // memory.
      data = std::string(*bytes);
    }
  }
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), std::move(data)));
}

// The type follows the requested path, not the resource that is served: an unknown "other.css"
// answered with the default page is still "text/css".
std::string WebUIDataSource::GetMimeType(const GURL& url) {
  static constexpr struct {
    const char* extension;
    const char* type;
  } kTypes[] = {
      {".js", "text/javascript"}, {".css", "text/css"},
      {".json", "application/json"}, {".svg", "image/svg+xml"},
      {".png", "image/png"}, {".jpg", "image/jpeg"},
      {".woff2", "application/font-woff2"}, {".txt", "text/plain"},
  };
  const std::string path = URLToRequestPath(url);
  for (const auto& entry : kTypes) {
    // Compares the end of the path and ignores ASCII case, so "A.JS" is script, while "a.json"
    // does not match ".js".
    if (base::EndsWith(path, entry.extension,
                       base::CompareCase::INSENSITIVE_ASCII)) {
      return entry.type;
    }
  }
  // Also covers the empty path of a page's root.
  return "text/html";
}

}  // namespace content

// The data of one WebUI page, under its host: load-time values (localized
// strings looked up in the resource bundle, booleans), its resources by
// path, and the default resource served for any other path.
//
//   content::WebUIDataSource* source =
//       content::WebUIDataSource::CreateAndAdd(profile, "panel");
//   source->AddLocalizedString("title", IDS_PANEL_TITLE);
//   source->AddBoolean("isAdvanced", true);
//   source->AddResourcePath("panel.js", IDR_PANEL_JS);
//   source->SetDefaultResource(IDR_PANEL_HTML);
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/values.h"
#include "content/public/browser/url_data_source.h"
#include "services/network/public/mojom/content_security_policy.mojom-shared.h"

namespace webui {

struct LocalizedString {
  const char* name;
  int id;
};

struct ResourcePath {
  const char* path;
  int id;
};

}  // namespace webui

namespace content {

class WebUIDataSource : public URLDataSource {
 public:
  // The new source, owned by the context (see URLDataSource::Add).
  static WebUIDataSource* CreateAndAdd(BrowserContext* browser_context,
                                       std::string_view source_name);

  explicit WebUIDataSource(std::string_view source_name);
  ~WebUIDataSource() override;

  void AddLocalizedString(std::string_view name, int message_id);
  void AddLocalizedStrings(std::span<const webui::LocalizedString> strings);
  void AddBoolean(std::string_view name, bool value);
  void AddResourcePath(std::string_view path, int resource_id);
  void AddResourcePaths(std::span<const webui::ResourcePath> paths);
  void SetDefaultResource(int resource_id);

  // URLDataSource: requests are answered from the resource bundle, by the
  // resource of the request's path.
  std::string GetSource() override;
  void StartDataRequest(const GURL& url, GotDataCallback callback) override;
  // By the path's extension; "text/html" for the page and anything else.
  std::string GetMimeType(const GURL& url) override;

  void AddString(std::string_view name, std::string_view value);
  // The page's policy for `directive` becomes `value` (an empty text drops
  // the directive); a later override of the same directive wins.
  void OverrideContentSecurityPolicy(network::mojom::CSPDirectiveName directive,
                                     std::string_view value);
  // The override of `directive`, or nullopt when there is none.
  std::optional<std::string> GetContentSecurityPolicyOverride(
      network::mojom::CSPDirectiveName directive) const;

  // The page's load-time values, in the order added (names unique).
  const base::Value::Dict& GetLoadTimeData() const { return load_time_data_; }
  const std::vector<std::string>& load_time_keys() const { return keys_; }
  // The resource served for `path`: its own, else the default; nullopt
  // without either.
  std::optional<int> GetResourceIdForPath(std::string_view path) const;

 private:
  void Add(std::string_view name, base::Value value);

  const std::string source_name_;
  base::Value::Dict load_time_data_;
  std::vector<std::string> keys_;
  std::map<std::string, int, std::less<>> resources_;
  std::optional<int> default_resource_;
  std::map<network::mojom::CSPDirectiveName, std::string> csp_overrides_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_WEB_UI_DATA_SOURCE_H_

/*
 * Keeps each browser context's URL data sources in a map attached to the context as user data, so
 * the sources go when the context goes. A source is filed under the name it reports itself and
 * found again by that name. The base class methods here forward to the manager or give default
 * answers.
 */
#include "content/public/browser/url_data_manager.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/supports_user_data.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/url_data_source.h"
#include "url/gurl.h"

namespace content {

namespace {

constexpr char kSourcesKey[] = "content.url_data_sources";

// A context's sources by name.
struct Sources : public base::SupportsUserData::Data {
  std::map<std::string, std::unique_ptr<URLDataSource>, std::less<>> by_name;
};

// With `create` false, a lookup in a context without sources returns null and leaves the context
// unchanged.
Sources* GetSources(BrowserContext* browser_context, bool create) {
  auto* sources =
      static_cast<Sources*>(browser_context->GetUserData(kSourcesKey));
  if (!sources && create) {
    auto owned = std::make_unique<Sources>();
    // Taken before the move, since SetUserData() receives the ownership.
    sources = owned.get();
    browser_context->SetUserData(kSourcesKey, std::move(owned));
  }
  return sources;
}

}  // namespace

// static
void URLDataManager::AddDataSource(BrowserContext* browser_context,
                                   std::unique_ptr<URLDataSource> source) {
  CHECK(source);
  // Read before `source` is moved from. A source already filed under this name is destroyed by the
  // assignment, so pointers from earlier lookups of it end here.
  std::string name = source->GetSource();
  GetSources(browser_context, true)->by_name[std::move(name)] =
      std::move(source);
}

// static
URLDataSource* URLDataManager::GetDataSourceByName(
    BrowserContext* browser_context,
    std::string_view name) {
  Sources* sources = GetSources(browser_context, false);
  if (!sources) {
    return nullptr;
  }
  auto it = sources->by_name.find(name);
  return it == sources->by_name.end() ? nullptr : it->second.get();
}

// static
void URLDataSource::Add(BrowserContext* browser_context,
                        std::unique_ptr<URLDataSource> source) {
  URLDataManager::AddDataSource(browser_context, std::move(source));
}

// static
URLDataSource* URLDataSource::Find(BrowserContext* browser_context,
                                   std::string_view name) {
  return URLDataManager::GetDataSourceByName(browser_context, name);
}

void URLDataSource::StartDataRequest(const GURL& url,
                                     GotDataCallback callback) {
  // The empty answer is posted, not run inside the call, so the callback never runs before this
  // method returns. The calling thread needs a current task runner.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), std::nullopt));
}

std::string URLDataSource::GetMimeType(const GURL& url) {
  return "text/html";
}

// static
std::string URLDataSource::URLToRequestPath(const GURL& url) {
  std::string_view path = url.path_piece();
  if (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  }
  return std::string(path);
}

}  // namespace content

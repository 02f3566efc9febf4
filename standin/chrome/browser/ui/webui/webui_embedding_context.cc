/*
 * Keeps a weak browser pointer in a web contents' user data under one private key; contents
 * without such a record are looked up as a tab instead.
 */
#include "chrome/browser/ui/webui/webui_embedding_context.h"

#include <memory>

#include "base/memory/weak_ptr.h"
#include "base/supports_user_data.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "content/public/browser/web_contents.h"

namespace webui {

namespace {

constexpr char kKey[] = "webui.embedding_browser";

struct Embedding : public base::SupportsUserData::Data {
  base::WeakPtr<Browser> browser;
};

}  // namespace

void SetBrowserWindowInterface(content::WebContents* contents,
                               Browser* browser) {
  if (!browser) {
    contents->RemoveUserData(kKey);
    return;
  }
  auto embedding = std::make_unique<Embedding>();
  embedding->browser = browser->AsWeakPtr();
  contents->SetUserData(kKey, std::move(embedding));
}

Browser* GetBrowserWindowInterface(content::WebContents* contents) {
  // The cast holds because this key is given nothing but an Embedding. A record whose browser is
  // gone still counts as found: the answer is null, not the result of the tab search.
  if (auto* embedding = static_cast<Embedding*>(contents->GetUserData(kKey))) {
    return embedding->browser.get();
  }
  return chrome::FindBrowserWithTab(contents);
}

}  // namespace webui

// The handler of an internal page's search box ("searchbox.mojom"), bound
// to the page's handler receiver and its page end for one tab. The
// suggestion machinery behind it is not stood in: the interfaces have no
// methods yet.
//
// Also the web-drawn searchbox's mapping from a suggestion's vector icon to
// the resource path of an image that stands for it. The platform's own icons are
// mapped first (current images, or their older "_old.svg" forms while the
// feature "SearchboxRefreshedIcons" is off); then the embedder's.
//
//   std::string path =
//       SearchboxHandler::AutocompleteMatchVectorIconToResourceName(icon);
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_
#define STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_

#include <string>

#include "base/feature_list.h"
#include "base/memory/raw_ptr.h"
#include "components/omnibox/browser/searchbox.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "ui/gfx/vector_icon_types.h"

class Profile;

namespace content {
class WebContents;
}

BASE_DECLARE_FEATURE(kSearchboxRefreshedIcons);

// Two of the platform's suggestion icons.
inline constexpr gfx::VectorIcon kSearchboxSearchIcon{"search"};
inline constexpr gfx::VectorIcon kSearchboxHistoryIcon{"history"};

class SearchboxHandler : public searchbox::mojom::PageHandler {
 public:
  // `profile` and `web_contents` outlive the handler.
  SearchboxHandler(
      mojo::PendingReceiver<searchbox::mojom::PageHandler> pending_page_handler,
      Profile* profile,
      content::WebContents* web_contents);
  SearchboxHandler(const SearchboxHandler&) = delete;
  SearchboxHandler& operator=(const SearchboxHandler&) = delete;
  ~SearchboxHandler() override;

  // Keeps the page's end, replacing an earlier one.
  void SetPage(mojo::PendingRemote<searchbox::mojom::Page> pending_page);
  bool IsRemoteBound() const { return page_.is_bound(); }
  bool is_receiver_bound() const { return receiver_.is_bound(); }

  Profile* profile() const { return profile_; }
  content::WebContents* web_contents() const { return web_contents_; }

  // Empty when no image stands for `icon`.
  static std::string AutocompleteMatchVectorIconToResourceName(
      const gfx::VectorIcon& icon);

  // The embedder's images, asked for icons that are not the platform's; its
  // paths are never renamed. Null (the default) maps no other icon. Install
  // at start-up.
  using EmbedderIconResourceName = std::string (*)(const gfx::VectorIcon& icon);
  static void SetEmbedderIconResourceName(EmbedderIconResourceName mapping);

 private:
  const raw_ptr<Profile> profile_;
  const raw_ptr<content::WebContents> web_contents_;
  mojo::Receiver<searchbox::mojom::PageHandler> receiver_;
  mojo::Remote<searchbox::mojom::Page> page_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_WEBUI_SEARCHBOX_SEARCHBOX_HANDLER_H_

// Web contents for tests of per-tab code, made for a profile the test owns,
// and the tab state that only a page or the platform would change.
//
//   std::unique_ptr<content::WebContents> contents =
//       content::WebContentsTester::CreateTestWebContents(&profile);
//   content::WebContentsTester::For(contents.get())->SetTitle(u"Page");
//
// Threading: the test's thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_
#define STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_

#include <memory>
#include <string>
#include <utility>

#include "base/time/time.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace content {

class WebContentsTester {
 public:
  // `context` outlives the web contents.
  static std::unique_ptr<WebContents> CreateTestWebContents(
      BrowserContext* context) {
    return WebContents::Create(WebContents::CreateParams(context));
  }
  // `contents` outlives the tester.
  static std::unique_ptr<WebContentsTester> For(WebContents* contents) {
    return std::unique_ptr<WebContentsTester>(new WebContentsTester(contents));
  }

  // A committed main-frame navigation, as a link or the address bar makes.
  void NavigateAndCommit(const GURL& url) {
    contents_->GetController().LoadURL(url);
  }
  // A subframe of `parent` showing `url`; observers hear RenderFrameCreated.
  RenderFrameHost* AppendChild(RenderFrameHost* parent,
                               const GURL& url = GURL()) {
    return contents_->AddChildFrame(parent, url);
  }
  // Removes a subframe and its children; observers hear RenderFrameDeleted
  // for each, children first.
  void DetachFrame(RenderFrameHost* frame) { contents_->RemoveFrame(frame); }
  // A new host for the childless `frame`'s node, as a commit in a new
  // renderer frame makes; observers hear RenderFrameHostChanged, then
  // RenderFrameDeleted for `frame`, which is destroyed.
  RenderFrameHost* ReplaceFrame(RenderFrameHost* frame) {
    return contents_->ReplaceFrame(frame);
  }
  // Serves the associated interface `name` of every frame of the tab, those
  // made later too, in place of the renderer.
  void SetRendererBinder(const std::string& name,
                         WebContents::RendererBinder binder) {
    contents_->SetRendererBinder(name, std::move(binder));
  }
  // `frame` (null: a load the platform knows no frame of) finished loading
  // a resource; the tab's observers hear ResourceLoadComplete.
  void TestResourceLoadComplete(RenderFrameHost* frame,
                                const blink::mojom::ResourceLoadInfo& info) {
    contents_->ResourceLoadComplete(frame, GlobalRequestID(), info);
  }
  void SetRenderFrameLive(RenderFrameHost* frame, bool live) {
    frame->live_ = live;
  }
  // As when `frame`'s document enters the back-forward cache or awaits its
  // deletion (inactive), or is shown again.
  void SetFrameActive(RenderFrameHost* frame, bool active) {
    frame->active_ = active;
  }
  // As when the user clicks or types in `frame` (true), or the activation
  // expires (false).
  void SetTransientUserActivation(RenderFrameHost* frame, bool active) {
    frame->transient_user_activation_ = active;
  }
  // `frame` shows the internal page of `web_ui`, which outlives it there.
  void SetWebUI(RenderFrameHost* frame, WebUI* web_ui) {
    frame->web_ui_ = web_ui;
  }
  void SetTitle(std::u16string title) {
    contents_->GetController().GetVisibleEntry()->SetTitle(std::move(title));
  }
  void SetFaviconURL(const GURL& url) {
    FaviconStatus& favicon =
        contents_->GetController().GetVisibleEntry()->GetFavicon();
    favicon.valid = true;
    favicon.url = url;
  }
  void SetIsLoading(bool loading) { contents_->is_loading_ = loading; }
  // The primary page's document is (or is not yet) loaded.
  void SetDocumentOnLoadCompleted(bool completed) {
    contents_->document_on_load_completed_ = completed;
  }
  void SetIsCurrentlyAudible(bool audible) { contents_->is_audible_ = audible; }
  // The editing commands run in the tab, in order, with their values.
  const std::vector<std::pair<std::string, std::optional<std::u16string>>>&
  GetEditCommands() const {
    return contents_->edit_commands_;
  }
  void SetLastActiveTimeTicks(base::TimeTicks time) {
    contents_->last_active_time_ = time;
  }
  // The texts put into the focused field by WebContents::Replace, in order.
  const std::vector<std::u16string>& GetReplacements() const {
    return contents_->replacements_;
  }
  // What GetImageAt() answers for the point (x, y) of `frame`.
  void SetImageAt(RenderFrameHost* frame, int x, int y, const SkBitmap& image) {
    frame->images_at_.push_back({{x, y}, image});
  }

 private:
  explicit WebContentsTester(WebContents* contents) : contents_(contents) {}

  WebContents* const contents_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_WEB_CONTENTS_TESTER_H_

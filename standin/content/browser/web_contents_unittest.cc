/*
 * Checks how a tab reports navigation, closing, visibility, renderer processes and permissions.
 * The tests that need a tab create a TestContext first and the tab after it, so the tab is
 * destroyed before the context it was built on. Recorder is observer and delegate in one object,
 * which lets a single test watch commits, close requests and destruction. Results are read
 * straight after the triggering call, without running a message loop, so these tests depend on
 * loads and permission answers completing within the call.
 */
#include "content/public/browser/web_contents.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"

#include "content/public/browser/browser_context.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/permission_controller.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents_delegate.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/test/web_contents_tester.h"

namespace content {
namespace {

class TestContext : public BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Walks the process-wide list of hosts and adds 1 for each whose context is this very object, so
// renderers of other contexts do not disturb the count.
int CountRenderers(BrowserContext* context) {
  int count = 0;
  for (auto it = RenderProcessHost::AllHostsIterator(); !it.IsAtEnd();
       it.Advance()) {
    count += it.GetCurrentValue()->GetBrowserContext() == context;
  }
  return count;
}

// Only a URL that differs from the entry's own is kept. Setting the own URL or an empty one leaves
// virtual_url() empty, and GetVirtualURL() then falls back to the own URL.
TEST(WebContentsTest, VirtualURLIsStoredOnlyWhenItDiffers) {
  const GURL own("https://a.example/");
  const struct {
    GURL set;
    GURL stored;
    GURL shown;
  } kCases[] = {
      {GURL("https://b.example/"), GURL("https://b.example/"),
       GURL("https://b.example/")},
      {own, GURL(), own},
      {GURL(), GURL(), own},
  };
  for (const auto& c : kCases) {
    // A fresh entry per case keeps an override stored by one case from reaching the next.
    NavigationEntry entry(own);
    entry.SetVirtualURL(c.set);
    EXPECT_EQ(c.stored, entry.virtual_url()) << c.set.spec();
    EXPECT_EQ(c.shown, entry.GetVirtualURL()) << c.set.spec();
  }
}

class Recorder : public WebContentsObserver, public WebContentsDelegate {
 public:
  explicit Recorder(WebContents* contents) : WebContentsObserver(contents) {}
  void DidFinishNavigation(NavigationHandle* handle) override {
    urls.push_back(handle->GetURL());
    // Checked inside the callback, so it holds for every navigation reported here; a subframe or
    // an uncommitted one would fail the test.
    EXPECT_TRUE(handle->IsInMainFrame() && handle->HasCommitted());
  }
  void WebContentsDestroyed() override { ++destroyed; }
  void CloseContents(WebContents* source) override { ++closes; }
  std::vector<GURL> urls;
  int destroyed = 0;
  int closes = 0;
};

TEST(WebContentsTest, NavigationCommitsAndObserversOutliveTheTab) {
  TestContext context;
  std::unique_ptr<WebContents> contents =
      WebContentsTester::CreateTestWebContents(&context);
  Recorder recorder(contents.get());
  EXPECT_TRUE(contents->GetLastCommittedURL().is_empty());
  contents->Close();  // No delegate: nothing.
  contents->SetDelegate(&recorder);
  contents->Close();
  // One and not two: the first Close() ran before the delegate was set. Close() only asks the
  // delegate, so the tab is still there and can navigate below.
  EXPECT_EQ(1, recorder.closes);

  const GURL url("https://a.example/");
  WebContentsTester::For(contents.get())->NavigateAndCommit(url);
  // Comparing whole vectors checks the URL and also that exactly one navigation was reported.
  EXPECT_EQ(std::vector<GURL>{url}, recorder.urls);
  EXPECT_EQ(url, contents->GetLastCommittedURL());
  EXPECT_EQ(1, contents->GetController().GetEntryCount());

  // The recorder is still alive here. It must hear of the destruction once and then have its
  // contents pointer cleared, so it cannot reach a dead tab.
  contents.reset();
  EXPECT_EQ(1, recorder.destroyed);
  EXPECT_EQ(nullptr, recorder.web_contents());
}

TEST(WebContentsTest, HiddenContentsWithoutRendererHasNone) {
  TestContext context;
  WebContents::CreateParams params(&context);
  params.initially_hidden = true;
  params.desired_renderer_state = WebContents::CreateParams::kNoRendererProcess;
  std::unique_ptr<WebContents> placeholder = WebContents::Create(params);
  EXPECT_EQ(Visibility::HIDDEN, placeholder->GetVisibility());
  EXPECT_EQ(nullptr, placeholder->GetRenderProcessHost());
  // The placeholder is still open at this point, so the zero shows that the tab itself brings no
  // process, not that it has gone.
  EXPECT_EQ(0, CountRenderers(&context));

  std::unique_ptr<WebContents> page =
      WebContentsTester::CreateTestWebContents(&context);
  EXPECT_EQ(Visibility::VISIBLE, page->GetVisibility());
  EXPECT_EQ(1, CountRenderers(&context));
  page.reset();
  // The placeholder remains, yet the count returns from 1 to 0: closing the one tab with a
  // renderer removes its host at once.
  EXPECT_EQ(0, CountRenderers(&context));
}

TEST(WebContentsTest, PrimaryMainFrameShowsTheCommittedPage) {
  TestContext context;
  std::unique_ptr<WebContents> contents =
      WebContents::Create(WebContents::CreateParams(&context));
  // This pointer is used again after the load below, so the test also relies on the navigation
  // keeping the same frame host.
  RenderFrameHost* frame = contents->GetPrimaryMainFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(WebContents::FromRenderFrameHost(frame), contents.get());
  EXPECT_EQ(WebContents::FromRenderFrameHost(nullptr), nullptr);
  EXPECT_TRUE(frame->GetLastCommittedOrigin().opaque());
  EXPECT_FALSE(contents->IsDocumentOnLoadCompletedInPrimaryMainFrame());
  EXPECT_TRUE(frame->IsRenderFrameLive());

  contents->GetController().LoadURL(GURL("https://a.example/page"));
  EXPECT_EQ(frame->GetLastCommittedOrigin(),
            url::Origin::Create(GURL("https://a.example/")));
  EXPECT_EQ(frame->GetLastCommittedURL(), GURL("https://a.example/page"));
  EXPECT_TRUE(contents->IsDocumentOnLoadCompletedInPrimaryMainFrame());

  WebContents::CreateParams no_renderer(&context);
  no_renderer.desired_renderer_state =
      WebContents::CreateParams::kNoRendererProcess;
  // The temporary tab lives until the end of the full expression, so its frame is still valid when
  // it is asked.
  EXPECT_FALSE(WebContents::Create(no_renderer)
                   ->GetPrimaryMainFrame()
                   ->IsRenderFrameLive());
}

TEST(PermissionControllerTest, WithoutADelegateEverythingIsDenied) {
  TestContext context;
  std::unique_ptr<WebContents> contents =
      WebContents::Create(WebContents::CreateParams(&context));
  PermissionController* controller = context.GetPermissionController();
  // A second call must return the same controller, as the context keeps one instead of making one
  // per call.
  ASSERT_EQ(controller, context.GetPermissionController());
  EXPECT_EQ(controller->GetPermissionStatusForCurrentDocument(
                blink::PermissionType::GEOLOCATION,
                contents->GetPrimaryMainFrame()),
            blink::mojom::PermissionStatus::DENIED);
  // Filled through a pointer by the callback. It starts empty, so the comparison below fails if
  // the callback has not run by then, and it expects one status for the one permission requested.
  std::vector<blink::mojom::PermissionStatus> answer;
  controller->RequestPermissionsFromCurrentDocument(
      contents->GetPrimaryMainFrame(),
      PermissionRequestDescription(blink::PermissionType::GEOLOCATION),
      base::BindOnce(
          [](std::vector<blink::mojom::PermissionStatus>* answer,
             const std::vector<blink::mojom::PermissionStatus>& statuses) {
            *answer = statuses;
          },
          &answer));
  EXPECT_EQ(answer, std::vector<blink::mojom::PermissionStatus>{
                        blink::mojom::PermissionStatus::DENIED});
}

}  // namespace
}  // namespace content

// Runs one navigation of a tab through the throttles that the content
// browser client adds, event by event, as the platform's navigation request
// would: start (with a pending entry when it is a main-frame navigation
// with one), each redirect, the response, then the commit into the pending
// entry. A navigation that a throttle ends is over: its pending entry is
// dropped and no later event runs.
//
//   content::NavigationSimulator nav(contents, GURL("https://a.test/"));
//   nav.Start(&client);             // the throttles' answer to the start
//   nav.Redirect(GURL("https://b.test/"));
//   nav.Commit();
//
// Threading: the test's thread. The tab outlives the simulator.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_
#define STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_

#include <memory>
#include <optional>
#include <vector>

#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle.h"
#include "content/public/browser/navigation_throttle_registry.h"

namespace content {

class ContentBrowserClient;

class NavigationSimulator : public NavigationHandle {
 public:
  using Result = NavigationThrottle::ThrottleCheckResult;

  NavigationSimulator(WebContents* contents, const GURL& url);
  ~NavigationSimulator() override;

  // Before Start().
  void set_is_in_main_frame(bool value) { is_in_main_frame_ = value; }
  // A navigation without an entry (the first of a new tab): entry id 0.
  void set_without_entry() { with_entry_ = false; }
  void set_transition(ui::PageTransition value) { transition_ = value; }
  void set_referrer(const Referrer& value) { referrer_ = value; }
  void set_initiator_origin(const url::Origin& value) { initiator_ = value; }
  void set_has_user_gesture(bool value) { user_gesture_ = value; }

  // The throttles `client` adds, then their answer. The answer of a deferred
  // event is the one its throttle later gives; none while it is held.
  std::optional<Result> Start(ContentBrowserClient* client);
  std::optional<Result> Redirect(const GURL& url);
  std::optional<Result> ReadyToCommit();
  // REQUIRES: every event so far proceeded.
  void Commit();

  NavigationThrottleRegistry& registry() { return *registry_; }
  // The last event's answer; none while it is deferred.
  const std::optional<Result>& last_result() const { return last_result_; }

  // NavigationHandle:
  WebContents* GetWebContents() override { return contents_; }
  const GURL& GetURL() override { return redirect_chain_.back(); }
  bool IsInMainFrame() const override { return is_in_main_frame_; }
  bool IsInPrimaryMainFrame() const override { return is_in_main_frame_; }
  bool IsSameDocument() const override { return false; }
  bool HasCommitted() const override { return committed_; }
  bool IsErrorPage() const override { return false; }
  int GetNavigationEntryId() const override { return entry_id_; }
  int GetFrameTreeNodeId() const override;
  const Referrer& GetReferrer() const override { return referrer_; }
  const std::optional<url::Origin>& GetInitiatorOrigin() const override {
    return initiator_;
  }
  bool IsRendererInitiated() const override { return initiator_.has_value(); }
  bool HasUserGesture() const override { return user_gesture_; }
  ui::PageTransition GetPageTransition() const override { return transition_; }
  const std::vector<GURL>& GetRedirectChain() const override {
    return redirect_chain_;
  }

 private:
  using Event = void (NavigationThrottleRegistry::*)(
      NavigationThrottleRegistry::ResultCallback);
  std::optional<Result> RunEvent(Event event);
  void OnResult(Result result);

  WebContents* const contents_;
  std::unique_ptr<NavigationThrottleRegistry> registry_;
  std::vector<GURL> redirect_chain_;
  bool is_in_main_frame_ = true;
  bool with_entry_ = true;
  ui::PageTransition transition_ = ui::PAGE_TRANSITION_LINK;
  Referrer referrer_;
  std::optional<url::Origin> initiator_;
  bool user_gesture_ = false;
  int entry_id_ = 0;
  bool ended_ = false;
  bool committed_ = false;
  std::optional<Result> last_result_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_NAVIGATION_SIMULATOR_H_

/*
 * Drives the manager of a WebContents through its public calls and checks what the callbacks of
 * each request received. A RecordingRequest writes its decisions and its finish into a Recorded
 * that outlives it, so the outcome can be read even after the request is deleted. The tests cover
 * the four buttons, the order of the queue, closing the tab and ownership.
 */
#include "components/permissions/permission_request_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "components/permissions/permission_request.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace permissions {
namespace {

class TestContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// What reached one request, in order: its decisions, then "finished".
struct Recorded {
  std::vector<PermissionDecision> decisions;
  // A count rather than a flag, so that a callback run twice would show as 2.
  int finished = 0;
};

class RecordingRequest : public PermissionRequest {
 public:
  // The callbacks hold `recorded` as a bare pointer, so a test declares the Recorded before the
  // request that writes to it.
  RecordingRequest(RequestType type,
                   Recorded* recorded,
                   const GURL& origin = GURL("https://a.test/"))
      : PermissionRequest(
            origin,
            type,
            base::BindRepeating(
                [](Recorded* r, PermissionDecision d) {
                  r->decisions.push_back(d);
                },
                recorded),
            base::BindOnce([](Recorded* r) { ++r->finished; }, recorded)) {}
};

class PermissionRequestManagerTest : public testing::Test {
 protected:
  // Looks the manager up in the tab on each call, so it must not be used once contents_ is reset.
  PermissionRequestManager* manager() {
    return PermissionRequestManager::FromWebContents(contents_.get());
  }

  base::test::TaskEnvironment task_environment_;
  TestContext context_;
  // Declared last: it is built from context_ and, as members are destroyed in reverse order, goes
  // before context_ and the task environment.
  std::unique_ptr<content::WebContents> contents_ = [this] {
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(&context_));
    PermissionRequestManager::CreateForWebContents(contents.get());
    return contents;
  }();
};

TEST_F(PermissionRequestManagerTest, EachButtonReachesEveryShownRequest) {
  using M = PermissionRequestManager;
  const struct {
    const char* name;
    void (M::*button)();
    PermissionDecision expected;
  } kCases[] = {
      {"accept", &M::Accept, PermissionDecision::kAllow},
      {"accept this time", &M::AcceptThisTime,
       PermissionDecision::kAllowThisTime},
      {"deny", &M::Deny, PermissionDecision::kDeny},
      {"dismiss", &M::Dismiss, PermissionDecision::kNone},
  };
  for (const auto& c : kCases) {
    // The same manager serves every row, so each button has to leave it without a prompt or a
    // queue for the next one.
    Recorded camera, mic;
    RecordingRequest camera_request(RequestType::kCameraStream, &camera);
    RecordingRequest mic_request(RequestType::kMicStream, &mic);
    manager()->AddRequest(&camera_request);
    manager()->AddRequest(&mic_request);
    // The microphone request joined the camera's prompt rather than queueing behind it.
    ASSERT_EQ(manager()->Requests().size(), 2u) << c.name;
    EXPECT_FALSE(manager()->has_pending_requests()) << c.name;
    (manager()->*c.button)();
    for (const Recorded* r : {&camera, &mic}) {
      // Comparing the whole vector also catches a second decision.
      EXPECT_EQ(r->decisions, std::vector<PermissionDecision>{c.expected})
          << c.name;
      EXPECT_EQ(r->finished, 1) << c.name;
    }
    EXPECT_FALSE(manager()->IsRequestInProgress()) << c.name;
  }
}

// One prompt at a time: the next request shows only after the answer, and
// only a camera-microphone pair from one origin shares a prompt.
TEST_F(PermissionRequestManagerTest, QueuedRequestsShowInTurn) {
  // The requests live on the stack and go before the fixture's manager does, so each one is
  // answered before the test ends.
  Recorded geo, camera, other_mic, notes;
  RecordingRequest geo_request(RequestType::kGeolocation, &geo);
  RecordingRequest camera_request(RequestType::kCameraStream, &camera);
  RecordingRequest other_mic_request(RequestType::kMicStream, &other_mic,
                                     GURL("https://b.test/"));
  RecordingRequest notes_request(RequestType::kNotifications, &notes);
  for (PermissionRequest* r : std::vector<PermissionRequest*>{
           &geo_request, &camera_request, &other_mic_request,
           &notes_request}) {
    manager()->AddRequest(r);
  }
  using Shown = std::vector<PermissionRequest*>;
  // The first request came up at once; the other three queue behind it in the order they were
  // added.
  EXPECT_EQ(manager()->Requests(), Shown{&geo_request});
  EXPECT_TRUE(manager()->has_pending_requests());
  manager()->Deny();
  // The microphone request next in line comes from b.test, so the camera request shows alone.
  EXPECT_EQ(manager()->Requests(), Shown{&camera_request});
  // Coming up in the prompt decides nothing yet.
  EXPECT_TRUE(camera.decisions.empty());
  manager()->Accept();
  EXPECT_EQ(manager()->Requests(), Shown{&other_mic_request});
  manager()->Dismiss();
  EXPECT_EQ(manager()->Requests(), Shown{&notes_request});
  // The last request moved from the queue to the prompt, so nothing waits although a prompt is
  // still up.
  EXPECT_FALSE(manager()->has_pending_requests());
  manager()->Accept();
  EXPECT_EQ(geo.decisions, std::vector{PermissionDecision::kDeny});
  EXPECT_EQ(camera.decisions, std::vector{PermissionDecision::kAllow});
  EXPECT_EQ(other_mic.decisions, std::vector{PermissionDecision::kNone});
  EXPECT_EQ(notes.decisions, std::vector{PermissionDecision::kAllow});
}

// A closed tab leaves nothing waiting: shown and queued requests are
// cancelled and finished.
TEST_F(PermissionRequestManagerTest, ClosingTheTabCancelsWaitingRequests) {
  Recorded shown, queued;
  RecordingRequest shown_request(RequestType::kGeolocation, &shown);
  RecordingRequest queued_request(RequestType::kNotifications, &queued);
  manager()->AddRequest(&shown_request);
  manager()->AddRequest(&queued_request);
  // Destroying the WebContents destroys the manager attached to it as user data, and the manager's
  // destructor cancels both requests.
  contents_.reset();
  for (const Recorded* r : {&shown, &queued}) {
    EXPECT_EQ(r->decisions, std::vector{PermissionDecision::kNone});
    EXPECT_EQ(r->finished, 1);
  }
}

// A request handed over is deleted once finished, whether answered or
// cancelled by the closing tab.
TEST_F(PermissionRequestManagerTest, OwnedRequestsAreDeletedWhenFinished) {
  class DeletionRecordingRequest : public RecordingRequest {
   public:
    DeletionRecordingRequest(Recorded* recorded, bool* deleted)
        : RecordingRequest(RequestType::kGeolocation, recorded),
          deleted_(deleted) {}
    // Sets a flag outside the request, as the request itself can't be asked once it is gone.
    ~DeletionRecordingRequest() override { *deleted_ = true; }

   private:
    bool* const deleted_;
  };
  // The closing case comes last: it destroys the tab, and with it the manager that the other case
  // needs.
  for (bool close_tab : {false, true}) {
    Recorded recorded;
    bool deleted = false;
    manager()->AddRequest(
        std::make_unique<DeletionRecordingRequest>(&recorded, &deleted));
    // The manager keeps the request alive while its prompt waits for an answer.
    EXPECT_FALSE(deleted) << close_tab;
    if (close_tab) {
      contents_.reset();
    } else {
      manager()->Deny();
    }
    EXPECT_TRUE(deleted) << close_tab;
    EXPECT_EQ(recorded.finished, 1) << close_tab;
  }
}

}  // namespace
}  // namespace permissions

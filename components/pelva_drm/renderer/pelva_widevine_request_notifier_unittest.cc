/*
 * Runs key-system requests through blink and counts the notices that come out at the other end.
 * The fixture installs the notifier, binds the frame's PelvaDRM interface to a counter and gives
 * the window a client that answers requests. An accepted Widevine request thus passes the hook, a
 * new connection and the counter, while the client settles the promise. Notices arrive through the
 * task environment, so the tests run the loop until idle before they compare counts.
 */
#include "components/pelva_drm/renderer/pelva_widevine_request_notifier.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/pelva_drm/common/pelva_drm.mojom.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_provider.h"
#include "third_party/blink/renderer/modules/encryptedmedia/navigator_request_media_key_system_access.h"

namespace pelva_drm {
namespace {

using blink::MediaKeySystemAccessPromise;
using blink::MediaKeySystemConfiguration;
using State = MediaKeySystemAccessPromise::State;

// The browser's end: counts the notices of every connection.
class CountingDRM : public mojom::PelvaDRM {
 public:
  void NotifyWidevineRequest() override { ++notices; }

  void Bind(mojo::ScopedInterfaceEndpointHandle handle) {
    // A receiver serves one connection, so each handle gets its own. It is kept, because
    // destroying it would close the connection before a pending notice is delivered.
    receivers.push_back(std::make_unique<mojo::AssociatedReceiver<PelvaDRM>>(
        this, mojo::PendingAssociatedReceiver<PelvaDRM>(std::move(handle))));
  }

  int notices = 0;
  // The receivers point back to this object and, as its members, are destroyed along with it.
  std::vector<std::unique_ptr<mojo::AssociatedReceiver<PelvaDRM>>> receivers;
};

// Supports every key system but "org.example.none".
class FakeEncryptedMediaClient : public blink::WebEncryptedMediaClient {
 public:
  void RequestMediaKeySystemAccess(
      std::unique_ptr<blink::MediaKeySystemAccessRequest> request) override {
    // Lets a test see a refusal that comes from the client and not from blink's own checks of the
    // arguments.
    if (request->key_system() == "org.example.none") {
      request->RequestNotSupported("Unsupported keySystem");
    } else {
      request->RequestSucceeded();
    }
  }
};

class PelvaWidevineRequestNotifierTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallPelvaWidevineRequestNotifier();
    // Unretained holds no reference, so drm_ has to outlive the binder. It does because it is
    // declared before frame_interfaces_ and is therefore destroyed after it.
    frame_interfaces_.OverrideBinderForTesting(
        mojom::PelvaDRM::Name_,
        base::BindRepeating(&CountingDRM::Bind, base::Unretained(&drm_)));
    window_.encrypted_media_client = &client_;
    window_.frame_interfaces = &frame_interfaces_;
  }
  // The hook is not a member of the fixture; the empty callback keeps it from carrying over into
  // the next test.
  void TearDown() override { blink::SetMediaKeySystemAccessRequestedHook({}); }

  // Declared first, so it exists before the members that post tasks and outlives them.
  base::test::TaskEnvironment task_environment_;
  CountingDRM drm_;
  blink::AssociatedInterfaceProvider frame_interfaces_;
  FakeEncryptedMediaClient client_;
  blink::MediaKeySystemAccessWindow window_;
};

TEST_F(PelvaWidevineRequestNotifierTest,
       OnlyAnAcceptedWidevineRequestNotifies) {
  const std::vector<MediaKeySystemConfiguration> kOne = {{"a"}};
  struct Case {
    const char* key_system;
    std::vector<MediaKeySystemConfiguration> configurations;
    bool has_page;
    bool allowed_by_policy;
    int notices;
    State state;
    const char* message;
  };
  // The first four requests resolve, and only the exact key system gives a notice. In the later
  // rows that ask for Widevine, the request is rejected for its arguments, page or policy, and the
  // count has to stay 0.
  const Case kCases[] = {
      {"com.widevine.alpha", kOne, true, true, 1, State::kResolved, ""},
      {"org.w3.clearkey", kOne, true, true, 0, State::kResolved, ""},
      {"com.Widevine.alpha", kOne, true, true, 0, State::kResolved, ""},
      {"com.widevine.alpha.experiment", kOne, true, true, 0, State::kResolved,
       ""},
      {"org.example.none", kOne, true, true, 0, State::kRejected,
       "Unsupported keySystem"},
      {"com.widevine.alpha",
       {},
       true,
       true,
       0,
       State::kRejected,
       "The supportedConfigurations parameter is empty."},
      {"", kOne, true, true, 0, State::kRejected,
       "The keySystem parameter is empty."},
      {"com.widevine.alpha", kOne, false, true, 0, State::kRejected,
       "The context provided is not associated with a page."},
      {"com.widevine.alpha", kOne, true, false, 0, State::kRejected,
       "requestMediaKeySystemAccess is disabled by permissions policy."},
  };
  for (const Case& c : kCases) {
    // The fixture is shared by all rows, so the count and both window flags are set anew;
    // otherwise the first row's notice would show up in the second.
    drm_.notices = 0;
    window_.has_page = c.has_page;
    window_.encrypted_media_allowed = c.allowed_by_policy;
    scoped_refptr<MediaKeySystemAccessPromise> promise =
        blink::RequestMediaKeySystemAccess(window_, c.key_system,
                                           c.configurations);
    base::RunLoop().RunUntilIdle();
    EXPECT_EQ(drm_.notices, c.notices) << c.key_system << " " << c.message;
    EXPECT_EQ(promise->state(), c.state) << c.key_system << " " << c.message;
    EXPECT_EQ(promise->message(), c.message) << c.key_system;
  }
}

TEST_F(PelvaWidevineRequestNotifierTest, EveryRequestNotifiesAgain) {
  const std::vector<MediaKeySystemConfiguration> kOne = {{"a"}};
  for (int i = 0; i < 3; ++i) {
    // The returned promise is dropped at once, which doesn't hold back the notice.
    blink::RequestMediaKeySystemAccess(window_, kWidevineKeySystem, kOne);
  }
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(drm_.notices, 3);
}

TEST_F(PelvaWidevineRequestNotifierTest, AWindowWithoutAFrameOnlyRequests) {
  window_.frame_interfaces = nullptr;
  scoped_refptr<MediaKeySystemAccessPromise> promise =
      blink::RequestMediaKeySystemAccess(window_, kWidevineKeySystem, {{"a"}});
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(drm_.notices, 0);
  // Missing frame interfaces cost only the notice; the page's request still succeeds.
  EXPECT_EQ(promise->state(), State::kResolved);
}

}  // namespace
}  // namespace pelva_drm

/*
 * Checks the settings message byte by byte, then which settings the updater computes and which
 * processes receive them. The message tests serialize and read back directly, without a pipe. The
 * updater tests pair mock process hosts with a RecordingRenderer bound to the host's channel,
 * which keeps a copy of each delivered struct. Mojo delivers asynchronously, so these tests run
 * the loop until idle before they count messages.
 */
#include "browser/pelva_renderer_updater.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/de_amp/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/test/mock_render_process_host.h"
#include "ipc/ipc_channel_proxy.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/pending_associated_receiver.h"

namespace {

using pelva::mojom::PelvaRendererConfiguration;
using pelva::mojom::RendererSettings;

TEST(RendererConfigurationMessageTest, ApplySettingsUsesTheSixteenPlusSixteenLayout) {
  struct Case {
    RendererSettings settings;
    // The two flags share one byte: de_amp is bit 0 and widevine is bit 1, so both on gives 1 + 2
    // = 3.
    uint8_t bits;
  } const kCases[] = {
      {{.de_amp = false, .widevine = false}, 0},
      {{.de_amp = true, .widevine = false}, 1},
      {{.de_amp = false, .widevine = true}, 2},
      {{.de_amp = true, .widevine = true}, 3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.bits));
    mojo::Message message = pelva::mojom::SerializeApplySettings(&c.settings);
    EXPECT_EQ(0u, message.name());
    // Offsets count from the pointer field itself. That field starts at byte 8 and holds 8, so the
    // settings begin at byte 16, right after the parameters.
    const std::vector<uint8_t> expected = {
        16, 0, 0, 0, 0, 0, 0, 0,  // parameters: size 16, version 0
        8,  0, 0, 0, 0, 0, 0, 0,  // pointer: 8 bytes ahead
        16, 0, 0, 0, 0, 0, 0, 0,  // settings: size 16, version 0
        c.bits, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(expected, message.payload());
    auto read = pelva::mojom::DeserializeApplySettings(message);
    // The outer value tells whether the message parsed, the inner pointer whether it carried
    // settings; both are needed before the double dereference.
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(c.settings, **read);
  }
  // Null settings are encoded as a zero offset with no struct behind it, which leaves 16 bytes
  // instead of 32. Reading them back succeeds and yields a null pointer, which is distinct from a
  // failed read.
  mojo::Message absent = pelva::mojom::SerializeApplySettings(nullptr);
  EXPECT_EQ((std::vector<uint8_t>{16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0}),
            absent.payload());
  auto read = pelva::mojom::DeserializeApplySettings(absent);
  ASSERT_TRUE(read);
  EXPECT_EQ(nullptr, *read);
}

TEST(RendererConfigurationMessageTest, AnotherOrdinalIsRefused) {
  const RendererSettings settings{.de_amp = true, .widevine = true};
  mojo::Message good = pelva::mojom::SerializeApplySettings(&settings);
  // The payload is the valid one, so the refusal can only come from the message name 1 in place of
  // 0.
  EXPECT_FALSE(pelva::mojom::DeserializeApplySettings(
      mojo::Message(1, good.payload())));
}

// The renderer side of one process: what each message brought.
class RecordingRenderer : public PelvaRendererConfiguration {
 public:
  // The binder runs for each request for the interface. The updater makes a new remote per send,
  // so one renderer can collect several receivers, all feeding the same list. The binder holds a
  // bare pointer, so this object must exist whenever the channel runs it.
  explicit RecordingRenderer(IPC::ChannelProxy* channel) {
    channel->AddAssociatedInterfaceBinder(
        PelvaRendererConfiguration::Name_,
        base::BindRepeating(
            [](RecordingRenderer* self, mojo::internal::PipeEndpoint endpoint) {
              // An AssociatedReceiver cannot be moved, so each lives on the heap while the vector
              // grows.
              self->receivers_.push_back(
                  std::make_unique<
                      mojo::AssociatedReceiver<PelvaRendererConfiguration>>(
                      self,
                      mojo::PendingAssociatedReceiver<
                          PelvaRendererConfiguration>(std::move(endpoint))));
            },
            base::Unretained(this)));
  }
  void ApplySettings(pelva::mojom::RendererSettingsPtr settings) override {
    received.push_back(*settings);
  }
  std::vector<RendererSettings> received;

 private:
  std::vector<
      std::unique_ptr<mojo::AssociatedReceiver<PelvaRendererConfiguration>>>
      receivers_;
};

class PelvaRendererUpdaterTest : public testing::Test {
 protected:
  PelvaRendererUpdaterTest() {
    // The updater's constructor attaches to kWidevineOptedIn, and a preference has to be
    // registered before anything can observe it.
    chrome::RegisterLocalState(local_state_.registry());
  }

  // Declared first so that it exists before the profile and is destroyed after it.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  TestingProfile profile_;
};

TEST_F(PelvaRendererUpdaterTest, DeAmpNeedsTheFeatureAndThePreference) {
  struct Case {
    bool feature;
    bool pref;
    // The rows after the first each switch off one input, so each false result has a single cause.
    bool expected;
  } const kCases[] = {
      {true, true, true},
      {true, false, false},
      {false, true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.feature << c.pref);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(de_amp::features::kPelvaDeAMP, c.feature);
    profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, c.pref);
    PelvaRendererUpdater updater(&profile_, &local_state_);
    EXPECT_EQ(c.expected, updater.CurrentSettings()->de_amp);
  }
}

TEST_F(PelvaRendererUpdaterTest, LaunchSendsOnceAndAHostWithoutChannelNothing) {
  // Constructing an updater sends nothing, so the one message counted below comes from
  // InitializeRenderer. The test sets neither the feature nor the preference, so the true de_amp
  // rests on their defaults.
  PelvaRendererUpdater updater(&profile_, &local_state_);
  content::MockRenderProcessHost host(&profile_);
  RecordingRenderer renderer(host.GetChannel());
  auto configuration = updater.GetRendererConfiguration(&host);
  updater.InitializeRenderer(&configuration);
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(1u, renderer.received.size());
  EXPECT_TRUE(renderer.received[0].de_amp);

  content::MockRenderProcessHost no_channel(&profile_, /*with_channel=*/false);
  EXPECT_FALSE(updater.GetRendererConfiguration(&no_channel).is_bound());
}

TEST_F(PelvaRendererUpdaterTest, LocalStateChangeReachesEveryProfilesRenderers) {
  TestingProfile other;
  PelvaRendererUpdater first(&profile_, &local_state_);
  PelvaRendererUpdater second(&other, &local_state_);
  content::MockRenderProcessHost first_host(&profile_);
  content::MockRenderProcessHost second_host(&other);
  RecordingRenderer first_renderer(first_host.GetChannel());
  RecordingRenderer second_renderer(second_host.GetChannel());

  // One write to the shared local state wakes both updaters, but each sends only to its own
  // profile's host, so every renderer gets one message and not two.
  local_state_.SetBoolean(kWidevineOptedIn, true);
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(1u, first_renderer.received.size());
  ASSERT_EQ(1u, second_renderer.received.size());
  EXPECT_TRUE(first_renderer.received[0].widevine);
  EXPECT_TRUE(second_renderer.received[0].widevine);

  // A profile change reaches that profile's renderers only.
  other.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, false);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(1u, first_renderer.received.size());
  // The second message sits at index 1, after the one from the local state change.
  ASSERT_EQ(2u, second_renderer.received.size());
  EXPECT_FALSE(second_renderer.received[1].de_amp);
}

TEST_F(PelvaRendererUpdaterTest, OffTheRecordRendererHearsBothUpdaters) {
  Profile* otr = profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true);
  PelvaRendererUpdater regular(&profile_, &local_state_);
  PelvaRendererUpdater private_updater(otr, &local_state_);
  content::MockRenderProcessHost host(otr);
  RecordingRenderer renderer(host.GetChannel());
  local_state_.SetBoolean(kWidevineOptedIn, true);
  base::RunLoop().RunUntilIdle();
  // The regular updater matches this host through its original profile and the private one matches
  // it directly, so one change gives 1 + 1 = 2 messages.
  EXPECT_EQ(2u, renderer.received.size());
}

}  // namespace

/*
 * Drives the frame agent through fake frames and checks its answers, and what it tells the
 * browser, against rules handed in with each navigation. Frames, agents and the report host live
 * on the test's main thread, while the content-settings manager answers on a second thread because
 * the agent blocks on some of its questions. A test makes frames parent first, navigates them to
 * deliver rules, optionally sends an allowed-once list, and then queries the agent. Reports and
 * browser-side records arrive asynchronously, so the helpers drain the matching thread before they
 * read them.
 */
#include "renderer/palisar/pelva_content_settings_agent_impl.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/synchronization/lock.h"
#include "base/synchronization/waitable_event.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/threading/thread.h"
#include "components/content_settings/common/content_settings_manager.mojom.h"
#include "components/cosmetic_filters/common/features.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/renderer/render_frame.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

using content_settings::mojom::ContentSettingsManager;
using VremmingLevel = blink::WebVremmingLevel;
using pelva_palisar::mojom::PelvaPalisar;
using pelva_palisar::mojom::PelvaPalisarHost;
using T = ContentSettingsType;

ContentSettingPatternSource Rule(const char* primary,
                                 const char* secondary,
                                 ContentSetting setting) {
  return ContentSettingPatternSource(
      ContentSettingsPattern::FromString(primary),
      ContentSettingsPattern::FromString(secondary), base::Value(setting),
      content_settings::ProviderType::kPrefProvider, false);
}

// The frame's host in the browser: the reports it got, in order.
class RecordingHost : public PelvaPalisarHost {
 public:
  void OnJavaScriptBlocked(const std::u16string& details) override {
    // The prefix keeps both kinds of report in one vector, so a test can compare their order as
    // well as their text.
    reports.push_back("blocked " + base::UTF16ToUTF8(details));
  }
  void OnJavaScriptAllowedOnce(const std::u16string& details) override {
    reports.push_back("once " + base::UTF16ToUTF8(details));
  }
  // Takes the untyped endpoint a frame's agent opened and gives it a receiver of its own, so
  // several frames can report to this one host. The receiver has to be kept, as destroying it
  // would close the connection and drop later reports.
  void Bind(mojo::ScopedInterfaceEndpointHandle handle) {
    receivers.push_back(
        std::make_unique<mojo::AssociatedReceiver<PelvaPalisarHost>>(
            this, mojo::PendingAssociatedReceiver<PelvaPalisarHost>(
                      std::move(handle))));
  }

  // Needs no lock: the receivers are bound without a task runner, so reports arrive on the main
  // thread, where the tests also read them.
  std::vector<std::string> reports;
  std::vector<std::unique_ptr<mojo::AssociatedReceiver<PelvaPalisarHost>>>
      receivers;
};

// The browser's content-settings manager, answering on its own thread (the
// renderer's questions are synchronous).
class FakeManager : public ContentSettingsManager {
 public:
  // Gives every frame and storage type the same answer, so any difference a test sees between
  // types comes from the agent.
  void AllowStorageAccess(const base::UnguessableToken& frame_token,
                          StorageType storage_type,
                          const url::Origin& origin,
                          const net::SiteForCookies& site_for_cookies,
                          const url::Origin& top_frame_origin,
                          AllowStorageAccessCallback callback) override {
    std::move(callback).Run(allow_storage);
  }
  void AllowEphemeralStorageAccess(
      const base::UnguessableToken& frame_token,
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin,
      AllowEphemeralStorageAccessCallback callback) override {
    {
      // The inner scope releases the lock before the reply is sent, so the callback does not run
      // with it held.
      base::AutoLock guard(lock);
      ephemeral_requests.push_back(origin.Serialize());
    }
    // The same partition origin is returned to every asker. A test therefore tells a repeated
    // question from a remembered answer by the request list, not by the value.
    std::move(callback).Run(
        url::Origin::Create(GURL("https://ephemeral.test/")));
  }
  void OnContentBlocked(const base::UnguessableToken& frame_token,
                        ContentSettingsType type) override {
    base::AutoLock guard(lock);
    blocked.push_back(type);
  }

  // Read on the browser thread without the lock, which is why it must be settled before a frame
  // can ask.
  bool allow_storage = true;  // set before any question
  base::Lock lock;
  std::vector<std::string> ephemeral_requests GUARDED_BY(lock);
  std::vector<ContentSettingsType> blocked GUARDED_BY(lock);
  std::vector<std::unique_ptr<mojo::Receiver<ContentSettingsManager>>>
      receivers;
};

// Owns both ends of each connection: the frames with their agents, and the fakes that stand for
// the browser. Agents hold pipes into the fakes, so frames must go before the fakes do; TearDown
// does this explicitly.
class PelvaContentSettingsAgentImplTest : public testing::Test {
 protected:
  // The thread has to be running before MakeFrame, which binds the manager's receivers to its task
  // runner.
  void SetUp() override { ASSERT_TRUE(browser_thread_.Start()); }
  void TearDown() override {
    // Frames (and their agents' remotes) go first, then the browser's ends.
    frames_.clear();
    // Stop joins the thread, so no manager handler can be running when the receivers are destroyed
    // from the main thread on the next line.
    browser_thread_.Stop();
    manager_.receivers.clear();
    // Runs what the closed connections left queued on the main thread while the fixture's members
    // still exist.
    base::RunLoop().RunUntilIdle();
  }

  // A frame under `parent` (null: a main frame) with the system's agent.
  content::RenderFrame* MakeFrame(content::RenderFrame* parent = nullptr) {
    frames_.push_back(std::make_unique<content::RenderFrame>(parent));
    content::RenderFrame* frame = frames_.back().get();
    // The bare new is no leak: the agent attaches itself to the frame, which owns it from here on.
    new PelvaContentSettingsAgentImpl(
        frame, std::make_unique<
                   content_settings::ContentSettingsAgentImpl::Delegate>());
    // Routes the agent's host connection to host_, and must be in place before the first report
    // opens it. Unretained holds because the frames are cleared in TearDown, while host_ still
    // exists.
    frame->GetRemoteAssociatedInterfaces()->OverrideBinderForTesting(
        PelvaPalisarHost::Name_,
        base::BindRepeating(&RecordingHost::Bind, base::Unretained(&host_)));
    frame->GetBrowserInterfaceBroker().SetPipeBinderForTesting(
        ContentSettingsManager::Name_,
        base::BindRepeating(
            [](FakeManager* manager,
               scoped_refptr<base::SequencedTaskRunner> runner,
               mojo::internal::PipeEndpoint endpoint) {
              auto receiver =
                  std::make_unique<mojo::Receiver<ContentSettingsManager>>(
                      manager);
              // Binding to the browser thread's runner is what makes synchronous questions work.
              // The main thread is blocked while it waits, so a receiver bound there could not run
              // to answer it.
              receiver->Bind(mojo::PendingReceiver<ContentSettingsManager>(
                                 std::move(endpoint)),
                             runner);
              manager->receivers.push_back(std::move(receiver));
            },
            &manager_, browser_thread_.task_runner()));
    return frame;
  }

  // Finds the agent by its frame through the tracker base class; the frame keeps ownership, so the
  // pointer is valid only while the frame lives.
  static PelvaContentSettingsAgentImpl* Agent(content::RenderFrame* frame) {
    return content::RenderFrameObserverTracker<
        PelvaContentSettingsAgentImpl>::Get(frame);
  }

  // Commits a document and hands over its rules in one step. Even a default-constructed rules
  // object counts as arrived, which ends the allow-everything state: after it, AllowScript(false)
  // is refused unless something overrides the setting.
  static void Navigate(content::RenderFrame* frame,
                       const char* url,
                       const RendererContentSettingRules& rules) {
    frame->Navigate({.url = GURL(url), .content_setting_rules = rules});
  }

  // The browser's end of the frame's settings, bound through its registry.
  static mojo::AssociatedRemote<PelvaPalisar> ConnectPalisar(
      content::RenderFrame* frame) {
    mojo::AssociatedRemote<PelvaPalisar> remote;
    mojo::ScopedInterfaceEndpointHandle handle =
        remote.BindNewEndpointAndPassReceiver().PassEndpoint();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a remote.
    EXPECT_TRUE(frame->GetAssociatedInterfaceRegistry()->TryBindInterface(
        PelvaPalisar::Name_, &handle));
    return remote;
  }

  // Replaces the frame's whole allowed-once set; an empty list clears it. The remote is a
  // temporary that closes at the end of its statement, but the message already sent is still
  // delivered when the loop runs.
  static void AllowOnce(content::RenderFrame* frame,
                        const std::vector<std::string>& origins) {
    ConnectPalisar(frame)->SetScriptsAllowedOnce(origins);
    base::RunLoop().RunUntilIdle();
  }

  // Reports sent so far; each call takes them.
  std::vector<std::string> TakeReports() {
    // Reports are one-way messages, so without this they would still be queued and the list would
    // look empty.
    base::RunLoop().RunUntilIdle();
    // Move construction leaves the member vector empty, so the next call returns just the reports
    // that came after this one.
    return std::move(host_.reports);
  }

  // Waits for the browser thread to handle what was sent to it.
  void FlushBrowser() {
    base::WaitableEvent done;
    // Tasks on this runner run in order, so once the event is signalled everything queued earlier
    // has been handled. The wait also keeps `done` alive for the unretained pointer.
    browser_thread_.task_runner()->PostTask(
        FROM_HERE,
        base::BindOnce(&base::WaitableEvent::Signal, base::Unretained(&done)));
    done.Wait();
  }
  // Returns a copy and clears nothing, unlike TakeReports: notices add up over the whole test, so
  // a later expectation has to include earlier ones.
  std::vector<ContentSettingsType> Blocked() {
    FlushBrowser();
    base::AutoLock guard(manager_.lock);
    return manager_.blocked;
  }
  // Also cumulative: each call returns all ephemeral-storage questions since the test began, as
  // serialized origins without a trailing slash.
  std::vector<std::string> EphemeralRequests() {
    FlushBrowser();
    base::AutoLock guard(manager_.lock);
    return manager_.ephemeral_requests;
  }

  // Declared first so that it is destroyed last: the bindings and run loops below need the main
  // thread's task environment. frames_ comes last and so would go first even without TearDown.
  base::test::TaskEnvironment task_environment_;
  base::Thread browser_thread_{"browser"};
  FakeManager manager_;
  RecordingHost host_;
  std::vector<std::unique_ptr<content::RenderFrame>> frames_;
};

TEST_F(PelvaContentSettingsAgentImplTest, WithoutRulesEverythingIsAllowed) {
  content::RenderFrame* frame = MakeFrame();
  PelvaContentSettingsAgentImpl* agent = Agent(frame);
  EXPECT_FALSE(agent->HasRendererRules());
  // The argument is the JavaScript setting's own verdict. False still yields true here, because no
  // rules have arrived.
  EXPECT_TRUE(agent->AllowScript(false));
  EXPECT_TRUE(agent->AllowScriptFromSource(false, GURL("https://b.test/x.js")));
  EXPECT_TRUE(agent->MayAutoplay(true));
  EXPECT_EQ(agent->GetPelvaVremmingLevel(T::PELVA_WEBCOMPAT_CANVAS),
            VremmingLevel::kBalanced);
  // Cosmetic filtering goes the other way from the decisions above: it stays off until rules
  // arrive.
  EXPECT_FALSE(agent->IsCosmeticFilteringOn());
  EXPECT_TRUE(TakeReports().empty());
  // The engine reaches the agent as the frame's client.
  EXPECT_EQ(frame->GetWebFrame()->GetContentSettingsClient(), agent);
}

TEST_F(PelvaContentSettingsAgentImplTest,
       PalisarDownRunsBlockedScriptsSilently) {
  content::RenderFrame* frame = MakeFrame();
  RendererContentSettingRules rules;
  // A BLOCK entry in the palisar rules means Palisar is down for the pages it matches, not that
  // the page is blocked.
  rules.pelva_palisar_rules = {Rule("[*.]a.test", "*", CONTENT_SETTING_BLOCK)};
  Navigate(frame, "https://a.test/page", rules);
  AllowOnce(frame, {"https://a.test"});
  PelvaContentSettingsAgentImpl* agent = Agent(frame);
  EXPECT_TRUE(agent->HasRendererRules());
  EXPECT_TRUE(agent->AllowScript(false));
  EXPECT_TRUE(
      agent->AllowScriptFromSource(false, GURL("https://cdn.test/x.js")));
  EXPECT_TRUE(TakeReports().empty());
}

TEST_F(PelvaContentSettingsAgentImplTest, ScriptsBySourceAndTheirReports) {
  content::RenderFrame* frame = MakeFrame();
  Navigate(frame, "https://a.test/page", RendererContentSettingRules());
  // Holds one whole origin, listed twice to show that duplicates do no harm, and one full script
  // URL. The URL entry admits that script alone, so /lib/other.js on the same host stays refused.
  AllowOnce(frame, {"https://cdn.test", "https://other.test/lib/full.mjs",
                    "https://cdn.test"});
  PelvaContentSettingsAgentImpl* agent = Agent(frame);
  // Permission and reporting are separate. Both scripts from cdn.test run, but a.js is reported
  // and a.mjs is not, since an allowed script is reported only for a ".js" path or a bare origin.
  // For blob: and filesystem: URLs the embedded cdn.test origin does not count, although it is
  // allowed once.
  struct Case {
    const char* script_url;
    bool allowed;
    // Reports once DidNotAllowScript follows a refusal.
    std::vector<std::string> reports;
  } const kCases[] = {
      {"https://cdn.test/a.js", true, {"once https://cdn.test/a.js"}},
      {"https://cdn.test/a.mjs", true, {}},
      {"https://other.test/lib/full.mjs", true, {}},
      {"https://other.test/lib/other.js",
       false,
       {"blocked https://other.test/lib/other.js"}},
      // Judged by the frame's origin, which is not allowed once.
      {"data:text/javascript,1", false, {"blocked https://a.test/"}},
      {"about:blank", false, {"blocked https://a.test/"}},
      {"blob:https://cdn.test/0f4a", false, {"blocked https://a.test/"}},
      {"filesystem:https://cdn.test/temporary/x.js",
       false,
       {"blocked https://a.test/"}},
  };
  // Five of the cases are refused and each is followed by DidNotAllowScript, which gives five host
  // reports but a single JAVASCRIPT notice to the manager at the end.
  for (const Case& c : kCases) {
    const bool allowed =
        agent->AllowScriptFromSource(false, GURL(c.script_url));
    EXPECT_EQ(allowed, c.allowed) << c.script_url;
    if (!allowed) {
      // Follows the refusal as the engine would: AllowScriptFromSource stores the refused URL, and
      // this call sends it. Without it a refusal produces no report.
      agent->DidNotAllowScript();
    }
    EXPECT_EQ(TakeReports(), c.reports) << c.script_url;
  }
  // Scripts the setting allows run and report nothing.
  EXPECT_TRUE(agent->AllowScriptFromSource(true, GURL("https://x.test/y.js")));
  EXPECT_TRUE(TakeReports().empty());
  // The platform heard of blocked scripts once for the document.
  EXPECT_EQ(Blocked(), std::vector<ContentSettingsType>{T::JAVASCRIPT});
}

TEST_F(PelvaContentSettingsAgentImplTest,
       AnAllowedOnceOriginRunsAndReportsItsRoot) {
  content::RenderFrame* frame = MakeFrame();
  Navigate(frame, "https://a.test/page", RendererContentSettingRules());
  PelvaContentSettingsAgentImpl* agent = Agent(frame);
  // AllowScript has no script URL to judge, so the frame's origin stands in for it and is reported
  // as a URL, with the trailing slash.
  EXPECT_FALSE(agent->AllowScript(false));
  agent->DidNotAllowScript();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"blocked https://a.test/"});

  AllowOnce(frame, {"https://a.test"});
  EXPECT_TRUE(agent->AllowScript(false));
  // A local script of the page is judged, and reported, by the page's origin.
  EXPECT_TRUE(
      agent->AllowScriptFromSource(false, GURL("blob:https://a.test/1")));
  // Two permitted checks give two equal reports: "once" reports are not merged, unlike the
  // platform's notice of blocked scripts.
  EXPECT_EQ(TakeReports(), (std::vector<std::string>{"once https://a.test/",
                                                     "once https://a.test/"}));
  // A refusal with nothing stored reports the frame's origin.
  AllowOnce(frame, {});
  // No AllowScript call comes before this one since the set was cleared, so the report has to fall
  // back to the frame's origin.
  agent->DidNotAllowScript();
  EXPECT_EQ(TakeReports(), std::vector<std::string>{"blocked https://a.test/"});
}

TEST_F(PelvaContentSettingsAgentImplTest, TheMainFramesSetServesAnIframe) {
  content::RenderFrame* main = MakeFrame();
  content::RenderFrame* child = MakeFrame(main);
  Navigate(main, "https://a.test/", RendererContentSettingRules());
  Navigate(child, "https://b.test/", RendererContentSettingRules());
  AllowOnce(main, {"https://cdn.test"});
  EXPECT_TRUE(Agent(child)->AllowScriptFromSource(
      false, GURL("https://cdn.test/x.js")));
  EXPECT_FALSE(Agent(child)->AllowScript(false));
  // Not the other way round.
  AllowOnce(main, {});
  // The main frame's set was emptied first; otherwise its own entry would allow the script and
  // hide whether the child's set leaks upwards.
  AllowOnce(child, {"https://cdn.test"});
  EXPECT_FALSE(
      Agent(main)->AllowScriptFromSource(false, GURL("https://cdn.test/x.js")));
}

TEST_F(PelvaContentSettingsAgentImplTest, AutoplayAndItsNotice) {
  content::RenderFrame* page = MakeFrame();
  RendererContentSettingRules rules;
  rules.autoplay_rules = {Rule("*", "*", CONTENT_SETTING_BLOCK)};
  Navigate(page, "https://a.test/", rules);
  // False means playback was not requested. The answer is still a refusal, but the manager gets no
  // notice, as the next line checks.
  EXPECT_FALSE(Agent(page)->MayAutoplay(false));
  EXPECT_TRUE(Blocked().empty());
  EXPECT_FALSE(Agent(page)->MayAutoplay(true));
  // The second requested refusal in the same document adds no second notice, so the list below
  // holds one AUTOPLAY entry.
  EXPECT_FALSE(Agent(page)->MayAutoplay(true));
  EXPECT_EQ(Blocked(), std::vector<ContentSettingsType>{T::AUTOPLAY});

  // The first rule whose secondary pattern matches decides.
  rules.autoplay_rules = {Rule("*", "[*.]b.test", CONTENT_SETTING_ALLOW),
                          Rule("*", "*", CONTENT_SETTING_BLOCK)};
  Navigate(page, "https://b.test/", rules);
  EXPECT_TRUE(Agent(page)->MayAutoplay(true));

  content::RenderFrame* file = MakeFrame();
  rules.autoplay_rules = {Rule("*", "*", CONTENT_SETTING_BLOCK)};
  Navigate(file, "file:///home/user/video.html", rules);
  // A file page may autoplay even under a rule that blocks everything.
  EXPECT_TRUE(Agent(file)->MayAutoplay(true));
}

TEST_F(PelvaContentSettingsAgentImplTest, VremmingLevelPerWebFeature) {
  content::RenderFrame* frame = MakeFrame();
  // Canvas carries a web-compat exception in each case, so its column stays kOff whatever the
  // fingerprinting rules say. Audio has none and follows them: no rule gives kBalanced, BLOCK
  // gives kMaximum, ALLOW gives kOff. In the last case Palisar being down wins over BLOCK, so
  // audio is kOff too.
  struct Case {
    const char* what;
    ContentSettingsForOneType fingerprinting;
    ContentSettingsForOneType palisar;
    VremmingLevel canvas;
    VremmingLevel audio;
  } const kCases[] = {
      {"standard", {}, {}, VremmingLevel::kOff, VremmingLevel::kBalanced},
      {"strict",
       {Rule("*", "*", CONTENT_SETTING_BLOCK)},
       {},
       VremmingLevel::kOff,
       VremmingLevel::kMaximum},
      {"allowed",
       {Rule("[*.]a.test", "*", CONTENT_SETTING_ALLOW)},
       {},
       VremmingLevel::kOff,
       VremmingLevel::kOff},
      {"palisar down",
       {Rule("*", "*", CONTENT_SETTING_BLOCK)},
       {Rule("[*.]a.test", "*", CONTENT_SETTING_BLOCK)},
       VremmingLevel::kOff,
       VremmingLevel::kOff},
  };
  for (const Case& c : kCases) {
    RendererContentSettingRules rules;
    rules.fingerprinting_rules = c.fingerprinting;
    rules.pelva_palisar_rules = c.palisar;
    // The page excepted canvas only.
    rules.webcompat_rules[T::PELVA_WEBCOMPAT_CANVAS] = {
        Rule("[*.]a.test", "*", CONTENT_SETTING_ALLOW)};
    // Reuses one frame for all cases, so each pass also shows that a navigation replaces the
    // previous rules.
    Navigate(frame, "https://a.test/", rules);
    EXPECT_EQ(Agent(frame)->GetPelvaVremmingLevel(T::PELVA_WEBCOMPAT_CANVAS),
              c.canvas)
        << c.what;
    EXPECT_EQ(Agent(frame)->GetPelvaVremmingLevel(T::PELVA_WEBCOMPAT_AUDIO),
              c.audio)
        << c.what;
  }
}

TEST_F(PelvaContentSettingsAgentImplTest, CosmeticFilteringPerPage) {
  content::RenderFrame* main = MakeFrame();
  content::RenderFrame* child = MakeFrame(main);
  struct Case {
    const char* what;
    ContentSettingsForOneType cosmetic;
    ContentSettingsForOneType palisar;
    bool on;
    bool first_party;
  } const kCases[] = {
      {"standard",
       {Rule("[*.]a.test", "https://firstParty/*", CONTENT_SETTING_ALLOW),
        Rule("[*.]a.test", "*", CONTENT_SETTING_BLOCK)},
       {},
       true,
       false},
      {"aggressive",
       {Rule("[*.]a.test", "https://firstParty/*", CONTENT_SETTING_BLOCK),
        Rule("[*.]a.test", "*", CONTENT_SETTING_BLOCK)},
       {},
       true,
       true},
      {"ads allowed",
       {Rule("[*.]a.test", "*", CONTENT_SETTING_ALLOW)},
       {},
       false,
       false},
      {"palisar down",
       {},
       {Rule("[*.]a.test", "*", CONTENT_SETTING_BLOCK)},
       false,
       false},
  };
  for (const Case& c : kCases) {
    RendererContentSettingRules rules;
    rules.cosmetic_filtering_rules = c.cosmetic;
    rules.pelva_palisar_rules = c.palisar;
    Navigate(main, "https://a.test/", rules);
    // A subframe reads its page's (the top frame's) settings.
    Navigate(child, "https://ads.test/", rules);
    // The child is at ads.test, which the a.test rules do not match, so equal answers from both
    // frames show that the child is judged by the top frame's origin.
    for (content::RenderFrame* frame : {main, child}) {
      EXPECT_EQ(Agent(frame)->IsCosmeticFilteringOn(), c.on) << c.what;
      EXPECT_EQ(Agent(frame)->CosmeticFilteringCoversFirstParty(),
                c.first_party)
          << c.what;
    }
  }
}

TEST_F(PelvaContentSettingsAgentImplTest, CosmeticFilteringOffByFeature) {
  // Declared before the frame so the override covers the agent's whole life; it is undone when the
  // test ends.
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(
      cosmetic_filters::features::kPelvaAdblockCosmeticFiltering);
  content::RenderFrame* frame = MakeFrame();
  Navigate(frame, "https://a.test/", RendererContentSettingRules());
  EXPECT_FALSE(Agent(frame)->IsCosmeticFilteringOn());
}

TEST_F(PelvaContentSettingsAgentImplTest,
       WithoutFirstPartyEphemeralStorageOnlyThirdPartiesAsk) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(
      net::features::kPelvaFirstPartyEphemeralStorage);
  // Makes the manager refuse regular storage, so any access granted below must come from the
  // ephemeral partition.
  manager_.allow_storage = false;
  content::RenderFrame* main = MakeFrame();
  content::RenderFrame* same_site = MakeFrame(main);
  content::RenderFrame* third_party = MakeFrame(main);
  Navigate(main, "https://a.com/", RendererContentSettingRules());
  Navigate(same_site, "https://www.a.com/", RendererContentSettingRules());
  Navigate(third_party, "https://b.com/", RendererContentSettingRules());

  EXPECT_EQ(Agent(same_site)->GetEphemeralStorageOriginSync(), std::nullopt);
  EXPECT_FALSE(Agent(same_site)->AllowStorageAccessSync(
      blink::WebContentSettingsClient::StorageType::kLocalStorage));
  EXPECT_TRUE(EphemeralRequests().empty());

  const url::Origin ephemeral =
      url::Origin::Create(GURL("https://ephemeral.test/"));
  EXPECT_EQ(Agent(third_party)->GetEphemeralStorageOriginSync(), ephemeral);
  // The repeat is answered from the agent's map. Together with the storage checks below, it leaves
  // one recorded request.
  EXPECT_EQ(Agent(third_party)->GetEphemeralStorageOriginSync(), ephemeral);
  // Refused regular storage lives in the partition, for DOM storage only.
  using StorageType = blink::WebContentSettingsClient::StorageType;
  EXPECT_TRUE(
      Agent(third_party)->AllowStorageAccessSync(StorageType::kLocalStorage));
  EXPECT_TRUE(
      Agent(third_party)->AllowStorageAccessSync(StorageType::kSessionStorage));
  // IndexedDB is not DOM storage, so the manager's refusal holds even though this origin has a
  // partition.
  EXPECT_FALSE(
      Agent(third_party)->AllowStorageAccessSync(StorageType::kIndexedDB));
  EXPECT_EQ(EphemeralRequests(), std::vector<std::string>{"https://b.com"});

  // A new document asks again.
  Navigate(third_party, "https://b.com/next", RendererContentSettingRules());
  EXPECT_EQ(Agent(third_party)->GetEphemeralStorageOriginSync(), ephemeral);
  EXPECT_EQ(EphemeralRequests(),
            (std::vector<std::string>{"https://b.com", "https://b.com"}));
}

TEST_F(PelvaContentSettingsAgentImplTest, ReduceLanguageFollowsTheBrowser) {
  content::RenderFrame* frame = MakeFrame();
  EXPECT_FALSE(Agent(frame)->ReduceLanguageEnabled());
  ConnectPalisar(frame)->SetReduceLanguage(true);
  // The flag travels as an asynchronous message, and the agent would still answer false before the
  // loop runs.
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(Agent(frame)->ReduceLanguageEnabled());
  // A navigation keeps it.
  Navigate(frame, "https://a.test/", RendererContentSettingRules());
  // The flag is held apart from the navigation's rules, so new rules do not reset it, unlike the
  // remembered ephemeral origins.
  EXPECT_TRUE(Agent(frame)->ReduceLanguageEnabled());
}

}  // namespace

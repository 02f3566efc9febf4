/*
 * Checks the frame tree of a test tab and the Mojo interfaces bound to its frames. The fixture
 * owns a browser context and a tab, and its tester adds, replaces and detaches frames. FrameEvents
 * observes the tab and turns host pointers into small numbers, so whole event sequences can be
 * compared as strings. FrameCounter notes which frame each call came from. Mojo calls and
 * disconnects arrive as tasks, so the tests run the loop until idle before they look at such
 * results.
 */
#include "content/public/browser/render_frame_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/render_frame_host_receiver_set.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/associated_remote.h"
#include "mojo/public/cpp/bindings/lib/test/counter.h"
#include "third_party/blink/public/common/associated_interfaces/associated_interface_registry.h"

namespace content {
namespace {

using mojo::test::Counter;

// The fixture declares its context before the tab that points to it, so the context is destroyed
// after the tab.
class TestContext : public BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Writes down the frame events as "created 2", "deleted 3", "changed 2>4"
// with each host's index in `frames`.
class FrameEvents : public WebContentsObserver {
 public:
  explicit FrameEvents(WebContents* contents) : WebContentsObserver(contents) {}
  void RenderFrameCreated(RenderFrameHost* frame) override {
    events.push_back("created " + Name(frame));
  }
  void RenderFrameDeleted(RenderFrameHost* frame) override {
    events.push_back("deleted " + Name(frame));
  }
  void RenderFrameHostChanged(RenderFrameHost* old_host,
                              RenderFrameHost* new_host) override {
    // The language leaves open which Name() call runs first, so the numbers are fixed only if at
    // most one of the hosts is new. In the replacement below b already has 3, so b2 takes 4 either
    // way.
    events.push_back("changed " + Name(old_host) + ">" + Name(new_host));
  }
  // Returns the frame's position in `frames` and appends a frame it has not met, so numbers follow
  // the order of first sight. Pointers are compared and not followed, so a deleted host still
  // gives its old number.
  std::string Name(RenderFrameHost* frame) {
    for (size_t i = 0; i < frames.size(); ++i) {
      if (frames[i] == frame) {
        return std::to_string(i);
      }
    }
    frames.push_back(frame);
    return std::to_string(frames.size() - 1);
  }
  std::vector<RenderFrameHost*> frames;
  std::vector<std::string> events;
};

class RenderFrameHostTest : public testing::Test {
 protected:
  // Declared first because Mojo bindings need a current task runner; members are destroyed in
  // reverse order, so it also goes last.
  base::test::TaskEnvironment task_environment_;
  TestContext context_;
  std::unique_ptr<WebContents> contents_ =
      WebContentsTester::CreateTestWebContents(&context_);
  std::unique_ptr<WebContentsTester> tester_ =
      WebContentsTester::For(contents_.get());
};

TEST_F(RenderFrameHostTest, TheTreeIsVisitedParentsFirstAndFoundByNode) {
  RenderFrameHost* main = contents_->GetPrimaryMainFrame();
  ASSERT_TRUE(main);
  EXPECT_EQ(nullptr, main->GetParent());
  EXPECT_TRUE(main->IsRenderFrameLive());
  EXPECT_EQ(contents_->GetPrimaryMainFrameTreeNodeId(),
            main->GetFrameTreeNodeId());
  EXPECT_EQ(&context_, main->GetBrowserContext());

  FrameEvents events(contents_.get());
  // The main frame existed before the observer did, so no event names it. Naming it here pins it
  // to 0, and a, a1 and b become 1, 2 and 3.
  events.Name(main);
  RenderFrameHost* a = tester_->AppendChild(main, GURL("https://a.example/"));
  RenderFrameHost* a1 = tester_->AppendChild(a);
  RenderFrameHost* b = tester_->AppendChild(main);
  EXPECT_EQ(a, a1->GetParent());
  EXPECT_EQ(GURL("https://a.example/"), a->GetLastCommittedURL());
  EXPECT_EQ((std::vector<std::string>{"created 1", "created 2", "created 3"}),
            events.events);

  std::vector<RenderFrameHost*> visited;
  contents_->ForEachRenderFrameHost(
      [&](RenderFrameHost* frame) { visited.push_back(frame); });
  // a1 comes before b because the walk finishes a's subtree before it moves on to main's next
  // child. Level by level the order would be main, a, b, a1.
  EXPECT_EQ((std::vector<RenderFrameHost*>{main, a, a1, b}), visited);
  for (RenderFrameHost* frame : visited) {
    EXPECT_EQ(contents_.get(),
              WebContents::FromFrameTreeNodeId(frame->GetFrameTreeNodeId()));
    EXPECT_EQ(contents_.get(), WebContents::FromRenderFrameHost(frame));
  }

  // A replaced host keeps its node.
  events.events.clear();
  const int b_node = b->GetFrameTreeNodeId();
  RenderFrameHost* b2 = tester_->ReplaceFrame(b);
  events.Name(b2);
  // The change is told before the old host's deletion. That first event already gave b2 its number
  // 4, so the Name(b2) call above finds it and adds nothing.
  EXPECT_EQ((std::vector<std::string>{"changed 3>4", "deleted 3"}),
            events.events);
  EXPECT_EQ(b_node, b2->GetFrameTreeNodeId());
  EXPECT_EQ(main, b2->GetParent());
  EXPECT_EQ(contents_.get(), WebContents::FromFrameTreeNodeId(b_node));

  // Read before the detach, since a1 goes away together with its parent.
  const int a1_node = a1->GetFrameTreeNodeId();
  events.events.clear();
  tester_->DetachFrame(a);
  // Children are deleted before their parent: a1 is number 2 and a is number 1.
  EXPECT_EQ((std::vector<std::string>{"deleted 2", "deleted 1"}),
            events.events);
  EXPECT_EQ(nullptr, WebContents::FromFrameTreeNodeId(a1_node));

  const int main_node = main->GetFrameTreeNodeId();
  // The hosts die with the tab, which is why the node ids were copied out first; the lookups must
  // then find nothing for them.
  contents_.reset();
  EXPECT_EQ(nullptr, WebContents::FromFrameTreeNodeId(main_node));
  EXPECT_EQ(nullptr, WebContents::FromFrameTreeNodeId(b_node));
}

// Writes down which frame sent each call.
class FrameCounter : public Counter {
 public:
  explicit FrameCounter(WebContents* contents) : receivers(contents, this) {}
  void Add(uint32_t value) override {
    // The set knows the sender only while it dispatches a call, so the frame has to be stored
    // here. Once the loop is idle GetCurrentTargetFrame() is null again, as the test checks.
    calls.emplace_back(receivers.GetCurrentTargetFrame(), value);
  }
  RenderFrameHostReceiverSet<Counter> receivers;
  std::vector<std::pair<RenderFrameHost*, uint32_t>> calls;
};

TEST_F(RenderFrameHostTest, ReceiverSetNamesTheSenderAndDropsGoneFrames) {
  RenderFrameHost* main = contents_->GetPrimaryMainFrame();
  RenderFrameHost* sub = tester_->AppendChild(main);
  RenderFrameHost* dead = tester_->AppendChild(main);
  tester_->SetRenderFrameLive(dead, false);
  FrameCounter counter(contents_.get());
  mojo::AssociatedRemote<Counter> from_main, from_sub, from_dead;
  counter.receivers.Bind(main, from_main.BindNewEndpointAndPassReceiver());
  counter.receivers.Bind(sub, from_sub.BindNewEndpointAndPassReceiver());
  // The set does not keep a receiver for a frame that is not live. The count shows this at once,
  // but from_dead learns of the disconnect through the loop, so that check comes later.
  counter.receivers.Bind(dead, from_dead.BindNewEndpointAndPassReceiver());
  EXPECT_EQ(0u, counter.receivers.CountForTesting(dead));

  // Sent in the opposite order to the binding, so the expected pairs show that the frame is that
  // of the sender and does not follow the order of Bind() calls.
  from_sub->Add(1);
  from_main->Add(2);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ((std::vector<std::pair<RenderFrameHost*, uint32_t>>{{sub, 1},
                                                                {main, 2}}),
            counter.calls);
  EXPECT_EQ(nullptr, counter.receivers.GetCurrentTargetFrame());
  EXPECT_FALSE(from_dead.is_connected());

  // A malformed message closes only its own end.
  static_cast<Counter::Proxy_*>(from_sub.get())->SendRaw(0, {});
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(from_sub.is_connected());
  // The frame itself still exists; just its receiver has been removed, and the main frame's stays
  // bound.
  EXPECT_EQ(0u, counter.receivers.CountForTesting(sub));
  EXPECT_TRUE(from_main.is_connected());

  RenderFrameHost* other = tester_->AppendChild(main);
  mojo::AssociatedRemote<Counter> from_other;
  counter.receivers.Bind(other, from_other.BindNewEndpointAndPassReceiver());
  // The test still holds from_other, so the disconnect below can only come from the set's side,
  // which drops the receiver along with the frame.
  tester_->DetachFrame(other);
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(from_other.is_connected());
  EXPECT_TRUE(from_main.is_connected());
}

TEST_F(RenderFrameHostTest, AssociatedInterfacesGoToTheFirstBinderOfTheirName) {
  blink::AssociatedInterfaceRegistry registry;
  std::vector<std::string> bound;
  registry.AddInterface<Counter>(base::BindRepeating(
      [](std::vector<std::string>* bound,
         mojo::PendingAssociatedReceiver<Counter> receiver) {
        bound->push_back(receiver.is_valid() ? "first" : "first, invalid");
      },
      &bound));
  // Registers the same name a second time, now with an untyped handle. The first binder must win,
  // so "second" must not appear in `bound`.
  registry.AddInterface(
      Counter::Name_,
      base::BindRepeating(
          [](std::vector<std::string>* bound,
             mojo::ScopedInterfaceEndpointHandle) { bound->push_back("second"); },
          &bound));
  mojo::AssociatedRemote<Counter> remote;
  // TryBindInterface() works on untyped handles, so PassEndpoint() strips the interface type here
  // and the typed binder gets it back as a pending receiver.
  mojo::ScopedInterfaceEndpointHandle handle =
      remote.BindNewEndpointAndPassReceiver().PassEndpoint();
  EXPECT_TRUE(registry.TryBindInterface(Counter::Name_, &handle));
  EXPECT_EQ(std::vector<std::string>{"first"}, bound);
  // The temporary remote is gone after this statement. That does not matter, since is_valid()
  // below asks about the handle and not about its peer.
  mojo::ScopedInterfaceEndpointHandle other =
      mojo::AssociatedRemote<Counter>().BindNewEndpointAndPassReceiver()
          .PassEndpoint();
  // A name without a binder leaves the handle with the caller, who can still offer it elsewhere.
  EXPECT_FALSE(registry.TryBindInterface("test.mojom.Other", &other));
  EXPECT_TRUE(other.is_valid());
}

TEST_F(RenderFrameHostTest, RemoteInterfacesReachOnlyAnInstalledBinder) {
  RenderFrameHost* main = contents_->GetPrimaryMainFrame();
  mojo::AssociatedRemote<Counter> unserved;
  main->GetRemoteAssociatedInterfaces()->GetInterface(&unserved);
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(unserved.is_connected());

  mojo::test::CounterImpl impl;
  // Filled in by the binder below. It lives outside the lambda because destroying the receiver
  // would close the pipe before the call arrives.
  std::unique_ptr<mojo::AssociatedReceiver<Counter>> receiver;
  main->GetRemoteAssociatedInterfaces()->OverrideBinderForTesting(
      Counter::Name_, base::BindRepeating(
                          [](mojo::test::CounterImpl* impl,
                             std::unique_ptr<mojo::AssociatedReceiver<Counter>>*
                                 receiver,
                             mojo::ScopedInterfaceEndpointHandle handle) {
                            *receiver = std::make_unique<
                                mojo::AssociatedReceiver<Counter>>(
                                impl, mojo::PendingAssociatedReceiver<Counter>(
                                          std::move(handle)));
                          },
                          &impl, &receiver));
  mojo::AssociatedRemote<Counter> served;
  main->GetRemoteAssociatedInterfaces()->GetInterface(&served);
  // This may be sent before the binder has run; the message then waits in the pipe until a
  // receiver is bound.
  served->Add(5);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(std::vector<uint32_t>{5}, impl.values);
}

}  // namespace
}  // namespace content

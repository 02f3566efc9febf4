/*
 * Checks the handler's messages from both ends. What the proxy sends is captured, compared with
 * the expected layout and replayed into the stub; hand-built malformed messages must be refused
 * before the implementation is called; and a bound receiver must answer requests over a pipe and
 * close it after a bad message. A fake handler logs its calls as text, so one comparison covers
 * their order and arguments.
 */
#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/test_support/recording_receivers.h"

namespace pelva_private_new_tab::mojom {
namespace {

using mojo::internal::PipeEndpoint;
using mojo::internal::ValidationContext;

using mojo::test::Collector;
using mojo::test::RecordingSender;

// Logs each call as one string with its arguments. `dismissed` starts as true so that the answer
// shows up as a 1 in the reply and cannot be confused with a byte nobody wrote.
class FakeHandler : public PageHandler {
 public:
  void SetPrivateTabPage(mojo::PendingRemote<PrivateTabPage> page) override {
    // The question mark sets apart a call whose endpoint arrived unusable from a proper one.
    calls.push_back(page.is_valid() ? "SetPage" : "SetPage?");
  }
  void SetDisclaimerDismissed(bool dismissed) override {
    calls.push_back("SetDismissed " + std::to_string(dismissed));
  }
  void GetDisclaimerDismissed(GetDisclaimerDismissedCallback callback) override {
    calls.push_back("GetDismissed");
    std::move(callback).Run(dismissed);
  }
  void SearchWithDefaultEngine(const std::string& query,
                               bool open_in_new_tab) override {
    calls.push_back("Search " + query + " " + std::to_string(open_in_new_tab));
  }
  std::vector<std::string> calls;
  bool dismissed = true;
};

// Picks the stub's entry point by the message's own flag, since a request that wants a reply is
// refused by Accept. The reply goes to a temporary Collector and is not looked at.
bool Dispatch(FakeHandler* impl, mojo::Message* message) {
  if (message->expects_response()) {
    return PageHandler::Stub_::AcceptWithResponder(
        impl, message, std::make_unique<Collector>());
  }
  return PageHandler::Stub_::Accept(impl, message);
}

// Offsets count from the start of the payload, where the parameter record's header begins, so
// offset 0 gives the record's size.
uint32_t U32(const mojo::Message& message, size_t offset) {
  return ValidationContext(message.payload()).ReadUint32(offset);
}

class PelvaPrivateNewTabMojomTest : public testing::Test {
 protected:
  // Supplies the task runner that the pipes and the RunLoop need, so it must exist before a test
  // body makes either.
  base::test::TaskEnvironment task_environment_;
};

// The ordinals and names are spelled out as literals, so that a changed constant fails here
// instead of changing both sides of the comparison.
TEST_F(PelvaPrivateNewTabMojomTest, OrdinalsAndRecordsArePinned) {
  EXPECT_EQ(683159594u, PageHandler::kSetPrivateTabPage);
  EXPECT_EQ(480113272u, PageHandler::kSetDisclaimerDismissed);
  EXPECT_EQ(1079222349u, PageHandler::kGetDisclaimerDismissed);
  EXPECT_EQ(1849833270u, PageHandler::kSearchWithDefaultEngine);
  EXPECT_STREQ("pelva_private_new_tab.mojom.PageHandler", PageHandler::Name_);
  EXPECT_STREQ("pelva_private_new_tab.mojom.PrivateTabPage",
               PrivateTabPage::Name_);

  RecordingSender sender;
  PageHandler::Proxy_ proxy(&sender);
  mojo::PendingRemote<PrivateTabPage> page;
  // Kept in a variable so that the other end of the page's pipe stays open until the test ends.
  auto page_receiver = page.InitWithNewPipeAndPassReceiver();
  proxy.SetPrivateTabPage(std::move(page));
  proxy.SetDisclaimerDismissed(true);
  proxy.GetDisclaimerDismissed(base::DoNothing());
  proxy.SearchWithDefaultEngine("q r", true);
  ASSERT_EQ(4u, sender.messages.size());
  // In order of the calls above. The request for the dismissed state has no arguments and is a
  // bare 8-byte header; the search record counts its pointer and bool but not the query's
  // characters.
  const uint32_t sizes[] = {16, 16, 8, 24};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sizes[i], U32(sender.messages[i], 0)) << i;
  }
  EXPECT_EQ(0u, U32(sender.messages[0], 8));   // handle index
  EXPECT_EQ(0u, U32(sender.messages[0], 12));  // version
  EXPECT_EQ(1u, sender.messages[1].payload()[8]);
  EXPECT_EQ(1u, sender.messages[3].payload()[16]);

  FakeHandler impl;
  // The captured messages themselves are replayed, so this passes only if the stub reads what the
  // proxy wrote.
  for (mojo::Message& message : sender.messages) {
    EXPECT_TRUE(Dispatch(&impl, &message));
  }
  EXPECT_EQ((std::vector<std::string>{"SetPage", "SetDismissed 1",
                                      "GetDismissed", "Search q r 1"}),
            impl.calls);
}

TEST_F(PelvaPrivateNewTabMojomTest, RefusedMessagesNeverReachTheHandler) {
  std::vector<mojo::Message> bad;
  {  // An all-ones page end.
    mojo::internal::MessageBuilder builder;
    // Offset 8 is the endpoint's handle index. All ones there is mojo's encoding of no handle,
    // which a required endpoint may not have.
    builder.WriteUint32(builder.AllocateStruct(16) + 8, 0xFFFFFFFF);
    bad.emplace_back(PageHandler::kSetPrivateTabPage, builder.Take());
  }
  {  // A missing query.
    mojo::internal::MessageBuilder builder;
    // The size is right, but the query pointer is never written and stays null, so the refusal
    // comes from the string and not from the claim.
    builder.AllocateStruct(24);
    bad.emplace_back(PageHandler::kSearchWithDefaultEngine, builder.Take());
  }
  {  // A record too small.
    mojo::internal::MessageBuilder builder;
    // 8 bytes hold only the header, while this method claims 16.
    builder.AllocateStruct(8);
    bad.emplace_back(PageHandler::kSetDisclaimerDismissed, builder.Take());
  }
  {  // An ordinal of no method.
    mojo::internal::MessageBuilder builder;
    // A size that other methods accept, so that only the ordinal can cause the refusal.
    builder.AllocateStruct(16);
    bad.emplace_back(962178136u, builder.Take());
  }
  FakeHandler impl;
  for (mojo::Message& message : bad) {
    // None of these messages asks for a reply, so each goes through Accept.
    EXPECT_FALSE(Dispatch(&impl, &message)) << message.name();
  }
  EXPECT_TRUE(impl.calls.empty());
}

TEST_F(PelvaPrivateNewTabMojomTest, TheReplyRepeatsTheRequestAndABadOneCloses) {
  FakeHandler impl;
  // The page's side stays a bare endpoint, because a proxy could not send the hand-built messages
  // below.
  auto [page_end, browser_end] = PipeEndpoint::CreatePair();
  mojo::Receiver<PageHandler> receiver(
      &impl, mojo::PendingReceiver<PageHandler>(std::move(browser_end)));
  Collector replies;
  page_end.Bind(&replies);
  // Two requests that differ in id and sync flag: 8 without it, then 9 with it. The replies must
  // match them in that order.
  for (bool sync : {false, true}) {
    mojo::internal::MessageBuilder builder;
    builder.AllocateStruct(8);
    mojo::Message request(PageHandler::kGetDisclaimerDismissed,
                          builder.Take());
    request.set_expects_response(sync ? 9 : 8);
    request.set_is_sync(sync);
    page_end.Send(std::move(request));
  }
  // Requests and replies are delivered by tasks, so nothing has arrived until the loop has run.
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(2u, replies.messages.size());
  for (size_t i = 0; i < 2; ++i) {
    const mojo::Message& reply = replies.messages[i];
    EXPECT_EQ(1079222349u, reply.name());
    EXPECT_TRUE(reply.is_response());
    EXPECT_EQ(8u + i, reply.request_id());
    EXPECT_EQ(i == 1, reply.is_sync());
    EXPECT_EQ(16u, U32(reply, 0));
    EXPECT_EQ(1u, reply.payload()[8]);
  }
  // An 8-byte record where a search needs 24: the stub returns false, the receiver closes its end,
  // and the page's end sees its peer gone.
  mojo::internal::MessageBuilder builder;
  builder.AllocateStruct(8);
  page_end.Send(mojo::Message(PageHandler::kSearchWithDefaultEngine,
                              builder.Take()));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(page_end.PeerClosed());
}

}  // namespace
}  // namespace pelva_private_new_tab::mojom

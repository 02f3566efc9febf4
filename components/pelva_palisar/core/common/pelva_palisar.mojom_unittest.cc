/*
 * Sends calls through the panel interfaces' proxies and checks what the stubs make of the bytes.
 * Most tests capture a proxy's message in a RecordingSender, sometimes rebuild it with changed
 * bytes or another ordinal, and hand it straight to a stub. The fakes note what reaches the
 * implementation, so a refusal shows both as a false return and as an empty record. The two tests
 * about delivery of replies use a real Remote and Receiver pair instead, where nothing arrives
 * until the run loop has been pumped.
 */
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/test_support/recording_receivers.h"
#include "url/url_constants.h"

namespace pelva_palisar::mojom {
namespace {

using mojo::test::RecordingSender;

// These tests hand calls to the stubs themselves, so they stay unmarked.
constexpr RecordingSender::RequestIds kUnmarked =
    RecordingSender::RequestIds::kLeave;

// Records each call as text; replies what the test set.
class FakeDataHandler : public DataHandler {
 public:
  void SetUIHandler(mojo::PendingRemote<UIHandler> ui_handler) override {
    // The question mark sets an invalid remote apart, so a handle lost on the way would show in
    // the recorded text.
    calls.push_back(ui_handler.is_valid() ? "SetUIHandler" : "SetUIHandler?");
  }
  void GetSiteBlockInfo(GetSiteBlockInfoCallback callback) override {
    calls.push_back("GetSiteBlockInfo");
    // Replies before returning, and with a clone, so the test can still compare `info` with what
    // arrived.
    std::move(callback).Run(info.Clone());
  }
  void GetSiteSettings(GetSiteSettingsCallback callback) override {
    calls.push_back("GetSiteSettings");
    std::move(callback).Run(settings.Clone());
  }
  void SetAdBlockMode(AdBlockMode mode) override {
    calls.push_back("SetAdBlockMode " + std::to_string(int(mode)));
  }
  void SetFingerprintMode(FingerprintMode mode) override {
    calls.push_back("SetFingerprintMode " + std::to_string(int(mode)));
  }
  void SetCookieBlockMode(CookieBlockMode mode) override {
    calls.push_back("SetCookieBlockMode " + std::to_string(int(mode)));
  }
  void SetHttpsUpgradeMode(HttpsUpgradeMode mode) override {
    calls.push_back("SetHttpsUpgradeMode " + std::to_string(int(mode)));
  }
  void SetIsNoScriptsEnabled(bool on) override {
    calls.push_back("SetIsNoScriptsEnabled " + std::to_string(on));
  }
  void SetPelvaPalisarEnabled(bool on) override {
    calls.push_back("SetPelvaPalisarEnabled " + std::to_string(on));
  }
  void SetForgetFirstPartyStorageEnabled(bool on) override {
    calls.push_back("SetForgetFirstPartyStorageEnabled " + std::to_string(on));
  }
  void OpenReportSitePage() override { calls.push_back("OpenReportSitePage"); }
  void RefreshFavicon() override { calls.push_back("RefreshFavicon"); }
  void AllowScriptsOnce(const std::vector<std::string>& origins) override {
    calls.push_back("AllowScriptsOnce " + Join(origins));
  }
  void BlockScriptsAllowedOnce(
      const std::vector<std::string>& origins) override {
    calls.push_back("BlockScriptsAllowedOnce " + Join(origins));
  }

  static std::string Join(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
      out += item + ";";
    }
    return out + "]";
  }

  std::vector<std::string> calls;
  SiteBlockInfo info;
  SiteSettings settings;
};

// Takes ownership of each record it receives, so a test can inspect it after the message is gone.
class FakeUIHandler : public UIHandler {
 public:
  void OnSiteBlockInfoUpdated(SiteBlockInfoPtr info) override {
    infos.push_back(std::move(info));
  }
  std::vector<SiteBlockInfoPtr> infos;
};

class FakePanelHandlerFactory : public PanelHandlerFactory {
 public:
  void CreatePanelHandler(mojo::PendingReceiver<PanelHandler> panel,
                          mojo::PendingReceiver<DataHandler> data) override {
    ++calls;
    panel_valid = panel.is_valid();
    data_valid = data.is_valid();
  }
  int calls = 0;
  bool panel_valid = false;
  bool data_valid = false;
};

// Carries over the ordinal and the payload bytes only. The source stays as it was, so one recorded
// message can serve several attempts.
mojo::Message Copy(const mojo::Message& message) {
  return mojo::Message(message.name(), message.payload());
}

// Overwrites four payload bytes in little-endian order and rebuilds the message under the same
// ordinal. Writing 3 at offset 8 stores 03 00 00 00 in bytes 8 to 11; -1 stores four FF bytes,
// since the value is shifted as unsigned. The caller must keep offset + 4 within the payload.
void WriteInt32(mojo::Message* message, size_t offset, int32_t value) {
  std::vector<uint8_t> bytes = message->payload();
  for (int i = 0; i < 4; ++i) {
    bytes[offset + i] = static_cast<uint8_t>(uint32_t(value) >> (8 * i));
  }
  *message = mojo::Message(message->name(), std::move(bytes));
}

// The struct pointed to by the first parameter of a message.
size_t FirstRecord(const mojo::Message& message) {
  // A pointer field holds a distance counted from its own position, here offset 8, just past the
  // 8-byte header. In a block with that one field a distance of 8 therefore puts the record at 16.
  // The pointer must not be null: a distance of 0 would name the field itself.
  size_t distance = 0;
  for (int i = 0; i < 8; ++i) {
    distance |= size_t(message.payload()[8 + i]) << (8 * i);
  }
  return 8 + distance;
}

// Reads a little-endian 32-bit word at `at`. At the start of a struct that word is the size in its
// header, but other fields can be read the same way. The top byte is widened to unsigned before
// the shift, because 24 places could push it into the sign bit of an int.
uint32_t StructSize(const mojo::Message& message, size_t at) {
  const std::vector<uint8_t>& b = message.payload();
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// The one message `send` makes a DataHandler proxy send.
template <typename Send>
mojo::Message DataMessage(Send send) {
  // The proxy only borrows the recorder, so the recorder is declared first and outlives it. `send`
  // has to make exactly one call, as the first recorded message is the one moved out.
  RecordingSender sender(kUnmarked);
  DataHandler::Proxy_ proxy(&sender);
  send(proxy);
  EXPECT_EQ(1u, sender.messages.size());
  return std::move(sender.messages[0]);
}

class PalisarMojomTest : public testing::Test {
 protected:
  // Supplies the task loop that pipes need to deliver messages. As a fixture member it outlives
  // the remotes and receivers that are local to a test.
  base::test::TaskEnvironment task_environment_;
};

// Covers the calls without a reply, apart from SetUIHandler. The lambdas capture nothing, which
// lets them convert to the plain function pointer in the table.
TEST_F(PalisarMojomTest, EveryDataHandlerCallArrivesWhole) {
  struct Case {
    void (*send)(DataHandler&);
    const char* expected;
  } const kCases[] = {
      {[](DataHandler& h) { h.SetAdBlockMode(AdBlockMode::ALLOW); },
       "SetAdBlockMode 2"},
      {[](DataHandler& h) { h.SetFingerprintMode(FingerprintMode::STANDARD); },
       "SetFingerprintMode 1"},
      {[](DataHandler& h) { h.SetCookieBlockMode(CookieBlockMode::BLOCKED); },
       "SetCookieBlockMode 1"},
      {[](DataHandler& h) { h.SetHttpsUpgradeMode(HttpsUpgradeMode::STRICT); },
       "SetHttpsUpgradeMode 0"},
      {[](DataHandler& h) { h.SetIsNoScriptsEnabled(true); },
       "SetIsNoScriptsEnabled 1"},
      {[](DataHandler& h) { h.SetPelvaPalisarEnabled(false); },
       "SetPelvaPalisarEnabled 0"},
      {[](DataHandler& h) { h.SetForgetFirstPartyStorageEnabled(true); },
       "SetForgetFirstPartyStorageEnabled 1"},
      {[](DataHandler& h) { h.OpenReportSitePage(); }, "OpenReportSitePage"},
      {[](DataHandler& h) { h.RefreshFavicon(); }, "RefreshFavicon"},
      {[](DataHandler& h) { h.AllowScriptsOnce({"https://a.test", "b"}); },
       "AllowScriptsOnce [https://a.test;b;]"},
      {[](DataHandler& h) { h.AllowScriptsOnce({}); }, "AllowScriptsOnce []"},
      {[](DataHandler& h) { h.BlockScriptsAllowedOnce({"https://c.test/x"}); },
       "BlockScriptsAllowedOnce [https://c.test/x;]"},
  };
  for (const Case& c : kCases) {
    FakeDataHandler impl;
    mojo::Message message = DataMessage(c.send);
    EXPECT_TRUE(DataHandler::Stub_::Accept(&impl, &message)) << c.expected;
    // Comparing the whole list, not just its first entry, also shows that the stub made a single
    // call.
    EXPECT_EQ(std::vector<std::string>{c.expected}, impl.calls);
  }
}

// Each mutation of a valid message breaks one rule of its validator.
TEST_F(PalisarMojomTest, MalformedMessagesNeverReachTheImplementation) {
  struct Case {
    const char* what;
    mojo::Message (*make)();
  } const kCases[] = {
      {"null origins array",
       []() {
         // An empty list travels as a pointer to an array without elements, which is valid.
         // Keeping only the 16-byte parameter block and zeroing bytes 8 to 15 turns it into a null
         // pointer, which is not.
         mojo::Message m =
             DataMessage([](DataHandler& h) { h.AllowScriptsOnce({}); });
         std::vector<uint8_t> bytes(m.payload().begin(),
                                    m.payload().begin() + 16);
         std::fill(bytes.begin() + 8, bytes.end(), 0);
         return mojo::Message(m.name(), std::move(bytes));
       }},
      {"truncated parameters",
       []() {
         mojo::Message m = DataMessage(
             [](DataHandler& h) { h.SetIsNoScriptsEnabled(true); });
         // The flag at offset 8 survives the cut to 12 bytes, but the header still declares the
         // full block, so the size check has to be what refuses it.
         std::vector<uint8_t> bytes(m.payload().begin(),
                                    m.payload().begin() + 12);
         return mojo::Message(m.name(), std::move(bytes));
       }},
      {"SetUIHandler without a handle",
       []() {
         // The proxy does send a message for the invalid remote; the refusal comes from the
         // receiving side.
         return DataMessage([](DataHandler& h) {
           h.SetUIHandler(mojo::PendingRemote<UIHandler>());
         });
       }},
      {"unknown ordinal 14",
       []() {
         mojo::Message m =
             DataMessage([](DataHandler& h) { h.RefreshFavicon(); });
         // The ordinals run from 0 to 13, so 14 is the first one past the end. RefreshFavicon's
         // block is well formed, which leaves the ordinal as the only reason to refuse.
         return mojo::Message(14, m.payload());
       }},
      {"a reply's ordinal without a responder",
       []() {
         mojo::Message m =
             DataMessage([](DataHandler& h) { h.RefreshFavicon(); });
         // GetSiteSettings takes no parameters either, so the block suits it. Accept still has to
         // refuse, because this call owes a reply and belongs to AcceptWithResponder.
         return mojo::Message(DataHandler::kGetSiteSettings, m.payload());
       }},
  };
  for (const Case& c : kCases) {
    FakeDataHandler impl;
    mojo::Message message = c.make();
    EXPECT_FALSE(DataHandler::Stub_::Accept(&impl, &message)) << c.what;
    EXPECT_TRUE(impl.calls.empty()) << c.what;
  }
}

// The four modes share one layout; each refuses what lies outside 0-2.
TEST_F(PalisarMojomTest, ModesOutsideTheirEnumerationAreRefused) {
  const uint32_t kOrdinals[] = {
      DataHandler::kSetAdBlockMode, DataHandler::kSetFingerprintMode,
      DataHandler::kSetCookieBlockMode, DataHandler::kSetHttpsUpgradeMode};
  // One block serves all four ordinals, because each of these messages holds just a mode at offset
  // 8.
  const mojo::Message valid = DataMessage(
      [](DataHandler& h) { h.SetAdBlockMode(AdBlockMode::ALLOW); });
  for (uint32_t ordinal : kOrdinals) {
    // 3 and -1 lie directly outside the range on either side. 2 is the highest valid value and
    // acts as the control: it shows that the rewritten message is otherwise acceptable.
    for (int32_t value : {3, -1, 2}) {
      FakeDataHandler impl;
      mojo::Message message(ordinal, valid.payload());
      WriteInt32(&message, 8, value);
      EXPECT_EQ(value == 2, DataHandler::Stub_::Accept(&impl, &message))
          << ordinal << " " << value;
      EXPECT_EQ(value == 2 ? 1u : 0u, impl.calls.size())
          << ordinal << " " << value;
    }
  }
}

TEST_F(PalisarMojomTest, CreatePanelHandlerNeedsBothHandles) {
  // The number is a bit set: bit 0 supplies the panel receiver, bit 1 the data receiver. So 1
  // sends only the panel's, 2 only the data handler's, and 3 is the one case that may pass.
  for (int valid : {0, 1, 2, 3}) {
    RecordingSender sender(kUnmarked);
    PanelHandlerFactory::Proxy_ proxy(&sender);
    mojo::Remote<PanelHandler> panel;
    mojo::Remote<DataHandler> data;
    proxy.CreatePanelHandler(
        valid & 1 ? panel.BindNewPipeAndPassReceiver()
                  : mojo::PendingReceiver<PanelHandler>(),
        valid & 2 ? data.BindNewPipeAndPassReceiver()
                  : mojo::PendingReceiver<DataHandler>());
    FakePanelHandlerFactory impl;
    EXPECT_EQ(valid == 3,
              PanelHandlerFactory::Stub_::Accept(&impl, &sender.messages[0]))
        << valid;
    EXPECT_EQ(valid == 3 ? 1 : 0, impl.calls) << valid;
  }
}

TEST_F(PalisarMojomTest, SiteBlockInfoLayoutAndRoundTrip) {
  SiteBlockInfo info;
  info.host = "a.test";
  info.total_blocked_count = 4;
  info.palisar_enabled = true;
  info.palisar_managed = true;
  info.favicon_url = GURL("chrome://favicon2/?size=16");
  // Some lists are filled and others left empty, so the round trip covers both forms in one
  // record.
  info.blocked_ads = {GURL("https://ads.test/1"), GURL("https://ads.test/2")};
  info.upgraded_to_https = {GURL("https://up.test/")};
  info.scripts_allowed_once = {GURL("https://s.test/a.js")};
  RecordingSender sender(kUnmarked);
  UIHandler::Proxy_(&sender).OnSiteBlockInfoUpdated(info.Clone());
  mojo::Message& message = sender.messages[0];
  const size_t record = FirstRecord(message);
  EXPECT_EQ(kSiteBlockInfoSize, StructSize(message, record));
  EXPECT_EQ(4u, StructSize(message, record + 16) & 0xFF);  // the count
  // Enabled is bit 0 and managed bit 1 of the same byte, so both set give 1 + 2 = 3.
  EXPECT_EQ(3u, message.payload()[record + 20]);           // both flags
  FakeUIHandler impl;
  ASSERT_TRUE(UIHandler::Stub_::Accept(&impl, &message));
  // The defaulted comparison covers every field, including the lists left empty.
  EXPECT_EQ(info, *impl.infos[0]);
}

TEST_F(PalisarMojomTest, EmptyListsAndHostAreValidANullHostIsNot) {
  RecordingSender sender(kUnmarked);
  // A default record has an empty host and empty lists, which are sent as present but empty values
  // and not as nulls.
  UIHandler::Proxy_(&sender).OnSiteBlockInfoUpdated(
      std::make_unique<SiteBlockInfo>());
  {
    FakeUIHandler impl;
    mojo::Message message = Copy(sender.messages[0]);
    ASSERT_TRUE(UIHandler::Stub_::Accept(&impl, &message));
    EXPECT_EQ(SiteBlockInfo(), *impl.infos[0]);
  }
  FakeUIHandler impl;
  mojo::Message message = Copy(sender.messages[0]);
  const size_t host_pointer = FirstRecord(message) + 8;
  std::vector<uint8_t> bytes = message.payload();
  // The host pointer sits at offset 8 of the record. Zeroing its eight bytes makes it null and
  // changes nothing else, so the same message that passed above must now fail.
  std::fill(bytes.begin() + host_pointer, bytes.begin() + host_pointer + 8, 0);
  message = mojo::Message(message.name(), std::move(bytes));
  EXPECT_FALSE(UIHandler::Stub_::Accept(&impl, &message));
  EXPECT_TRUE(impl.infos.empty());
}

TEST_F(PalisarMojomTest, OverlongAndInvalidURLsTravelEmpty) {
  const std::string fits = "https://a.test/" + std::string(100, 'x');
  // The 15 characters of the prefix come on top of kMaxURLChars, so the text is over the limit by
  // exactly that much.
  const std::string overlong =
      "https://a.test/" + std::string(url::kMaxURLChars, 'x');
  SiteBlockInfo info;
  info.favicon_url = GURL(overlong);
  // The good URL stands between two bad ones to show that a bad entry is emptied in place: three
  // entries go in, three come out, and the middle one keeps its position.
  info.blocked_ads = {GURL(overlong), GURL(fits), GURL("not a url")};
  RecordingSender sender(kUnmarked);
  UIHandler::Proxy_(&sender).OnSiteBlockInfoUpdated(info.Clone());
  FakeUIHandler impl;
  ASSERT_TRUE(UIHandler::Stub_::Accept(&impl, &sender.messages[0]));
  EXPECT_TRUE(impl.infos[0]->favicon_url.is_empty());
  EXPECT_EQ((std::vector<GURL>{GURL(), GURL(fits), GURL()}),
            impl.infos[0]->blocked_ads);
}

TEST_F(PalisarMojomTest, RepliesComeBackOverThePipe) {
  FakeDataHandler impl;
  impl.info.host = "b.test";
  impl.settings.ad_block_mode = AdBlockMode::STANDARD;
  impl.settings.https_upgrade_mode = HttpsUpgradeMode::DISABLED;
  impl.settings.forget_first_party_storage = true;
  mojo::Remote<DataHandler> remote;
  mojo::Receiver<DataHandler> receiver(&impl,
                                       remote.BindNewPipeAndPassReceiver());
  // Both start null and are filled by callbacks that hold plain pointers to them, so the loop must
  // run while they are in scope. The assertions after it stop the test before a missing reply is
  // dereferenced.
  SiteSettingsPtr settings;
  SiteBlockInfoPtr info;
  remote->GetSiteSettings(base::BindOnce(
      [](SiteSettingsPtr* out, SiteSettingsPtr in) { *out = std::move(in); },
      &settings));
  remote->GetSiteBlockInfo(base::BindOnce(
      [](SiteBlockInfoPtr* out, SiteBlockInfoPtr in) { *out = std::move(in); },
      &info));
  base::RunLoop().RunUntilIdle();
  ASSERT_TRUE(settings);
  EXPECT_EQ(impl.settings, *settings);
  ASSERT_TRUE(info);
  EXPECT_EQ("b.test", info->host);
}

TEST_F(PalisarMojomTest, SiteSettingsLayoutAndABadModeInAReplyIsRefused) {
  FakeDataHandler impl;
  impl.settings.cookie_block_mode = CookieBlockMode::ALLOW;
  impl.settings.scripts_blocked = true;
  RecordingSender sender(kUnmarked);
  bool called = false;
  // The recorder keeps the responder the proxy passes along with the call. That responder reads
  // the reply and runs the callback, and it is used further down to feed in a damaged reply.
  DataHandler::Proxy_(&sender).GetSiteSettings(base::BindOnce(
      [](bool* called, SiteSettingsPtr) { *called = true; }, &called));
  ASSERT_EQ(1u, sender.responders.size());
  // Answer the call into a second recorder to read the reply's bytes.
  RecordingSender replies(kUnmarked);
  // The stub takes ownership of its responder, while the recorder has to remain readable
  // afterwards. This adapter is what gets owned; it passes messages on to the recorder, which must
  // outlive it.
  class Forward : public mojo::MessageReceiver {
   public:
    explicit Forward(RecordingSender* to) : to_(to) {}
    bool Accept(mojo::Message* m) override { return to_->Accept(m); }
    RecordingSender* to_;
  };
  ASSERT_TRUE(DataHandler::Stub_::AcceptWithResponder(
      &impl, &sender.messages[0], std::make_unique<Forward>(&replies)));
  mojo::Message& reply = replies.messages[0];
  const size_t record = FirstRecord(reply);
  EXPECT_EQ(kSiteSettingsSize, StructSize(reply, record));
  // cookie_block_mode is at offset 16 of the record, and ALLOW is 2.
  EXPECT_EQ(2u, reply.payload()[record + 16]);
  // Only scripts_blocked, bit 0, is set; bit 1 for forget_first_party_storage stays clear, so the
  // byte is 1.
  EXPECT_EQ(1u, reply.payload()[record + 24]);
  mojo::Message bad = Copy(reply);
  // 3 is one past the highest cookie mode. The record is otherwise the valid reply just recorded,
  // so the mode alone causes the refusal, and the caller's callback must not run.
  WriteInt32(&bad, record + 16, 3);
  EXPECT_FALSE(sender.responders[0]->Accept(&bad));
  EXPECT_FALSE(called);
}

TEST_F(PalisarMojomTest, AReplyOwedByAGoneReceiverIsDropped) {
  class Holder : public PanelHandler {
   public:
    void ShowUI() override {}
    void CloseUI() override {}
    void GetPanelOrigin(GetPanelOriginCallback callback) override {
      // Keeps the reply pending, so the test can decide to answer after the receiver is gone.
      origin = std::move(callback);
    }
    void SetAdvancedViewEnabled(bool) override {}
    void GetAdvancedViewEnabled(GetAdvancedViewEnabledCallback cb) override {
      std::move(cb).Run(true);
    }
    GetPanelOriginCallback origin;
  } impl;
  mojo::Remote<PanelHandler> remote;
  // Held by pointer so that it can be destroyed in the middle of the test while `impl` and the
  // remote live on.
  auto receiver = std::make_unique<mojo::Receiver<PanelHandler>>(
      &impl, remote.BindNewPipeAndPassReceiver());
  bool advanced = false;
  bool origin_arrived = false;
  remote->GetAdvancedViewEnabled(
      base::BindOnce([](bool* out, bool in) { *out = in; }, &advanced));
  remote->GetPanelOrigin(base::BindOnce(
      [](bool* out, PanelOriginPtr) { *out = true; }, &origin_arrived));
  base::RunLoop().RunUntilIdle();
  // Shows that the pipe carried replies while the receiver existed, so the missing origin reply
  // below cannot be put down to a connection that never worked.
  EXPECT_TRUE(advanced);
  receiver.reset();
  // The callback outlives the receiver it came from. Running it now must be harmless, and the
  // second pump gives a wrongly sent reply the chance to arrive before the check.
  std::move(impl.origin).Run(std::make_unique<PanelOrigin>());
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(origin_arrived);
}

}  // namespace
}  // namespace pelva_palisar::mojom

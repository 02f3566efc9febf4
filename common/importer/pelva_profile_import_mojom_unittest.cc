/*
 * Sends real messages over a pipe to check that proxies and stubs agree on the wire format. A
 * proxy writes one call into a capturing receiver, a test may overwrite a field of the captured
 * payload, and Deliver passes the message to a recording implementation bound to a fresh pipe.
 * Well-formed messages must reach the recorder and leave the pipe open, while malformed ones must
 * close it with nothing recorded. The last test sends history, bookmark and favicon groups of
 * chrome's own observer interface along the same route. Delivery runs in a RunLoop, so it needs
 * the fixture's task environment.
 */
#include "common/importer/pelva_profile_import.mojom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"

namespace pelva::mojom {
namespace {

using mojo::internal::PipeEndpoint;

// Keeps what a proxy sends, so that a test can spoil it before delivery.
class CapturingReceiver : public mojo::MessageReceiver {
 public:
  bool Accept(mojo::Message* message) override {
    // Moved rather than copied, because a message also owns the handles attached to it.
    messages.push_back(std::move(*message));
    return true;
  }
  std::vector<mojo::Message> messages;
};

// Writes each call as one line of text, so that a single vector comparison checks the calls, their
// arguments and their order.
class RecordingImport : public ProfileImport {
 public:
  void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<ProfileImportObserver> pelva_observer) override {
    // Numbers come out in decimal: items 0x83 and one localized string give "start <path> 131 1".
    // A handle adds its word only when valid, so a handle lost on the way changes the text. The
    // remotes themselves are dropped when the call returns.
    calls.push_back("start " + source_profile.source_path.value() + " " +
                    std::to_string(items) + " " +
                    std::to_string(localized_strings.size()) +
                    (observer.is_valid() ? " observer" : "") +
                    (pelva_observer.is_valid() ? " pelva_observer" : ""));
    // Kept whole because the text above holds only the path; the test compares the other fields
    // one by one.
    profile = source_profile;
  }
  void StopImport() override { calls.push_back("stop"); }
  void AcknowledgeItemEnded(importer::ImportItem item) override {
    calls.push_back("ack " + std::to_string(item));
  }
  std::vector<std::string> calls;
  importer::SourceProfile profile;
};

class RecordingObserver : public ProfileImportObserver {
 public:
  void OnCreditCardReady(const std::u16string& card_holder_name,
                         const std::u16string& expiry_month,
                         const std::u16string& expiry_year,
                         const std::u16string& card_number,
                         const std::string& origin) override {
    // The origin is widened to UTF-16 so that all five texts fit one row, in parameter order.
    cards.push_back({card_holder_name, expiry_month, expiry_year, card_number,
                     base::UTF8ToUTF16(origin)});
  }
  std::vector<std::vector<std::u16string>> cards;
};

// Tests call this once to send and again to get the expected values, so it must return the same
// profile each time. The narrow path literal relies on FilePath holding char, as on POSIX
// platforms.
importer::SourceProfile VivaldiProfile() {
  importer::SourceProfile profile;
  profile.importer_name = u"Vivaldi Default";
  profile.importer_type = importer::TYPE_VIVALDI;
  profile.source_path = base::FilePath("/home/u/.config/vivaldi/Default");
  profile.services_supported = importer::HISTORY | importer::FAVORITES;
  profile.locale = "en-US";
  profile.profile = "Default";
  return profile;
}

// Builds one message with a proxy of `I`.
template <typename I>
mojo::Message Build(const std::function<void(I*)>& call) {
  // Declared before the proxy because the proxy keeps a raw pointer to it and must be destroyed
  // first.
  CapturingReceiver capture;
  typename I::Proxy_ proxy(&capture);
  call(&proxy);
  // `call` must send exactly one message before it returns: front() needs one to hand back, and a
  // second would be lost.
  EXPECT_EQ(1u, capture.messages.size());
  return std::move(capture.messages.front());
}

// The valid message that the malformed cases start from. It carries two handles, so the handle
// indexes 0 and 1 are in range.
mojo::Message GoodStartImport() {
  return Build<ProfileImport>([](ProfileImport* proxy) {
    // Only valid endpoints are needed here, so the receiving ends are rewrapped as pending
    // remotes. Both Remote objects die with this lambda, before the message is delivered; that is
    // enough because the recorder asks only is_valid().
    mojo::Remote<chrome::mojom::ProfileImportObserver> observer;
    mojo::Remote<ProfileImportObserver> pelva_observer;
    auto observer_receiver = observer.BindNewPipeAndPassReceiver();
    auto pelva_receiver = pelva_observer.BindNewPipeAndPassReceiver();
    proxy->StartImport(
        VivaldiProfile(), 0x83, {{7, "Imported"}},
        mojo::PendingRemote<chrome::mojom::ProfileImportObserver>(
            observer_receiver.PassEndpoint()),
        mojo::PendingRemote<ProfileImportObserver>(
            pelva_receiver.PassEndpoint()));
  });
}

// Delivers `message` to `impl` over a fresh pipe; true when the pipe
// stayed open.
template <typename I>
bool Deliver(I* impl, mojo::Message message) {
  auto [sender, receiving] = PipeEndpoint::CreatePair();
  mojo::Receiver<I> receiver(
      impl, mojo::PendingReceiver<I>(std::move(receiving)));
  bool closed = false;
  // Set before Send, so that a close caused by the message cannot be missed.
  sender.SetDisconnectHandler(
      base::BindOnce([](bool* flag) { *flag = true; }, &closed));
  sender.Send(std::move(message));
  // Delivery, validation and the disconnect notice all arrive as tasks. `closed` tells the outcome
  // only once the loop has gone idle.
  base::RunLoop().RunUntilIdle();
  return !closed;
}

class ProfileImportMojomTest : public testing::Test {
 protected:
  // As a fixture member it exists before the test body starts and outlives the pipes and receivers
  // the body creates.
  base::test::TaskEnvironment task_environment_;
};

// The expected values are literals on purpose: both ends of a pipe tell methods apart by these
// numbers, so renumbering one has to fail here.
TEST_F(ProfileImportMojomTest, OrdinalsArePinned) {
  EXPECT_EQ(0u, ProfileImport::kStartImportOrdinal);
  EXPECT_EQ(1u, ProfileImport::kStopImportOrdinal);
  EXPECT_EQ(2u, ProfileImport::kAcknowledgeItemEndedOrdinal);
  EXPECT_EQ(0u, ProfileImportObserver::kOnCreditCardReadyOrdinal);
  EXPECT_STREQ("pelva.mojom.ProfileImport", ProfileImport::Name_);
  EXPECT_STREQ("pelva.mojom.ProfileImportObserver",
               ProfileImportObserver::Name_);
}

TEST_F(ProfileImportMojomTest, WellFormedMessagesReachTheService) {
  // One recorder serves three deliveries over three pipes. The order of its lines is certain
  // because Deliver runs each message to the end before it returns.
  RecordingImport impl;
  EXPECT_TRUE(Deliver<ProfileImport>(&impl, GoodStartImport()));
  EXPECT_TRUE(Deliver<ProfileImport>(
      &impl, Build<ProfileImport>([](ProfileImport* p) {
        p->AcknowledgeItemEnded(importer::FAVORITES);
      })));
  EXPECT_TRUE(Deliver<ProfileImport>(
      &impl,
      Build<ProfileImport>([](ProfileImport* p) { p->StopImport(); })));
  EXPECT_EQ((std::vector<std::string>{
                "start /home/u/.config/vivaldi/Default 131 1 observer "
                "pelva_observer",
                "ack 2", "stop"}),
            impl.calls);
  // The path was already compared as part of the "start" line.
  const importer::SourceProfile expected = VivaldiProfile();
  EXPECT_EQ(expected.importer_name, impl.profile.importer_name);
  EXPECT_EQ(expected.importer_type, impl.profile.importer_type);
  EXPECT_EQ(expected.services_supported, impl.profile.services_supported);
  EXPECT_EQ(expected.locale, impl.profile.locale);
  EXPECT_EQ(expected.profile, impl.profile.profile);

  RecordingObserver observer;
  EXPECT_TRUE(Deliver<ProfileImportObserver>(
      &observer,
      Build<ProfileImportObserver>([](ProfileImportObserver* p) {
        // The empty card number must pass: an empty string is still a non-null pointer, unlike the
        // nulled pointers in the card test further down.
        p->OnCreditCardReady(u"A. Holder", u"4", u"2031", u"",
                             "Chrome settings");
      })));
  EXPECT_EQ((std::vector<std::vector<std::u16string>>{
                {u"A. Holder", u"4", u"2031", u"", u"Chrome settings"}}),
            observer.cards);
}

// Spoils one field of a well-formed message.
void SetUint32(mojo::Message* message, size_t offset, uint32_t value) {
  // `offset` counts from the start of the payload, whose first 8 bytes are the struct header, so
  // the first field is at 8. The value is stored low byte first: 5 becomes 5, 0, 0, 0. Writing 0
  // also nulls an 8-byte pointer, since the offsets in these small messages leave its upper half
  // zero. The message is rebuilt with its own handles, so the overwritten field stays the only
  // difference.
  std::vector<uint8_t> payload = message->payload();
  for (int i = 0; i < 4; ++i) {
    payload[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  *message = mojo::Message(message->name(), std::move(payload),
                           std::move(*message->mutable_handles()));
}

TEST_F(ProfileImportMojomTest, MalformedServiceMessagesCloseThePipe) {
  struct Case {
    const char* name;
    // A builder rather than a finished message, because messages can only be moved and each is
    // made just before its delivery.
    std::function<mojo::Message()> build;
  } const kCases[] = {
      {"StartImport without pelva_observer",
       [] {
         return Build<ProfileImport>([](ProfileImport* proxy) {
           mojo::Remote<chrome::mojom::ProfileImportObserver> observer;
           auto receiver = observer.BindNewPipeAndPassReceiver();
           // The proxy sends the invalid remote without complaint, so the refusal has to come from
           // the receiving side. The empty map is allowed and cannot be what closes the pipe.
           proxy->StartImport(
               VivaldiProfile(), 1, {},
               mojo::PendingRemote<chrome::mojom::ProfileImportObserver>(
                   receiver.PassEndpoint()),
               mojo::PendingRemote<ProfileImportObserver>());
         });
       }},
      {"StartImport without source profile",
       [] {
         mojo::Message m = GoodStartImport();
         // Offset 8 holds the pointer to the source profile.
         SetUint32(&m, 8, 0);
         return m;
       }},
      {"StartImport naming a handle it lacks",
       [] {
         mojo::Message m = GoodStartImport();
         // Offset 24 holds the index of the pelva_observer handle. With two handles attached,
         // index 5 points past the end.
         SetUint32(&m, 24, 5);
         return m;
       }},
      {"StartImport naming one handle twice",
       [] {
         mojo::Message m = GoodStartImport();
         // Index 0 is already taken by the observer field at offset 20, and a handle can be moved
         // out of a message only once.
         SetUint32(&m, 24, 0);
         return m;
       }},
      {"AcknowledgeItemEnded with item 0x40",
       [] {
         return Build<ProfileImport>([](ProfileImport* p) {
           // A named value of the C++ enumeration, yet not one the message accepts, so validation
           // cannot rest on the C++ type alone.
           p->AcknowledgeItemEnded(importer::AUTOFILL_FORM_DATA);
         });
       }},
      {"AcknowledgeItemEnded with item 0",
       [] {
         return Build<ProfileImport>(
             [](ProfileImport* p) { p->AcknowledgeItemEnded(importer::NONE); });
       }},
      {"unknown ordinal", [] { return mojo::Message(3, {8, 0, 0, 0, 0, 0, 0, 0}); }},
      {"StopImport without a block", [] { return mojo::Message(1, {}); }},
  };
  // The last two cases are built by hand. Ordinal 3 is one past the highest, 2, and comes with a
  // valid empty struct of 8 bytes, so only the ordinal is wrong. The other has the right ordinal
  // but lacks even the struct header.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RecordingImport impl;
    EXPECT_FALSE(Deliver<ProfileImport>(&impl, c.build()));
    // Checked as well as the closed pipe, because a stub that called the implementation first and
    // then failed would pass the line above.
    EXPECT_TRUE(impl.calls.empty());
  }
}

TEST_F(ProfileImportMojomTest, CardMissingAStringClosesThePipe) {
  // Each string pointer of the card in turn is nulled.
  for (size_t offset : {8, 16, 24, 32, 40}) {
    SCOPED_TRACE(offset);
    // Built anew in each round, since Deliver consumes the message and just one pointer may be
    // null at a time.
    mojo::Message m = Build<ProfileImportObserver>([](ProfileImportObserver* p) {
      p->OnCreditCardReady(u"n", u"1", u"2030", u"4111", "o");
    });
    SetUint32(&m, offset, 0);
    RecordingObserver observer;
    EXPECT_FALSE(Deliver<ProfileImportObserver>(&observer, std::move(m)));
    EXPECT_TRUE(observer.cards.empty());
  }
}

// The platform's observer messages the service sends, decoded as sent.
class KeepingObserver : public chrome::mojom::ProfileImportObserver {
 public:
  // The empty overrides are there only because the interface's methods must be implemented; the
  // three group methods keep what they get, each replacing the group before.
  void OnImportStart() override {}
  void OnImportFinished(bool, const std::string&) override {}
  void OnImportItemStart(importer::ImportItem) override {}
  void OnImportItemFinished(importer::ImportItem) override {}
  void OnHistoryImportStart(uint32_t) override {}
  void OnHistoryImportGroup(const std::vector<ImporterURLRow>& group,
                            int visit_source) override {
    rows = group;
  }
  void OnBookmarksImportStart(const std::u16string&, uint32_t) override {}
  void OnBookmarksImportGroup(
      const std::vector<ImportedBookmarkEntry>& group) override {
    bookmarks = group;
  }
  void OnFaviconsImportStart(uint32_t) override {}
  void OnFaviconsImportGroup(
      const favicon_base::FaviconUsageDataList& group) override {
    favicons = group;
  }
  std::vector<ImporterURLRow> rows;
  std::vector<ImportedBookmarkEntry> bookmarks;
  favicon_base::FaviconUsageDataList favicons;
};

TEST_F(ProfileImportMojomTest, ObserverGroupsArriveAsSent) {
  // The values cover what an encoding could lose: a non-ASCII title, a set flag and counts that
  // differ from each other.
  ImporterURLRow row(GURL("https://a.test/p"));
  row.title = u"Title \u00e9";
  row.visit_count = 3;
  row.typed_count = 2;
  row.last_visit = base::Time::FromInternalValue(13303000000000000);
  row.hidden = true;
  // The folder has a two-part path and no URL, the bookmark a URL and no path, so empty and filled
  // fields both have to survive.
  ImportedBookmarkEntry folder;
  folder.is_folder = true;
  folder.in_toolbar = true;
  folder.path = {u"Bar", u"Sub"};
  folder.title = u"Empty";
  ImportedBookmarkEntry bookmark;
  bookmark.url = GURL("https://b.test/");
  bookmark.title = u"B";
  bookmark.creation_time = base::Time::FromInternalValue(42);
  favicon_base::FaviconUsageData favicon;
  favicon.favicon_url = GURL("https://b.test/favicon.ico");
  // Ends in a zero byte, which would be lost if the data were handled as a C string.
  favicon.png_data = {0x89, 'P', 'N', 'G', 0};
  favicon.urls = {GURL("https://b.test/"), GURL("https://b.test/x")};

  KeepingObserver observer;
  using Observer = chrome::mojom::ProfileImportObserver;
  EXPECT_TRUE(Deliver<Observer>(&observer, Build<Observer>([&](Observer* p) {
                                  // Two elements show that the array is read past its first entry.
                                  p->OnHistoryImportGroup({row, row}, 4);
                                })));
  EXPECT_TRUE(Deliver<Observer>(&observer, Build<Observer>([&](Observer* p) {
                                  p->OnBookmarksImportGroup({folder, bookmark});
                                })));
  EXPECT_TRUE(Deliver<Observer>(&observer, Build<Observer>([&](Observer* p) {
                                  p->OnFaviconsImportGroup({favicon});
                                })));
  // These comparisons use the structs' own operator==, so a new field is covered only once that
  // operator includes it.
  EXPECT_EQ((std::vector<ImporterURLRow>{row, row}), observer.rows);
  EXPECT_EQ((std::vector<ImportedBookmarkEntry>{folder, bookmark}),
            observer.bookmarks);
  EXPECT_EQ(favicon_base::FaviconUsageDataList{favicon}, observer.favicons);
}

}  // namespace
}  // namespace pelva::mojom

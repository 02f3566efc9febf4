/*
 * Checks the byte layout, decoding and refusal of the messages behind the new tab page's three
 * interfaces. A proxy writes its calls into a recording sender, the tests read the recorded
 * payload by offset, and the same message then goes to the matching stub, which calls a fake that
 * logs the call as text. The two listing methods also travel back: the stub's reply is captured,
 * inspected and handed to the responder the proxy registered. Other tests damage or hand-build a
 * message and check that the stub returns false and the fake's log stays empty. The last test uses
 * a real pipe in place of the recording sender.
 */
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/test_support/recording_receivers.h"
#include "url/url_constants.h"

namespace pelva_new_tab_page::mojom {
namespace {

using mojo::internal::PipeEndpoint;
using mojo::internal::ValidationContext;

using mojo::test::Collector;
using mojo::test::RecordingSender;

// Gives one fixed form, {url|color|flag}, that expected strings can spell out: an empty URL with
// colour #fff and random set reads {|#fff|r}. possibly_invalid_spec is used because spec() is
// meant for valid URLs, and some tests pass empty ones.
std::string Describe(const CustomImageBackground& background) {
  return "{" + background.image_url.possibly_invalid_spec() + "|" +
         background.color + "|" + (background.random ? "r" : "-") + "}";
}

// Joins the entries with no separator, since each brings its own braces. An empty list gives an
// empty string, and a null element shows as "null" instead of being dereferenced.
std::string Describe(const std::vector<CustomImageBackgroundPtr>& list) {
  std::string text;
  for (const CustomImageBackgroundPtr& background : list) {
    text += background ? Describe(*background) : "null";
  }
  return text;
}

// Records each call as text; replies what the test set.
class FakePageHandler : public PageHandler {
 public:
  void OpenCustomImagePicker() override { calls.push_back("Open"); }
  void SelectCustomImageBackground(const std::string& url) override {
    calls.push_back("SelectCustom " + url);
  }
  void ListCustomImageBackgrounds(
      ListCustomImageBackgroundsCallback callback) override {
    calls.push_back("ListCustom");
    std::vector<CustomImageBackgroundPtr> copy;
    // The elements are unique_ptrs, so the list can't simply be copied. Cloning leaves the fake's
    // own list intact for a later call, and a null element stays null in the reply.
    for (const CustomImageBackgroundPtr& b : backgrounds) {
      copy.push_back(b ? b->Clone() : nullptr);
    }
    // The reply runs before this method returns, so a caller can look at the captured reply as
    // soon as the stub call is back.
    std::move(callback).Run(std::move(copy));
  }
  void DeleteCustomImageBackground(const std::string& url) override {
    calls.push_back("Delete " + url);
  }
  void SelectPelvaImageBackground(const std::string& url) override {
    calls.push_back("SelectPelva " + url);
  }
  void SelectColorBackground(const std::string& color, bool random) override {
    calls.push_back("SelectColor " + color + " " + std::to_string(random));
  }
  void ListSearchEngines(ListSearchEnginesCallback callback) override {
    calls.push_back("ListEngines");
    std::vector<SearchEngineEntryPtr> copy;
    for (const SearchEngineEntryPtr& e : engines) {
      copy.push_back(e ? e->Clone() : nullptr);
    }
    std::move(callback).Run(std::move(copy));
  }
  void SearchWithEngine(const std::string& host,
                        const std::string& query,
                        bool alt,
                        bool ctrl,
                        bool meta,
                        bool shift) override {
    // The four flags are written as digits in the order alt, ctrl, meta, shift, so 1010 means alt
    // and meta were down.
    calls.push_back("Search " + host + " " + query + " " +
                    std::to_string(alt) + std::to_string(ctrl) +
                    std::to_string(meta) + std::to_string(shift));
  }

  // Filled in call order. An empty log after a dispatch shows that the stub stopped the message
  // before the implementation.
  std::vector<std::string> calls;
  // What the listing calls answer with. A test fills or clears these two lists before it
  // dispatches the request.
  std::vector<CustomImageBackgroundPtr> backgrounds;
  std::vector<SearchEngineEntryPtr> engines;
};

// Receiving side of the browser's notifications. A null background is logged as "absent", which
// keeps it distinct from a present one whose fields are all empty.
class FakePage : public Page {
 public:
  void OnBackgroundChanged(BackgroundChoicePtr background) override {
    calls.push_back("Background " +
                    (background ? Describe(background->get_custom())
                                : std::string("absent")));
  }
  void OnCustomImageBackgroundsChanged(
      std::vector<CustomImageBackgroundPtr> backgrounds) override {
    calls.push_back("List " + Describe(backgrounds));
  }
  std::vector<std::string> calls;
};

// Keeps the endpoints it is handed, so a test can check their validity after the stub has
// returned. Both vectors grow in the same call, so equal indexes belong together.
class FakeFactory : public PageHandlerFactory {
 public:
  void CreatePageHandler(mojo::PendingRemote<Page> page,
                         mojo::PendingReceiver<PageHandler> handler) override {
    pages.push_back(std::move(page));
    handlers.push_back(std::move(handler));
  }
  std::vector<mojo::PendingRemote<Page>> pages;
  std::vector<mojo::PendingReceiver<PageHandler>> handlers;
};

// Runs the message through the handler stub, as a receiver would.
bool Dispatch(FakePageHandler* impl, mojo::Message* message) {
  // The flag on the message picks the entry point, not the ordinal. A listing request built
  // without the flag therefore lands in Accept, which must refuse it. The Collector made here
  // takes the reply and is dropped with it, so callers that need the reply call the stub
  // themselves.
  if (message->expects_response()) {
    return PageHandler::Stub_::AcceptWithResponder(
        impl, message, std::make_unique<Collector>());
  }
  return PageHandler::Stub_::Accept(impl, message);
}

// Offsets count from the start of the payload, where the parameter block's own header lies. Each
// read uses a fresh context, so reads may come in any order and leave the message unchanged.
uint32_t U32(const mojo::Message& message, size_t offset) {
  ValidationContext context(message.payload());
  return context.ReadUint32(offset);
}

// Used for pointer fields. A pointer holds the distance from its own position to its target, so a
// value of 8 read at offset 8 leads to offset 16.
uint64_t U64(const mojo::Message& message, size_t offset) {
  ValidationContext context(message.payload());
  return context.ReadUint64(offset);
}

// The numbers are written out a second time here on purpose: both ends of the pipe must agree on
// them, so a changed ordinal or name in the header has to fail a test.
TEST(PelvaNewTabPageMojomTest, OrdinalsArePinned) {
  const std::vector<std::pair<uint32_t, uint32_t>> ordinals = {
      {PageHandlerFactory::kCreatePageHandler, 2005927807u},
      {PageHandler::kOpenCustomImagePicker, 683159594u},
      {PageHandler::kSelectCustomImageBackground, 480113272u},
      {PageHandler::kListCustomImageBackgrounds, 1079222349u},
      {PageHandler::kDeleteCustomImageBackground, 1849833270u},
      {PageHandler::kSelectPelvaImageBackground, 962178136u},
      {PageHandler::kSelectColorBackground, 1379652420u},
      {PageHandler::kListSearchEngines, 1999097482u},
      {PageHandler::kSearchWithEngine, 321548045u},
      {Page::kOnBackgroundChanged, 1425326831u},
      {Page::kOnCustomImageBackgroundsChanged, 1555459095u},
  };
  for (const auto& [actual, expected] : ordinals) {
    EXPECT_EQ(expected, actual);
  }
  EXPECT_EQ(32u, kCustomImageBackgroundSize);
  EXPECT_EQ(48u, kSearchEngineEntrySize);
  EXPECT_STREQ("pelva_new_tab_page.mojom.PageHandlerFactory",
               PageHandlerFactory::Name_);
  EXPECT_STREQ("pelva_new_tab_page.mojom.PageHandler", PageHandler::Name_);
  EXPECT_STREQ("pelva_new_tab_page.mojom.Page", Page::Name_);
}

// Each method's parameter block: its size, ordinal and fields where the
// page expects them.
TEST(PelvaNewTabPageMojomTest, ParameterRecordsHaveTheirLayout) {
  RecordingSender sender;
  PageHandler::Proxy_ proxy(&sender);
  proxy.OpenCustomImagePicker();
  proxy.SelectCustomImageBackground("chrome://custom-wallpaper/a.png");
  proxy.SelectColorBackground("#123456", true);
  proxy.SearchWithEngine("h", "q", /*alt=*/false, /*ctrl=*/true,
                         /*meta=*/false, /*shift=*/true);
  // The callback is never run in this test, because only the recorded request is examined.
  proxy.ListSearchEngines(base::DoNothing());
  ASSERT_EQ(5u, sender.messages.size());

  struct Row {
    uint32_t ordinal;
    uint32_t size;
  } rows[] = {{PageHandler::kOpenCustomImagePicker, 8},
              {PageHandler::kSelectCustomImageBackground, 16},
              {PageHandler::kSelectColorBackground, 24},
              {PageHandler::kSearchWithEngine, 32},
              {PageHandler::kListSearchEngines, 8}};
  // Rows follow the order of the calls above. In every block the first four bytes hold its size
  // and the next four its version, which is 0.
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].ordinal, sender.messages[i].name()) << i;
    EXPECT_EQ(rows[i].size, U32(sender.messages[i], 0)) << i;
    EXPECT_EQ(0u, U32(sender.messages[i], 4)) << i;
  }
  // The one string right after its 16-byte block.
  EXPECT_EQ(8u, U64(sender.messages[1], 8));
  // The string is an array: byte size at 16, count at 20, characters from 24. Subtracting 1 drops
  // the literal's terminating NUL, which is not sent, so the count is 31.
  EXPECT_EQ(sizeof("chrome://custom-wallpaper/a.png") - 1,
            U32(sender.messages[1], 20));
  // Colour: string at 8, the flag in bit 0 of byte 16.
  EXPECT_EQ(1u, sender.messages[2].payload()[16]);
  // Search: strings at 8 and 16, alt/ctrl/meta/shift in bits 0 to 3 of 24.
  EXPECT_EQ(0b1010u, sender.messages[3].payload()[24]);
  EXPECT_TRUE(sender.messages[4].expects_response());
}

TEST(PelvaNewTabPageMojomTest, CreatePageHandlerCarriesAnEndpointAndAReceiver) {
  base::test::TaskEnvironment task_environment;
  RecordingSender sender;
  PageHandlerFactory::Proxy_ proxy(&sender);
  mojo::PendingRemote<Page> page;
  // The receiver here and the remote named handler below keep the opposite ends of both pipes
  // alive until the test ends.
  auto page_receiver = page.InitWithNewPipeAndPassReceiver();
  mojo::PendingRemote<PageHandler> handler;
  auto handler_receiver = handler.InitWithNewPipeAndPassReceiver();
  proxy.CreatePageHandler(std::move(page), std::move(handler_receiver));
  ASSERT_EQ(1u, sender.messages.size());
  mojo::Message& message = sender.messages[0];
  EXPECT_EQ(2005927807u, message.name());
  EXPECT_EQ(24u, U32(message, 0));
  // The field holds an index into the message's handle list, not a handle. The page is written
  // first and gets 0, the handler gets 1. An endpoint takes eight bytes, index and version, while
  // a receiver is just the four-byte index, so padding brings the block to 24.
  EXPECT_EQ(0u, U32(message, 8));   // page: handle index
  EXPECT_EQ(0u, U32(message, 12));  // page: version
  EXPECT_EQ(1u, U32(message, 16));  // handler: handle index

  FakeFactory factory;
  // The recorded message itself is dispatched, since its attached handles can be moved but not
  // copied.
  ASSERT_TRUE(PageHandlerFactory::Stub_::Accept(&factory, &message));
  ASSERT_EQ(1u, factory.pages.size());
  EXPECT_TRUE(factory.pages[0].is_valid());
  EXPECT_TRUE(factory.handlers[0].is_valid());
}

// Proxy to stub, for every handler method.
TEST(PelvaNewTabPageMojomTest, HandlerCallsRoundTrip) {
  // Each call is made on the proxy through the PageHandler interface, and the expected text is
  // what the fake logs once the stub has decoded the message.
  struct Case {
    std::function<void(PageHandler*)> call;
    std::string expected;
  } cases[] = {
      {[](PageHandler* h) { h->OpenCustomImagePicker(); }, "Open"},
      {[](PageHandler* h) { h->SelectCustomImageBackground(""); },
       "SelectCustom "},
      {[](PageHandler* h) { h->DeleteCustomImageBackground("x"); },
       "Delete x"},
      {[](PageHandler* h) { h->SelectPelvaImageBackground("b.jpg"); },
       "SelectPelva b.jpg"},
      {[](PageHandler* h) { h->SelectColorBackground("#abc", false); },
       "SelectColor #abc 0"},
      {[](PageHandler* h) {
         // The flags alternate so that swapping two neighbouring bits would change the logged
         // 1010.
         h->SearchWithEngine("s.example", "a b", true, false, true, false);
       },
       "Search s.example a b 1010"},
      {[](PageHandler* h) { h->ListCustomImageBackgrounds(base::DoNothing()); },
       "ListCustom"},
      {[](PageHandler* h) { h->ListSearchEngines(base::DoNothing()); },
       "ListEngines"},
  };
  for (const Case& c : cases) {
    // A new sender and a new fake per case mean that index 0 and the whole log belong to this call
    // alone.
    RecordingSender sender;
    PageHandler::Proxy_ proxy(&sender);
    c.call(&proxy);
    ASSERT_EQ(1u, sender.messages.size()) << c.expected;
    FakePageHandler impl;
    EXPECT_TRUE(Dispatch(&impl, &sender.messages[0])) << c.expected;
    EXPECT_EQ(std::vector<std::string>{c.expected}, impl.calls);
  }
}

// The replies of the two listing methods go back through the proxy's
// readers; an empty list is a present pointer to a count-0 array.
TEST(PelvaNewTabPageMojomTest, ListingRepliesRoundTrip) {
  FakePageHandler impl;
  impl.backgrounds.push_back(std::make_unique<CustomImageBackground>(
      GURL("chrome://custom-wallpaper/a.png"), "", false));
  auto engine = std::make_unique<SearchEngineEntry>();
  engine->prepopulate_id = 7;
  engine->name = "Engine";
  engine->keyword = ":e";
  engine->host = "e.example";
  engine->favicon_url = GURL("https://e.example/favicon.ico");
  // The fake gets a clone, so the original remains for the comparison at the end even after the
  // fake's list has been cleared or replied from.
  impl.engines.push_back(engine->Clone());

  // The filled round must come first, because the second round clears the fake's lists for good.
  for (bool empty : {false, true}) {
    if (empty) {
      impl.backgrounds.clear();
      impl.engines.clear();
    }
    RecordingSender sender;
    PageHandler::Proxy_ proxy(&sender);
    std::vector<CustomImageBackgroundPtr> backgrounds;
    std::vector<SearchEngineEntryPtr> engines;
    // An empty reply leaves the output vectors looking untouched, so these flags are what proves
    // that the callbacks ran.
    bool got_backgrounds = false;
    bool got_engines = false;
    proxy.ListCustomImageBackgrounds(base::BindOnce(
        [](bool* got, std::vector<CustomImageBackgroundPtr>* out,
           std::vector<CustomImageBackgroundPtr> list) {
          *got = true;
          *out = std::move(list);
        },
        &got_backgrounds, &backgrounds));
    proxy.ListSearchEngines(base::BindOnce(
        [](bool* got, std::vector<SearchEngineEntryPtr>* out,
           std::vector<SearchEngineEntryPtr> list) {
          *got = true;
          *out = std::move(list);
        },
        &got_engines, &engines));
    ASSERT_EQ(2u, sender.messages.size());
    // Index 0 is the backgrounds request and index 1 the search engines request, in the order the
    // proxy was called.
    for (size_t i = 0; i < 2; ++i) {
      Collector collector;
      // The responder passes the reply on to the local collector through a raw pointer. That holds
      // because the fake replies during this very call, while the collector is still in scope.
      ASSERT_TRUE(PageHandler::Stub_::AcceptWithResponder(
          &impl, &sender.messages[i],
          std::make_unique<mojo::internal::ReplyReader>(base::BindOnce(
              [](Collector* collector, mojo::Message* reply) {
                return collector->Accept(reply);
              },
              &collector))));
      ASSERT_EQ(1u, collector.messages.size());
      mojo::Message& reply = collector.messages[0];
      EXPECT_EQ(sender.messages[i].name(), reply.name());
      EXPECT_EQ(16u, U32(reply, 0));
      EXPECT_EQ(8u, U64(reply, 8));  // the array follows at once
      // The array header sits at 16, with its byte size there and its count at 20. One element is
      // one 8-byte pointer, so the size is 8 + 8 = 16; with no elements only the 8-byte header
      // remains.
      EXPECT_EQ(empty ? 0u : 1u, U32(reply, 20)) << "count";
      EXPECT_EQ(empty ? 8u : 16u, U32(reply, 16)) << "byte size";
      if (!empty && i == 1) {
        // The entry: its id at 8, padding, its strings and favicon after.
        const size_t entry = 24 + U64(reply, 24);
        EXPECT_EQ(48u, U32(reply, entry));
        EXPECT_EQ(7u, U32(reply, entry + 8));
        EXPECT_EQ(0u, U32(reply, entry + 12));
      }
      // Hands the reply to the responder the proxy registered with the request. It decodes the
      // list and runs the callback bound above, so the flags and vectors can be checked only after
      // this loop.
      EXPECT_TRUE(sender.responders[i]->Accept(&reply));
    }
    EXPECT_TRUE(got_backgrounds);
    EXPECT_TRUE(got_engines);
    EXPECT_EQ(empty ? "" : "{chrome://custom-wallpaper/a.png||-}",
              Describe(backgrounds));
    ASSERT_EQ(empty ? 0u : 1u, engines.size());
    if (!empty) {
      // Compares the entries field by field, not the pointers, so an exchange between name,
      // keyword and host would show.
      EXPECT_EQ(*engine, *engines[0]);
    }
  }
}

TEST(PelvaNewTabPageMojomTest, PageNotificationsRoundTrip) {
  RecordingSender sender;
  Page::Proxy_ proxy(&sender);
  // A null choice must be sendable: it is the notification for the system's images, and the fake
  // logs it as absent.
  proxy.OnBackgroundChanged(nullptr);
  proxy.OnBackgroundChanged(BackgroundChoice::NewCustom(
      std::make_unique<CustomImageBackground>(GURL(), "#fff", true)));
  std::vector<CustomImageBackgroundPtr> list;
  list.push_back(std::make_unique<CustomImageBackground>(
      GURL("chrome://custom-wallpaper/b.png"), "", false));
  proxy.OnCustomImageBackgroundsChanged(std::move(list));
  ASSERT_EQ(3u, sender.messages.size());

  // Absent: 16 zero bytes after the header of a 24-byte block.
  const mojo::Message& absent = sender.messages[0];
  EXPECT_EQ(1425326831u, absent.name());
  ASSERT_EQ(24u, absent.payload().size());
  EXPECT_EQ(24u, U32(absent, 0));
  EXPECT_EQ(std::vector<uint8_t>(16, 0),
            std::vector<uint8_t>(absent.payload().begin() + 8,
                                 absent.payload().end()));
  // Present: size 16, tag 0, then the pointer to a 32-byte record.
  const mojo::Message& present = sender.messages[1];
  // The union lies inline at 8: its size at 8, its tag at 12 and its data at 16.
  EXPECT_EQ(16u, U32(present, 8));
  EXPECT_EQ(0u, U32(present, 12));
  // The data slot at 16 is itself a relative pointer, so the record begins at 16 plus its value.
  // The random flag is bit 0 of the record's byte 24.
  const size_t record = 16 + U64(present, 16);
  EXPECT_EQ(32u, U32(present, record));
  EXPECT_EQ(1u, present.payload()[record + 24]);

  FakePage page;
  // One page takes all three messages, so its log also shows that each kept its own content and
  // order.
  for (mojo::Message& message : sender.messages) {
    EXPECT_TRUE(Page::Stub_::Accept(&page, &message));
  }
  EXPECT_EQ((std::vector<std::string>{
                "Background absent", "Background {|#fff|r}",
                "List {chrome://custom-wallpaper/b.png||-}"}),
            page.calls);
}

// URLs that cannot travel go as the empty string.
TEST(PelvaNewTabPageMojomTest, UnsendableURLsTravelEmpty) {
  // The prefix is 18 characters long, so the padding makes the URL exactly one character longer
  // than the limit: 2097152 + 1 = 2097153.
  const std::string long_url =
      "https://a.example/" + std::string(url::kMaxURLChars + 1 - 18, 'x');
  ASSERT_EQ(2097153u, long_url.size());
  // The first URL fails to parse; the second is well formed but too long. Both have to arrive as
  // an empty URL.
  for (const GURL& url : {GURL("not a url"), GURL(long_url)}) {
    RecordingSender sender;
    Page::Proxy_ proxy(&sender);
    std::vector<CustomImageBackgroundPtr> list;
    list.push_back(std::make_unique<CustomImageBackground>(url, "", false));
    proxy.OnCustomImageBackgroundsChanged(std::move(list));
    FakePage page;
    // The stub must accept the message: one unsendable URL empties its own field and does not cost
    // the page the whole list.
    ASSERT_TRUE(Page::Stub_::Accept(&page, &sender.messages[0]));
    EXPECT_EQ(std::vector<std::string>{"List {||-}"}, page.calls);
  }
}

// A malformed message never reaches the implementation.
TEST(PelvaNewTabPageMojomTest, MalformedMessagesAreRefused) {
  // Each case corrupts a well-formed message of the proxy.
  struct Case {
    const char* name;
    std::function<void(PageHandler*)> call;
    // Edits the payload in place. Zeroing the eight bytes of a pointer makes it null. Byte 0 is
    // the low byte of the block's size, so 16 in place of 24, or 24 in place of 32, declares a
    // record too short for its fields. In the last case byte 16 starts the string's header: its
    // true size is 8 + 3 = 11, and 200 runs past the end of the message.
    std::function<void(std::vector<uint8_t>*)> corrupt;
  } cases[] = {
      {"null required string",
       [](PageHandler* h) { h->SelectCustomImageBackground("a"); },
       [](std::vector<uint8_t>* b) { std::fill(b->begin() + 8, b->begin() + 16, 0); }},
      {"short record",
       [](PageHandler* h) { h->SelectColorBackground("#fff", true); },
       [](std::vector<uint8_t>* b) { (*b)[0] = 16; }},
      {"short search record",
       [](PageHandler* h) { h->SearchWithEngine("h", "q", 0, 0, 0, 0); },
       [](std::vector<uint8_t>* b) { (*b)[0] = 24; }},
      {"null second string",
       [](PageHandler* h) { h->SearchWithEngine("h", "q", 0, 0, 0, 0); },
       [](std::vector<uint8_t>* b) { std::fill(b->begin() + 16, b->begin() + 24, 0); }},
      {"string out of the message",
       [](PageHandler* h) { h->DeleteCustomImageBackground("abc"); },
       [](std::vector<uint8_t>* b) { (*b)[16] = 200; }},
  };
  for (const Case& c : cases) {
    RecordingSender sender;
    PageHandler::Proxy_ proxy(&sender);
    c.call(&proxy);
    std::vector<uint8_t> bytes = sender.messages[0].payload();
    c.corrupt(&bytes);
    // The ordinal is kept, so the damaged bytes are the one reason for a refusal. None of these
    // methods expects a reply, so the rebuilt message still goes to Accept.
    mojo::Message message(sender.messages[0].name(), std::move(bytes));
    FakePageHandler impl;
    EXPECT_FALSE(Dispatch(&impl, &message)) << c.name;
    EXPECT_TRUE(impl.calls.empty()) << c.name;
  }

  // An unknown ordinal, and a listing method sent without a reply.
  FakePageHandler impl;
  // The page's ordinal is valid on another interface but unknown to this one. The search engines
  // ordinal is known, but without the response flag it reaches the entry point for calls without a
  // reply.
  for (uint32_t ordinal : {0u, 1u, uint32_t{PageHandler::kListSearchEngines},
                           uint32_t{Page::kOnBackgroundChanged}}) {
    mojo::internal::MessageBuilder builder;
    // An 8-byte block is a well-formed empty parameter record, so the refusal is not caused by the
    // body's shape.
    builder.AllocateStruct(8);
    mojo::Message message(ordinal, builder.Take());
    EXPECT_FALSE(Dispatch(&impl, &message)) << ordinal;
  }
  EXPECT_TRUE(impl.calls.empty());
}

TEST(PelvaNewTabPageMojomTest, NullElementsAndHandlesAreRefused) {
  // A null element of the list notification.
  {
    RecordingSender sender;
    Page::Proxy_ proxy(&sender);
    std::vector<CustomImageBackgroundPtr> list;
    // The proxy writes the null element without complaint; the refusal happens on the receiving
    // side.
    list.push_back(nullptr);
    proxy.OnCustomImageBackgroundsChanged(std::move(list));
    FakePage page;
    EXPECT_FALSE(Page::Stub_::Accept(&page, &sender.messages[0]));
    EXPECT_TRUE(page.calls.empty());

    // The stub reports only false, so the message is read again by hand to see which rule refused
    // it. The 16-byte parameter block is claimed first, then the array behind the pointer at 8 is
    // read.
    ValidationContext context(&sender.messages[0]);
    std::vector<CustomImageBackgroundPtr> out;
    ASSERT_TRUE(mojo::internal::ClaimParameters(&context, 16));
    // The element reader accepts everything, so the failure can come only from the array reader's
    // own null check.
    EXPECT_FALSE(mojo::internal::ReadPointerArray(
        &context, 8, &out,
        [](ValidationContext*, size_t, CustomImageBackgroundPtr*) {
          return true;
        }));
    EXPECT_EQ("null in array expecting valid pointers", context.error());
  }
  // An all-ones handle where the page's end or the handler is required.
  for (size_t field : {8u, 16u}) {
    base::test::TaskEnvironment task_environment;
    RecordingSender sender;
    PageHandlerFactory::Proxy_ proxy(&sender);
    mojo::PendingRemote<Page> page;
    auto page_receiver = page.InitWithNewPipeAndPassReceiver();
    mojo::PendingRemote<PageHandler> handler;
    // This call serves to obtain a message with two real handles attached. Its payload is not
    // used; the handles are moved into the message built below.
    proxy.CreatePageHandler(std::move(page),
                            handler.InitWithNewPipeAndPassReceiver());
    mojo::internal::MessageBuilder builder;
    const size_t params = builder.AllocateStruct(24);
    // Only the field under test is made invalid. For field 8 the indexes are all ones and 1; for
    // field 16 they are 0 and all ones.
    builder.WriteUint32(params + 8, field == 8 ? 0xFFFFFFFF : 0);
    builder.WriteUint32(params + 16, field == 16 ? 0xFFFFFFFF : 1);
    mojo::Message message(PageHandlerFactory::kCreatePageHandler,
                          builder.Take(),
                          std::move(*sender.messages[0].mutable_handles()));
    FakeFactory factory;
    EXPECT_FALSE(PageHandlerFactory::Stub_::Accept(&factory, &message))
        << field;
    // Checking the pages is enough, because the fake stores both endpoints in the same call.
    EXPECT_TRUE(factory.pages.empty());
  }
}

// Over a real pipe: a refused message closes it, and a reply repeats the
// request's ordinal, id and sync flag with the response flag set.
TEST(PelvaNewTabPageMojomTest, ThePipeClosesOnARefusalAndRepliesMatchTheCall) {
  base::test::TaskEnvironment task_environment;
  FakePageHandler impl;
  // The browser end goes to the receiver, which dispatches to the fake. The test keeps the page
  // end and speaks raw messages over it, so it can send what a proxy would not.
  auto [page_end, browser_end] = PipeEndpoint::CreatePair();
  mojo::Receiver<PageHandler> receiver(
      &impl, mojo::PendingReceiver<PageHandler>(std::move(browser_end)));
  Collector replies;
  page_end.Bind(&replies);

  mojo::internal::MessageBuilder builder;
  builder.AllocateStruct(8);
  mojo::Message request(PageHandler::kListCustomImageBackgrounds,
                        builder.Take());
  // The request is built by hand to choose its id, 41, and its sync flag. The reply must repeat
  // both, because the caller matches a reply to its request by the id.
  request.set_expects_response(41);
  request.set_is_sync(true);
  page_end.Send(std::move(request));
  // Runs the pending tasks, so the request has been dispatched and its reply delivered before the
  // collector is read.
  base::RunLoop().RunUntilIdle();
  ASSERT_EQ(1u, replies.messages.size());
  const mojo::Message& reply = replies.messages[0];
  EXPECT_EQ(1079222349u, reply.name());
  EXPECT_TRUE(reply.is_response());
  EXPECT_EQ(41u, reply.request_id());
  EXPECT_TRUE(reply.is_sync());
  // The pipe must still be open here; otherwise the closure seen below could not be put down to
  // the bad message.
  EXPECT_FALSE(page_end.PeerClosed());

  mojo::internal::MessageBuilder bad;
  bad.AllocateStruct(8);
  // 12345 is not an ordinal of the handler, while the body is a valid empty block, so the ordinal
  // alone causes the refusal.
  page_end.Send(mojo::Message(12345, bad.Take()));
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(page_end.PeerClosed());
  // The log holds the first request and nothing more, so the refused message closed the pipe
  // without reaching the fake.
  EXPECT_EQ(std::vector<std::string>{"ListCustom"}, impl.calls);
}

}  // namespace
}  // namespace pelva_new_tab_page::mojom

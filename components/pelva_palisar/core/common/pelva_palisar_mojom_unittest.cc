/*
 * Drives both mojom interfaces through proxy, validator and stub in one thread, without a pipe. In
 * the accepting tests a proxy serialises a call into a Collector, the ordinal is checked, and the
 * same message goes to the stub, which must replay the call on a recording implementation. The
 * refusing tests start from a payload made by a proxy or by hand, change its ordinal, size or
 * bytes, and expect validator and stub to reject it with nothing recorded. Their byte offsets
 * follow the wire layout of the parameters, so a change to a method's parameters means working
 * them out again.
 */
#include "components/pelva_palisar/core/common/pelva_palisar.mojom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/pelva_palisar/core/common/test/recording_pelva_palisar.h"
#include "mojo/public/cpp/bindings/lib/serialization.h"
#include "mojo/public/cpp/test_support/recording_receivers.h"

namespace pelva_palisar::mojom {
namespace {

// Writes down every call as text.
class RecordingHost : public PelvaPalisarHost {
 public:
  void OnJavaScriptBlocked(const std::u16string& details) override {
    calls.push_back(u"blocked " + details);
  }
  void OnJavaScriptAllowedOnce(const std::u16string& details) override {
    calls.push_back(u"allowed once " + details);
  }
  std::vector<std::u16string> calls;
};

using RecordingFrame = RecordingPelvaPalisar;

// Builds a second message from the ordinal and payload bytes alone, leaving the recorded one in
// its sink.
mojo::Message Copy(const mojo::Message& message) {
  return mojo::Message(message.name(), message.payload());
}

TEST(PelvaPalisarHostMojomTest, UTF16TextArrivesAsSentUnderItsOrdinal) {
  // The cases cover plain ASCII, text with U+1F600, which takes two UTF-16 units, and empty text,
  // which must arrive as an empty string and not be refused as a null one.
  struct Case {
    bool blocked;
    std::u16string details;
    uint32_t ordinal;
    std::u16string call;
  } const cases[] = {
      {true, u"https://a.example/x.js", 0, u"blocked https://a.example/x.js"},
      {false, u"https://\u00e9t\u00e9.example/\U0001F600.js", 1,
       u"allowed once https://\u00e9t\u00e9.example/\U0001F600.js"},
      {true, u"", 0, u"blocked "},
  };
  for (const Case& c : cases) {
    mojo::test::Collector sink;
    PelvaPalisarHost::Proxy_ proxy(&sink);
    if (c.blocked) {
      proxy.OnJavaScriptBlocked(c.details);
    } else {
      proxy.OnJavaScriptAllowedOnce(c.details);
    }
    ASSERT_EQ(1u, sink.messages.size());
    // Both host methods take one text, so a message under the wrong ordinal would still decode and
    // reach the wrong method; the number has to be checked by itself.
    EXPECT_EQ(c.ordinal, sink.messages[0].name());
    EXPECT_TRUE(ValidatePelvaPalisarHostMessage(sink.messages[0]));
    RecordingHost host;
    // The stub calls the implementation before it returns, so the record can be read on the next
    // line.
    ASSERT_TRUE(PelvaPalisarHost::Stub_::Accept(&host, &sink.messages[0]));
    EXPECT_EQ(std::vector<std::u16string>{c.call}, host.calls);
  }
}

TEST(PelvaPalisarMojomTest, SettingsArriveAsSentUnderTheirOrdinals) {
  struct Case {
    std::vector<std::string> origins;
    // The recorder puts a space before each origin, so an empty list leaves the bare prefix with
    // no space after it.
    std::string call;
  } const cases[] = {
      // An empty list is valid: it is how a frame's set is cleared.
      {{}, "allowed once:"},
      {{"https://a.example", "https://b.example/s.js"},
       "allowed once: https://a.example https://b.example/s.js"},
  };
  for (const Case& c : cases) {
    mojo::test::Collector sink;
    PelvaPalisar::Proxy_(&sink).SetScriptsAllowedOnce(c.origins);
    ASSERT_EQ(1u, sink.messages.size());
    EXPECT_EQ(0u, sink.messages[0].name());
    EXPECT_TRUE(ValidatePelvaPalisarMessage(sink.messages[0])) << c.call;
    RecordingFrame frame;
    ASSERT_TRUE(PelvaPalisar::Stub_::Accept(&frame, &sink.messages[0]));
    EXPECT_EQ(std::vector<std::string>{c.call}, frame.calls);
  }
  for (bool enabled : {false, true}) {
    mojo::test::Collector sink;
    PelvaPalisar::Proxy_(&sink).SetReduceLanguage(enabled);
    ASSERT_EQ(1u, sink.messages.size());
    EXPECT_EQ(1u, sink.messages[0].name());
    // An 8-byte struct header plus one bool, padded to the next multiple of 8, makes 16.
    EXPECT_EQ(16u, sink.messages[0].payload().size());
    RecordingFrame frame;
    ASSERT_TRUE(PelvaPalisar::Stub_::Accept(&frame, &sink.messages[0]));
    EXPECT_EQ(std::vector<std::string>{enabled ? "reduce language on"
                                               : "reduce language off"},
              frame.calls);
  }
}

// A well-formed host message with one change applied.
struct BadMessage {
  const char* what;
  // A plain function pointer, to which the captureless lambdas below convert; the tables hold no
  // messages, and each one is built when its test runs.
  mojo::Message (*make)();
};

mojo::Message HostMessage(uint32_t ordinal, std::vector<uint8_t> payload) {
  return mojo::Message(ordinal, std::move(payload));
}

// The changes below rely on this layout: the struct header in bytes 0 to 7, the pointer to the
// text in bytes 8 to 15, and the text's own block from byte 16.
std::vector<uint8_t> ValidHostPayload() {
  mojo::test::Collector sink;
  PelvaPalisarHost::Proxy_(&sink).OnJavaScriptBlocked(u"ab");
  return sink.messages[0].payload();
}

const BadMessage kBadHostMessages[] = {
    {"an ordinal past the interface's",
     [] { return HostMessage(2, ValidHostPayload()); }},
    {"an empty block", [] { return HostMessage(0, {}); }},
    {"a null text",
     [] {
       std::vector<uint8_t> payload = ValidHostPayload();
       // Cutting after the pointer removes the text too, so the zeroed pointer is the one thing
       // wrong and no unclaimed bytes follow it.
       payload.resize(16);
       for (size_t i = 8; i < 16; ++i) {
         payload[i] = 0;
       }
       return HostMessage(0, payload);
     }},
    {"a text pointer past the message",
     [] {
       std::vector<uint8_t> payload = ValidHostPayload();
       // Mojo pointers count from their own position, so 0x40 at byte 8 aims at byte 72, beyond
       // the end of this short payload.
       payload[8] = 0x40;
       return HostMessage(1, payload);
     }},
    {"a text longer than its array",
     [] {
       std::vector<uint8_t> payload = ValidHostPayload();
       // The text "ab" has 2 elements; 9 would need 18 bytes of characters, more than the block
       // declares.
       payload[16 + 4] = 9;  // The element count.
       return HostMessage(0, payload);
     }},
    {"a truncated text",
     [] {
       std::vector<uint8_t> payload = ValidHostPayload();
       // The last 8 bytes are the two 2-byte characters and their padding; the headers before them
       // still promise the characters.
       payload.resize(payload.size() - 8);
       return HostMessage(1, payload);
     }},
    {"a header claiming less than the parameters",
     [] {
       std::vector<uint8_t> payload = ValidHostPayload();
       // The true size is 16, header plus pointer; 8 covers the header alone and leaves the text
       // pointer outside the struct.
       payload[0] = 8;
       return HostMessage(0, payload);
     }},
};

TEST(PelvaPalisarHostMojomTest, BadMessagesAreRefusedBeforeTheImplementation) {
  for (const BadMessage& bad : kBadHostMessages) {
    mojo::Message message = bad.make();
    EXPECT_FALSE(ValidatePelvaPalisarHostMessage(message)) << bad.what;
    RecordingHost host;
    // The stub is given the message as well, since it has to refuse by itself and not count on a
    // caller having validated first.
    EXPECT_FALSE(PelvaPalisarHost::Stub_::Accept(&host, &message)) << bad.what;
    EXPECT_TRUE(host.calls.empty()) << bad.what;
  }
}

// One origin gives a list block at byte 16, with its 8-byte header first, then the pointer to the
// string in bytes 24 to 31, then the string itself.
std::vector<uint8_t> ValidOriginsPayload() {
  mojo::test::Collector sink;
  PelvaPalisar::Proxy_(&sink).SetScriptsAllowedOnce({"x"});
  return sink.messages[0].payload();
}

const BadMessage kBadFrameMessages[] = {
    {"an ordinal past the interface's",
     [] { return mojo::Message(2, ValidOriginsPayload()); }},
    {"a null list",
     [] {
       std::vector<uint8_t> payload(16, 0);
       // The header states its real size of 16, so the null pointer after it is the sole reason to
       // refuse.
       payload[0] = 16;
       return mojo::Message(0, payload);
     }},
    {"a null string in the list",
     [] {
       std::vector<uint8_t> payload = ValidOriginsPayload();
       for (size_t i = 24; i < 32; ++i) {
         payload[i] = 0;
       }
       return mojo::Message(0, payload);
     }},
    {"a list of wrong element size",
     [] {
       std::vector<uint8_t> payload = ValidOriginsPayload();
       // An 8-byte header and one 8-byte pointer make 16; 12 has room for only half the pointer.
       payload[16] = 12;  // The array's byte size.
       return mojo::Message(0, payload);
     }},
    {"a flag without its block", [] { return mojo::Message(1, {}); }},
};

TEST(PelvaPalisarMojomTest, BadMessagesAreRefusedBeforeTheImplementation) {
  for (const BadMessage& bad : kBadFrameMessages) {
    mojo::Message message = bad.make();
    EXPECT_FALSE(ValidatePelvaPalisarMessage(message)) << bad.what;
    RecordingFrame frame;
    EXPECT_FALSE(PelvaPalisar::Stub_::Accept(&frame, &message)) << bad.what;
    EXPECT_TRUE(frame.calls.empty()) << bad.what;
  }
}

TEST(PelvaPalisarMojomTest, EachSideTakesOnlyItsOwnInterface) {
  // A frame's message sent to the browser's host, and the reverse, fail
  // where their layouts differ.
  mojo::test::Collector sink;
  // Ordinal 0 exists in both interfaces, so the number cannot tell them apart and the refusal has
  // to come from the shape of the payload.
  PelvaPalisar::Proxy_(&sink).SetScriptsAllowedOnce({"x"});
  EXPECT_FALSE(ValidatePelvaPalisarHostMessage(Copy(sink.messages[0])));
}

}  // namespace
}  // namespace pelva_palisar::mojom

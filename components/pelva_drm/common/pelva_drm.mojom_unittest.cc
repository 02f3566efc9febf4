/*
 * Checks the sent message byte by byte, then hands good and malformed messages to the receiving
 * stub. The counting implementation shows whether a call went through, so a refused message has to
 * return false and also leave the count at 0.
 */
#include "components/pelva_drm/common/pelva_drm.mojom.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace pelva_drm::mojom {
namespace {

class CountingDRM : public PelvaDRM {
 public:
  void NotifyWidevineRequest() override { ++requests; }
  int requests = 0;
};

TEST(PelvaDRMMojomTest, SentMessageIsTheRenderersBlock) {
  mojo::Message message = SerializeNotifyWidevineRequest();
  // A literal, so that a change of the constant fails here.
  EXPECT_EQ(message.name(), 0x420B9F65u);
  // Two little-endian 32-bit numbers: size 8, then version 0.
  EXPECT_EQ(message.payload(),
            (std::vector<uint8_t>{8, 0, 0, 0, 0, 0, 0, 0}));
  CountingDRM impl;
  EXPECT_TRUE(PelvaDRM::Stub_::Accept(&impl, &message));
  EXPECT_EQ(impl.requests, 1);
}

TEST(PelvaDRMMojomTest, ReceiverRefusesOtherMessages) {
  struct Case {
    const char* what;
    uint32_t name;
    std::vector<uint8_t> payload;
    bool accepted;
  };
  // The second number is the version and the first the claimed size, which must cover the 8-byte
  // header and fit the payload: 4 is too small, and 16 is too large when only 8 bytes follow.
  const Case kCases[] = {
      {"a later version's longer block", PelvaDRM::kNotifyWidevineRequestName,
       {16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       true},
      {"ordinal 0", 0, {8, 0, 0, 0, 0, 0, 0, 0}, false},
      {"no block", PelvaDRM::kNotifyWidevineRequestName, {}, false},
      {"a cut header", PelvaDRM::kNotifyWidevineRequestName, {8, 0, 0, 0},
       false},
      {"a block shorter than its header", PelvaDRM::kNotifyWidevineRequestName,
       {4, 0, 0, 0, 0, 0, 0, 0},
       false},
      {"a block past the message", PelvaDRM::kNotifyWidevineRequestName,
       {16, 0, 0, 0, 0, 0, 0, 0},
       false},
  };
  for (const Case& c : kCases) {
    mojo::Message message(c.name, c.payload);
    CountingDRM impl;
    EXPECT_EQ(PelvaDRM::Stub_::Accept(&impl, &message), c.accepted) << c.what;
    EXPECT_EQ(impl.requests, c.accepted ? 1 : 0) << c.what;
  }
}

}  // namespace
}  // namespace pelva_drm::mojom

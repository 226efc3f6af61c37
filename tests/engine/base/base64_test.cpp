// Base64 as scripts carry bytes: every length round-trips, and only the one canonical
// text of each byte string decodes.
#include <gtest/gtest.h>

#include "engine/base/base64.h"

namespace {

TEST(Base64, RoundTripsEveryByteAndLength) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    const std::string text = vel::base64Encode(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(vel::base64Decode(text), bytes) << i;
    bytes += static_cast<char>(i * 37);
  }
  EXPECT_EQ(vel::base64Encode("Man"), "TWFu");
  EXPECT_EQ(vel::base64Encode("Ma"), "TWE=");
  EXPECT_EQ(vel::base64Encode("M"), "TQ==");
}

TEST(Base64, RefusesAnythingButCanonicalPaddedGroups) {
  for (const char* bad : {"TWF", "TW=u", "T===", "TWE", "TWF=TWFu", "TW\nu", "TWF!", "TWF=", "TR=="})
    EXPECT_FALSE(vel::base64Decode(bad)) << bad;
}

}  // namespace

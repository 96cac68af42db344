/*
 * Checks that the result of HashBytes over a 37-byte buffer changes when the seed, the length or
 * any one byte of the input does.
 */
#include <gtest/gtest.h>

#include "engine/base/Hash.h"

namespace eng {
namespace {

TEST(HashTest, SeesEveryByteTheLengthAndTheSeed) {
  const unsigned char bytes[37] = {};
  const uint64_t base = HashBytes(1, bytes, sizeof bytes);
  EXPECT_NE(base, HashBytes(2, bytes, sizeof bytes));
  EXPECT_NE(base, HashBytes(1, bytes, sizeof bytes - 1));
  for (size_t i = 0; i < sizeof bytes; ++i) {
    unsigned char changed[37] = {};
    changed[i] = 1;
    EXPECT_NE(base, HashBytes(1, changed, sizeof changed)) << i;
  }
}

}  // namespace
}  // namespace eng

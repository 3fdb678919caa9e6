/*
 * Checks lengths and cuts counted in UTF-16 units, and the replacement of malformed bytes.
 */
#include "platform/base/utf8.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(Utf8, CountsUtf16UnitsAndNeverCutsACharacter) {
  EXPECT_EQ(Utf8::Utf16Length("a雪😀"), 4);
  // The emoji takes two units, so the whole text has 1 + 1 + 2 = 4 and a limit of 3 drops the
  // emoji entirely.
  EXPECT_EQ(Utf8::Utf16Prefix("a雪😀", 3), "a雪");
  EXPECT_EQ(Utf8::Utf16Prefix("a雪😀", 4), "a雪😀");
}

TEST(Utf8, ReplacesMalformedBytes) {
  EXPECT_EQ(Utf8::Repair("a\xff\xe9"), "a\ufffd\ufffd");
}

}  // namespace
}  // namespace zv

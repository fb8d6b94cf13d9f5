#include "log/file_name.h"

#include <gtest/gtest.h>

namespace kestavola {
namespace {

TEST(ProposeFileName, LowerCaseCallWithExtensionAndNoFolderPart) {
  EXPECT_EQ(ProposeFileName("Q1AAA", ".cbr"), "q1aaa.cbr");
  EXPECT_EQ(ProposeFileName("Q1AAA/P", ".cbr"), "q1aaa_p.cbr");
  EXPECT_EQ(ProposeFileName("Q3/Q1AAA/P", ".adi"), "q3_q1aaa_p.adi");
  EXPECT_EQ(ProposeFileName("Q1\\AAA\\P", ".cbr"), "q1_aaa_p.cbr");
  EXPECT_EQ(ProposeFileName("", ".cbr"), ".cbr");
  // Only A-Z are made small; Polish capitals stay as they are.
  EXPECT_EQ(ProposeFileName("SP\xA3\xA5", ".adi"), "sp\xA3\xA5.adi");
}

}  // namespace
}  // namespace kestavola

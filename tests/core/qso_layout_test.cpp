#include "log/qso_layout.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kestavola {
namespace {

// Lines as the Add writes them, typed out here byte by byte.
constexpr std::string_view kHfLine =
    "QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    ABC Q2BBB         57     DE ";
constexpr std::string_view kVhfLine =
    "QSO:144000 CW 2024-05-12 1705 Q1AAA         599    12 Q2BBB         579 007AB12CD ";

struct FieldText {
  LineField field;
  std::string_view hf, vhf;
};

// Every reader of a line (the ADIF export, the loader, the check, the summary,
// the repeat index) finds each field where these lines hold it.
TEST(QsoLayout, EachFieldReadThroughTheTableIsTheLinesText) {
  constexpr FieldText kFields[] = {
      {LineField::Tag, "QSO:", "QSO:"},
      {LineField::Frequency, "  3500", "144000"},
      {LineField::Mode, "PH", "CW"},
      {LineField::Date, "2024-05-12", "2024-05-12"},
      {LineField::Time, "0412", "1705"},
      {LineField::OwnCall, "Q1AAA         ", "Q1AAA         "},
      {LineField::SentReport, "59 ", "599"},
      {LineField::SentExchange, "  ABC", "   12"},
      {LineField::Call, "Q2BBB         ", "Q2BBB         "},
      {LineField::ReceivedReport, "57 ", "579"},
      {LineField::ReceivedExchange, "   DE", "007AB12CD"},
  };
  ASSERT_EQ(std::size(kFields), kQsoLayout.size());
  for (const FieldText& f : kFields) {
    SCOPED_TRACE(static_cast<int>(f.field));
    EXPECT_EQ(ColumnText(kHfLine, f.field, false), f.hf);
    EXPECT_EQ(ColumnText(kVhfLine, f.field, true), f.vhf);
  }
  // One blank after the received exchange ends the line.
  EXPECT_EQ(kHfLine.size(), QsoColumns(LineField::ReceivedExchange, false).End() + 1);
  EXPECT_EQ(kVhfLine.size(), QsoColumns(LineField::ReceivedExchange, true).End() + 1);

  EXPECT_EQ(ColumnText(kVhfLine, kYearColumns), "2024");
  EXPECT_EQ(ColumnText(kVhfLine, kMonthColumns), "05");
  EXPECT_EQ(ColumnText(kVhfLine, kDayColumns), "12");
  EXPECT_EQ(ColumnText(kVhfLine, kHourColumns), "17");
  EXPECT_EQ(ColumnText(kVhfLine, kMinuteColumns), "05");
}

}  // namespace
}  // namespace kestavola

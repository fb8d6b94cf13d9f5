// The rule that a call gives the same exchange all contest long: what the
// log says a call gave last, as the log is added to, corrected and deleted
// from, and the contacts the check before a save names for it. A portable or
// prefixed call is a station of its own for the rule.
#include "log/exchange_rule.h"

#include <gtest/gtest.h>

#include "log/log_check.h"
#include "log/log_stations.h"
#include "log/qso_line.h"

namespace kestavola {
namespace {

// Builds a full QSO line through BuildQsoLine, varying only the call, the received exchange, the
// band index and HF or VHF; an HF line sends GD at 04:10, a VHF line sends 7 at 17:10.
std::string Line(bool vhf, const char* call, const char* exchange, int band = 0) {
  return BuildQsoLine({.bandIndex = band, .modeIndex = 0, .date = "2024-05-12", .time = vhf ? "17:10" : "04:10",
                       .ownCall = "Q1AAA", .sentReport = "59", .sentExchange = vhf ? "7" : "GD", .call = call,
                       .receivedReport = "59", .receivedExchange = exchange, .vhf = vhf});
}

TEST(ExchangeRule, WhatIsComparedAndWhenATypedOneContradicts) {
  // For VHF only the locator is kept, so a serial number alone normalizes to empty; for HF the
  // figures stay, and the text is trimmed and upper-cased.
  EXPECT_EQ(NormalExchange(" gd/3 ", false), "GD/3");
  EXPECT_EQ(NormalExchange("007 ko02md", true), "KO02MD");
  EXPECT_EQ(NormalExchange("12", true), "");
  EXPECT_EQ(NormalExchange("12", false), "12");
  // A typed exchange contradicts only when it is no prefix of the earlier one: G and KO0 still
  // agree, GD/3 runs past GD, K differs from G, and an empty side never contradicts.
  const struct {
    const char* typed;
    const char* earlier;
    bool contradicts;
  } cases[] = {
      {"", "GD", false},    {"G", "GD", false},    {"GD", "GD", false}, {"GX", "GD", true},
      {"GD/3", "GD", true}, {"KP", "", false},     {"K", "GD", true},   {"KO0", "KO02MD", false},
      {"KO1", "KO02MD", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ContradictsWhileTyped(c.typed, c.earlier), c.contradicts) << c.typed << " " << c.earlier;
}

// One contact number with the exchange it gave; the defaulted == and PrintTo let EXPECT_EQ compare
// it and print it as contact:exchange.
struct Gave {
  std::size_t contact;
  std::string exchange;
  bool operator==(const Gave&) const = default;
};

void PrintTo(const Gave& g, std::ostream* os) { *os << g.contact << ':' << g.exchange; }

// Contact numbers come back counted from 1, while Replace and Remove take indexes from 0:
// Replace(3, ...) changes contact 4.
std::optional<Gave> Last(const LogStations& stations, const char* call, bool vhf) {
  const auto gave = stations.LastExchange(call, vhf);
  if (!gave) return std::nullopt;
  return Gave{gave->contact, gave->exchange};
}

struct Step {
  const char* what;
  std::function<void(ContestLog&)> change;
  std::optional<Gave> q2abc;
  // Each pair is (later contact, earlier contact it disagrees with).
  std::vector<std::pair<std::size_t, std::size_t>> conflicts;
};

// The log's stations follow each change, and the check finds the same as the log then holds.
void RunSteps(bool vhf, const std::vector<Step>& steps) {
  ContestLog log;
  // Built once, before any step, so each step checks that it follows the log's changes rather than
  // a fresh reading of the log.
  LogStations stations(log);
  for (const Step& step : steps) {
    step.change(log);
    EXPECT_EQ(Last(stations, "Q2ABC", vhf), step.q2abc) << step.what;
    std::vector<std::pair<std::size_t, std::size_t>> conflicts;
    // The check reads the log's contacts from scratch each step, an independent answer to compare
    // with the stations.
    for (const ExchangeConflict& c : FindExchangeConflicts(log.Contacts(), vhf)) conflicts.emplace_back(c.contact, c.earlier);
    EXPECT_EQ(conflicts, step.conflicts) << step.what;
  }
}

TEST(ExchangeRule, HfRegionCodesThroughCorrectionsAndDeletions) {
  const auto hf = [](const char* call, const char* exchange, int band = 0) { return Line(false, call, exchange, band); };
  // After the first deletion the contacts move down one, so the former contact 4 is reported as 3;
  // the last two are removed from index 3 down, so index 2 still names the Q2ABC contact when it
  // goes.
  RunSteps(false, {
      {"first contact", [&](ContestLog& l) { l.Append(hf("Q2ABC", "GD")); }, Gave{1, "GD"}, {}},
      {"another station", [&](ContestLog& l) { l.Append(hf("Q3XYZ", "KP")); }, Gave{1, "GD"}, {}},
      {"portable elsewhere, on 40 m", [&](ContestLog& l) { l.Append(hf("Q2ABC/P", "KR", 1)); }, Gave{1, "GD"}, {}},
      {"another code", [&](ContestLog& l) { l.Append(hf("Q2ABC", "GX")); }, Gave{4, "GX"}, {{4, 1}}},
      {"an empty exchange is not compared", [&](ContestLog& l) { l.Append(hf("SP/Q2ABC", "")); }, Gave{4, "GX"}, {{4, 1}}},
      {"corrected to agree", [&](ContestLog& l) { l.Replace(3, hf("Q2ABC", "gd")); }, Gave{4, "GD"}, {}},
      {"the first corrected to differ", [&](ContestLog& l) { l.Replace(0, hf("Q2ABC", "GD/3")); }, Gave{4, "GD"}, {{4, 1}}},
      {"the first deleted", [&](ContestLog& l) { l.Remove(0); }, Gave{3, "GD"}, {}},
      {"its call corrected away", [&](ContestLog& l) { l.Replace(1, hf("Q4AAA", "GD")); }, Gave{3, "GD"}, {}},
      {"all of it deleted", [&](ContestLog& l) { l.Remove(3); l.Remove(2); }, std::nullopt, {}},
      {"a log loaded", [&](ContestLog& l) { l.Load(QsoLines{hf("Q2ABC", "KP"), hf("Q2ABC", "KL")}); }, Gave{2, "KL"}, {{2, 1}}},
      {"emptied", [&](ContestLog& l) { l.Reset(); }, std::nullopt, {}},
  });
}

TEST(ExchangeRule, VhfLocatorsNotSerialNumbers) {
  const auto vhf = [](const char* call, const char* exchange) { return Line(true, call, exchange); };
  // A contact with a serial number but no locator does not become the last exchange, so the new
  // locator at contact 4 is compared with contact 2, not with contact 3.
  RunSteps(true, {
      {"first contact", [&](ContestLog& l) { l.Append(vhf("Q2ABC", "001KO02MD")); }, Gave{1, "KO02MD"}, {}},
      {"another serial, the same locator", [&](ContestLog& l) { l.Append(vhf("Q2ABC", "17 KO02MD")); }, Gave{2, "KO02MD"}, {}},
      {"a serial without a locator", [&](ContestLog& l) { l.Append(vhf("Q2ABC", "18")); }, Gave{2, "KO02MD"}, {}},
      {"another locator", [&](ContestLog& l) { l.Append(vhf("Q2ABC", "19KO02ME")); }, Gave{4, "KO02ME"}, {{4, 2}}},
      {"corrected", [&](ContestLog& l) { l.Replace(3, vhf("Q2ABC", "19KO02MD")); }, Gave{4, "KO02MD"}, {}},
      {"the one before deleted", [&](ContestLog& l) { l.Remove(2); }, Gave{3, "KO02MD"}, {}},
  });
}

// A short sent report moves the call and the exchange to the left of the
// columns a full line has them in: the station and its exchange are read
// where the line puts them, so the same station is still one station.
TEST(ExchangeRule, ReadsTheCallAndExchangeWhereAShortReportMovedThem) {
  const std::string noReport = "QSO:  3500 CW 2024-05-12 0410 Q1AAA             GD Q2AB             5    KP ";
  const std::string shortReport = "QSO:  3500 CW 2024-05-12 0411 Q1AAA         5    GD Q2AB            5    KL ";
  const std::string vhf = "QSO:144000 CW 2024-05-12 1710 Q1AAA              7 Q2AB               12KO02MD ";
  EXPECT_EQ(CallOfLine(noReport), "Q2AB");
  EXPECT_EQ(CallOfLine(shortReport), "Q2AB");
  EXPECT_EQ(ExchangeOfLine(shortReport, false), "KL");
  EXPECT_EQ(CallOfLine(vhf), "Q2AB");
  EXPECT_EQ(ExchangeOfLine(vhf, true), "KO02MD");

  ContestLog log;
  LogStations stations(log);
  log.Load(QsoLines{noReport, shortReport});
  // The KL of the short-report line is compared with the KP of the line without a report: both are
  // read as the same Q2AB.
  EXPECT_EQ(Last(stations, "Q2AB", false), (Gave{2, "KL"}));
  std::vector<std::pair<std::size_t, std::size_t>> conflicts;
  for (const ExchangeConflict& c : FindExchangeConflicts(log.Contacts(), false)) conflicts.emplace_back(c.contact, c.earlier);
  EXPECT_EQ(conflicts, (std::vector<std::pair<std::size_t, std::size_t>>{{2, 1}}));
}

// Q2ABC, Q2ABC/P and SP/Q2ABC are three stations to the rule, each with the
// exchange it gave; the station of the base call is what a pre-fill may fall
// back on.
TEST(ExchangeRule, PortableAndPrefixedCallsAreStationsOfTheirOwn) {
  const auto hf = [](const char* call, const char* exchange, int band = 0) { return Line(false, call, exchange, band); };
  ContestLog log;
  LogStations stations(log);
  log.Load(QsoLines{hf("Q2ABC", "GD"), hf("Q2ABC/P", "KR", 1), hf("SP/Q2ABC", "GD", 2)});
  EXPECT_TRUE(FindExchangeConflicts(log.Contacts(), false).empty()) << "three stations, not two changes of one";
  const struct {
    const char* call;
    std::optional<Gave> gave;
  } calls[] = {{"Q2ABC", Gave{1, "GD"}}, {"Q2ABC/P", Gave{2, "KR"}}, {"SP/Q2ABC", Gave{3, "GD"}}, {"Q2ABC/3", std::nullopt}};
  for (const auto& c : calls) EXPECT_EQ(Last(stations, c.call, false), c.gave) << c.call;
  // LastStationExchange returns contact 3, the latest among the calls with base call Q2ABC, where
  // LastExchange for Q2ABC alone gives contact 1.
  const auto station = stations.LastStationExchange("Q2ABC", false);
  ASSERT_TRUE(station);
  EXPECT_EQ((Gave{station->contact, station->exchange}), (Gave{3, "GD"}));

  log.Append(hf("Q2ABC/P", "KP", 1));
  std::vector<std::pair<std::size_t, std::size_t>> conflicts;
  for (const ExchangeConflict& c : FindExchangeConflicts(log.Contacts(), false)) conflicts.emplace_back(c.contact, c.earlier);
  // The new portable contact is compared only with contact 2, the earlier Q2ABC/P, not with
  // Q2ABC's GD.
  EXPECT_EQ(conflicts, (std::vector<std::pair<std::size_t, std::size_t>>{{4, 2}})) << "the portable call against itself";
}

TEST(ExchangeRule, TheCheckBeforeASaveNamesThemOnRequestAfterTheirOtherFindings) {
  const QsoLines lines{Line(false, "Q2ABC", "GD"), Line(false, "Q2ABC", "GX"), Line(false, "Q2ABC/P", "GD", 1),
                       Line(false, "Q2ABC", "GD", 1)};
  // Without the third argument only the repeat of contact 1 by contact 2 is reported; exchange
  // conflicts are left out.
  EXPECT_EQ(DescribeFindings(lines, false), std::vector<std::string>{
      "2: powt\xF3rzona \xB3\xB9" "czno\x9C\xE6 (jak nr 1): " + Line(false, "Q2ABC", "GX")});
  // With it, the conflicts follow the repeat: contact 4 on another band still disagrees with
  // contact 2, the latest earlier exchange of Q2ABC, while contact 3 is a separate station.
  EXPECT_EQ(DescribeFindings(lines, false, true),
            (std::vector<std::string>{
                "2: powt\xF3rzona \xB3\xB9" "czno\x9C\xE6 (jak nr 1): " + Line(false, "Q2ABC", "GX"),
                "2: inna wymiana ni\xBF w \xB3\xB9" "czno\x9C" "ci nr 1 (GD): " + Line(false, "Q2ABC", "GX"),
                "4: inna wymiana ni\xBF w \xB3\xB9" "czno\x9C" "ci nr 2 (GX): " + Line(false, "Q2ABC", "GD", 1)}));
  const QsoLines vhf{Line(true, "Q2ABC", "1KO02MD"), Line(true, "Q2ABC", "2JO94AA")};
  const std::vector<std::string> vhfFindings = DescribeFindings(vhf, true, true);
  ASSERT_EQ(vhfFindings.size(), 3u) << "a repeated contact, a repeated serial number, another locator";
  // The finding names the earlier exchange in its normalized form, the locator without its serial
  // number.
  EXPECT_EQ(vhfFindings[2], "2: inna wymiana ni\xBF w \xB3\xB9" "czno\x9C" "ci nr 1 (KO02MD): " + Line(true, "Q2ABC", "2JO94AA"));
}

}  // namespace
}  // namespace kestavola

/*
 * Checks how a message template becomes the text handed to a keyer. ExpandCwMessage swaps
 * brace-enclosed field names for values from CwFields, shortens figures in the report and the
 * number as CwShortForms chooses, upper-cases the result and maps or drops characters the keyer
 * cannot key. UnknownCwField and EmptyCwFields inspect a template before it goes out: the first
 * brace pair that names no field, and the known fields whose value is empty. Each test is a table
 * of inputs with their exact expected output; kFields is shared by the tests of field placement
 * and of the default messages.
 */
#include "log/cw_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestavola {
namespace {

// Every field has a distinct value, so a case shows which field landed where; with short forms
// given as {}, the report 599 is keyed as 5NN while the number 109 stays as written.
const CwFields kFields{.ownCall = "Q1AAA", .call = "Q2CWT", .report = "599", .exchange = "109",
                       .lastCall = "Q3LOG"};

TEST(CwMessage, EachFieldInItsPlace) {
  struct Case {
    const char* message;
    const char* keyed;
  };
  // Only a complete pair holding a known name is replaced: in "{{ZNAK}}" the inner pair is filled
  // and the outer braces stay, and in "{ZNAK {MOJ}" the first brace never closes before the next
  // one opens, so it stays as text.
  const std::vector<Case> cases = {
      {"{MOJ}", "Q1AAA"},
      {"{ZNAK}", "Q2CWT"},
      {"{RAPORT}", "5NN"},
      {"{NUMER}", "109"},
      {"{OSTATNI}", "Q3LOG"},
      {"CQ TEST {MOJ} {MOJ}", "CQ TEST Q1AAA Q1AAA"},
      {"{ZNAK} {RAPORT} {NUMER}", "Q2CWT 5NN 109"},
      {"{ZNAK}{MOJ}", "Q2CWTQ1AAA"},
      {"tu {moj}", "TU Q1AAA"},              // names and text in any case
      {"{Znak}?", "Q2CWT?"},
      {"", ""},
      // What is no field stays as written.
      {"{ZNAKI} {MY} {} {", "{ZNAKI} {MY} {} {"},
      {"{{ZNAK}}", "{Q2CWT}"},
      {"}{ZNAK", "}{ZNAK"},
      {"{ZNAK {MOJ}", "{ZNAK Q1AAA"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandCwMessage(c.message, kFields, {}), c.keyed) << c.message;
}

TEST(CwMessage, ShortFormsOfTheReportAndOfTheNumberEachByItsOwnChoice) {
  struct Case {
    CwShortForms shortForms;
    const char* report;
    const char* exchange;
    const char* keyed;
  };
  // The report shortens only 9 to N (599 to 5NN, 579 to 57N, 590 to 5N0); the number shortens both
  // 0 to T and 9 to N (109 to 1TN, 1009 to 1TTN), and letters pass unchanged.
  const std::vector<Case> cases = {
      {{.report = true, .exchange = false}, "599", "109", "5NN 109"},
      {{.report = false, .exchange = false}, "599", "109", "599 109"},
      {{.report = false, .exchange = true}, "599", "109", "599 1TN"},
      {{.report = true, .exchange = true}, "599", "1009", "5NN 1TTN"},
      {{.report = true, .exchange = true}, "579", "AB", "57N AB"},  // a region code has no figures
      {{.report = true, .exchange = false}, "590", "0", "5N0 0"},   // 0 is shortened in the number only
      {{.report = true, .exchange = true}, "59", "", "5N "},
  };
  for (const Case& c : cases) {
    // Only the report and the number are set; the template names no other field.
    const CwFields fields{.report = c.report, .exchange = c.exchange};
    EXPECT_EQ(ExpandCwMessage("{RAPORT} {NUMER}", fields, c.shortForms), c.keyed) << c.report << " " << c.exchange;
  }
}

TEST(CwMessage, OnlyWhatAKeyerCanKeyGoesOut) {
  struct Case {
    std::string message;
    std::string keyed;
  };
  // Tab, carriage return and line feed are removed, not turned into blanks, so "CQ\tTEST\r\n"
  // closes up to "CQTEST".
  const std::vector<Case> cases = {
      {"Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9", "ZAZOLC GESLA"},  // Zażółć gęślą in Windows-1250
      {"\xa3\xf3\x64\x9f", "LODZ"},                          // Łódź
      {"A\x1b" "4B", "A4B"},                        // an escape would start a request of its own
      {"CQ\tTEST\r\n", "CQTEST"},
      {"QRL^?", "QRL?"},                            // the keyer would answer a caret itself
      {"5\xb0 \x80 \xa7", "5  "},                   // degree, euro, section: no Morse for them
      {"QRS  PSE", "QRS  PSE"},                     // a longer pause stays
      {"=+-~*<>(!&/.,", "=+-~*<>(!&/.,"},           // the keyer's own signs pass
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandCwMessage(c.message, {}, {}), c.keyed) << c.message;
}

TEST(CwMessage, AFieldIsFilledOnceAndNotReadAgain) {
  // A filled-in value is not scanned for field names again, yet it is filtered like template text:
  // the own call "{ZNAK}" is keyed literally, the caret in the number is dropped, and an empty
  // report leaves "[]".
  const CwFields fields{.ownCall = "{ZNAK}", .call = "\xa3\x41\x44", .report = "", .exchange = "x^y"};
  EXPECT_EQ(ExpandCwMessage("{MOJ} {ZNAK} [{RAPORT}] {NUMER}", fields, {}), "{ZNAK} LAD [] XY");
}

// What the messages window names before a message is kept.
TEST(CwMessage, AnUnknownNameIsFoundAsWritten) {
  struct Case {
    const char* message;
    std::optional<std::string> unknown;
  };
  // Known names pass in any case; an empty pair or one with a leading blank counts as unknown,
  // while a lone or unclosed brace is no field at all.
  const std::vector<Case> cases = {
      {"CQ TEST {MOJ} {moj}", std::nullopt},
      {"{ZNAKK} {RAPORT}", "{ZNAKK}"},
      {"{znak} {xyz} {ABC}", "{xyz}"},  // the first one
      {"TU {}", "{}"},
      {"{ ZNAK}", "{ ZNAK}"},
      {"{ZNAK}}", std::nullopt},  // lone braces are keyed as written, as before
      {"{{ZNAK}", std::nullopt},
      {"{ZNAK", std::nullopt},
      {"5NN } {", std::nullopt},
      {"{ZNAK {MOJ}", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UnknownCwField(c.message), c.unknown) << c.message;
}

TEST(CwMessage, EmptyFieldsAreNamedOnceInTheMessagesOrder) {
  const CwFields fields{.ownCall = "Q1AAA", .call = "", .report = "599", .exchange = "", .lastCall = ""};
  struct Case {
    const char* message;
    std::vector<std::string_view> empty;
  };
  // Empty fields are named in upper case however they were typed, each once, in the order they
  // first appear; unknown names and lone braces are ignored.
  const std::vector<Case> cases = {
      {"{ZNAK} {RAPORT} {NUMER}", {"{ZNAK}", "{NUMER}"}},
      {"{ostatni} {znak} {ZNAK}", {"{OSTATNI}", "{ZNAK}"}},
      {"CQ TEST {MOJ} {RAPORT}", {}},
      {"{ZNAKK} {", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(EmptyCwFields(c.message, fields), c.empty) << c.message;
}

TEST(CwMessage, DefaultsSendTheUsualExchange) {
  std::vector<std::string> keyed;
  // Vector equality checks both the count of default messages and their order.
  for (std::string_view message : kDefaultCwMessages) keyed.push_back(ExpandCwMessage(message, kFields, {}));
  const std::vector<std::string> expected = {
      "CQ TEST Q1AAA Q1AAA", "Q2CWT 5NN 109", "TU Q1AAA", "Q1AAA", "Q2CWT", "TU 5NN 109", "5NN 109 109", "AGN?",
  };
  EXPECT_EQ(keyed, expected);
}

}  // namespace
}  // namespace kestavola

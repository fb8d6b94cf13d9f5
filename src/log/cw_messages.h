// The CW messages of the function keys F1-F8: texts the operator edits, with
// fields in braces that are filled in at the moment a key sends its message.
// Texts are Windows-1250 bytes like every text of the core; what goes to the
// keyer is plain ASCII that a Morse keyer can key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestavola {

inline constexpr int kCwMessageCount = 8;  // F1-F8

// The fields, as the main window holds them when the key is pressed.
struct CwFields {
  std::string ownCall;   // {MOJ}: the own call sign
  std::string call;      // {ZNAK}: the call in the call field
  std::string report;    // {RAPORT}: the sent report
  std::string exchange;  // {NUMER}: the sent serial number (VHF) or region code (HF)
  std::string lastCall;  // {OSTATNI}: the call of the contact logged last
};

// The short forms operators key for figures: 9 as N in the report (599 as
// 5NN), and, separately, 0 as T and 9 as N in the sent number.
struct CwShortForms {
  bool report = true;
  bool exchange = false;
};

// The field names as the operator writes them, with what each stands for.
struct CwFieldName {
  std::string_view token;
  std::string_view meaning;  // Polish, UTF-8, for the messages window's legend
};
inline constexpr std::array<CwFieldName, 5> kCwFieldNames{{
    {"{MOJ}", "używany znak"},
    {"{ZNAK}", "znak z pola „Znak”"},
    {"{RAPORT}", "raport nadany"},
    {"{NUMER}", "numer nadany (UKF) lub kod regionu (KF)"},
    {"{OSTATNI}", "znak ostatniej łączności w logu"},
}};

// Messages for an operator who calls CQ (F1-F3) and one who answers (F4-F8).
inline constexpr std::array<std::string_view, kCwMessageCount> kDefaultCwMessages{
    "CQ TEST {MOJ} {MOJ}",       // F1 CQ
    "{ZNAK} {RAPORT} {NUMER}",   // F2 the exchange
    "TU {MOJ}",                  // F3 thanks, and who is calling CQ
    "{MOJ}",                     // F4 the own call
    "{ZNAK}",                    // F5 his call
    "TU {RAPORT} {NUMER}",       // F6 the exchange in answer to his
    "{RAPORT} {NUMER} {NUMER}",  // F7 the exchange again
    "AGN?",                      // F8 asking for a repeat
};

// The text to key: each field in its place (the names in capitals; a name
// the list does not know, or a lone brace, stays as written), then every
// letter in capitals and only what a keyer can take: Polish letters become
// their base letters, control characters and characters without a Latin
// letter are dropped, and so is "^", which the keyer would answer by itself.
// Runs of blanks stay: a blank more is a longer pause.
std::string ExpandCwMessage(std::string_view message, const CwFields& fields, CwShortForms shortForms);

// The first name in braces the list does not know ("{ZNAKK}", "{}"), as
// written, or nothing. A lone brace is no name.
std::optional<std::string> UnknownCwField(std::string_view message);

// The known fields of the message that are empty now ("{ZNAK}" with no call
// typed), as the list writes them, each once, in the message's order.
std::vector<std::string_view> EmptyCwFields(std::string_view message, const CwFields& fields);

}  // namespace kestavola

/*
 * Gives each message kind its caption, icon and buttons, so that ShowBox shows a kind the same way
 * wherever it is used.
 */
#include "ui/platform/platform.h"

namespace kestavola {

MsgStyle StyleOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Error: return {QStringLiteral("Błąd"), MsgIcon::Error, MsgButtons::Ok};
    case MsgKind::Failure: return {kAppTitle, MsgIcon::Error, MsgButtons::Ok};
    case MsgKind::Overwrite: return {QStringLiteral("Ostrzeżenie"), MsgIcon::Warning, MsgButtons::YesNoCancel};
    case MsgKind::Question: return {QStringLiteral("Uwaga"), MsgIcon::Question, MsgButtons::YesNo};
    case MsgKind::CautiousQuestion: return {QStringLiteral("Uwaga"), MsgIcon::Question, MsgButtons::YesNoDefaultNo};
    case MsgKind::Information: return {QStringLiteral("Informacja"), MsgIcon::Information, MsgButtons::Ok};
    // Notice, and any value outside the enumeration, falls through to a warning with OK under
    // "Uwaga".
    case MsgKind::Notice: break;
  }
  return {QStringLiteral("Uwaga"), MsgIcon::Warning, MsgButtons::Ok};
}

}  // namespace kestavola

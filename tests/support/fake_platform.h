// A scripted stand-in for the desktop: records what the windows asked and
// answers as the test or benchmark told it to. Shared by every window test,
// the crash test's child process and the benchmarks.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/platform/platform.h"

namespace kestavola::testing {

struct AskedBox {
  QString text;
  QString title;
  MsgIcon icon;
  MsgButtons buttons;
  bool operator==(const AskedBox&) const = default;
};

// A box as the program shows it, by its kind (platform.h), whose captions,
// icons and buttons the message box test holds to their literal values.
AskedBox Box(MsgKind kind, const QString& text);
inline AskedBox ErrorBox(const QString& text) { return Box(MsgKind::Error, text); }
inline AskedBox WarningBox(const QString& text) { return Box(MsgKind::Overwrite, text); }
inline AskedBox QuestionBox(const QString& text) { return Box(MsgKind::Question, text); }
inline AskedBox CautiousQuestionBox(const QString& text) { return Box(MsgKind::CautiousQuestion, text); }
inline AskedBox InformationBox(const QString& text) { return Box(MsgKind::Information, text); }
inline AskedBox FailureBox(const QString& text) { return Box(MsgKind::Failure, text); }
inline AskedBox NoticeBox(const QString& text) { return Box(MsgKind::Notice, text); }

std::ostream& operator<<(std::ostream& os, const AskedBox& box);

struct AskedDialog {
  bool save;
  QString presetName;
  QString filter;
  int filterIndex;
};

class FakePlatform : public Platform {
 public:
  // Answers, used in order. A box with only OK answers OK by itself.
  std::deque<MsgResult> boxAnswers;
  std::deque<std::optional<QString>> dialogAnswers;
  // Once the queues are empty: the answer to any question, and the file
  // chosen in any dialog (a benchmark's many rounds). Without them a question
  // or dialog nobody expected is reported.
  std::function<MsgResult(const AskedBox&)> anyQuestion;
  std::optional<QString> anyFile;
  std::optional<int> anyModalResult;  // a modal window closed with this result
  // Where a surprise is reported; a test makes it a failure.
  std::function<void(const std::string&)> unexpected = [](const std::string&) {};
  QDate today{2024, 3, 5};
  // The UTC clock stands still until the test moves it.
  QDateTime utcNow{QDate(2024, 3, 5), QTime(4, 0), Qt::UTC};
  // What the system says of its clock; how often it was asked.
  ClockSync clockSync = ClockSync::Unknown;
  int clockAsked = 0;
  // What the test does in each modal window, in order: it clicks one of the
  // window's real buttons, which closes it.
  std::deque<std::function<void(QDialog&)>> modalAnswers;

  std::vector<AskedBox> boxes;
  std::vector<QString> plainMessages;
  std::vector<AskedDialog> dialogs;
  std::vector<QString> openedTextFiles;
  std::vector<QString> modalWindows;  // their captions
  int beeps = 0;
  int quits = 0;

  MsgResult MessageBox(QWidget*, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons) override;
  void ShowMessage(QWidget*, const QString& text) override { plainMessages.push_back(text); }
  std::optional<QString> SaveFileName(QWidget*, const QString& presetName, const QString& filter,
                                      int filterIndex) override;
  std::optional<QString> OpenFileName(QWidget*, const QString& filter, int filterIndex) override;
  void Beep() override { ++beeps; }
  void OpenTextFile(const QString& path) override { openedTextFiles.push_back(path); }
  QDate Today() override { return today; }
  QDateTime UtcNow() override { return utcNow; }
  ClockSync ClockSynchronisation() override {
    ++clockAsked;
    return clockSync;
  }
  int RunModal(QDialog& window) override;
  void Quit() override { ++quits; }

  // The error and failure boxes shown so far.
  int Errors() const;

 private:
  std::optional<QString> NextDialogAnswer();
};

}  // namespace kestavola::testing

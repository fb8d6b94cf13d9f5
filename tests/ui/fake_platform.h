// A scripted stand-in for the desktop: records what the windows asked and
// answers as the test told it to.
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <functional>
#include <deque>
#include <optional>
#include <vector>

#include "ui/platform.h"

namespace kestavola::testing {

struct AskedBox {
  QString text;
  QString title;
  MsgIcon icon;
  MsgButtons buttons;
};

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
  QDate today{2024, 3, 5};
  // The UTC clock stands still until the test moves it.
  QDateTime utcNow{QDate(2024, 3, 5), QTime(4, 0), Qt::UTC};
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
                       MsgButtons buttons) override {
    boxes.push_back({text, title, icon, buttons});
    if (buttons == MsgButtons::Ok) return MsgResult::Ok;
    if (boxAnswers.empty()) {
      ADD_FAILURE() << "unexpected question: " << text.toStdString();
      return buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel : MsgResult::No;
    }
    const MsgResult answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }

  void ShowMessage(QWidget*, const QString& text) override { plainMessages.push_back(text); }

  std::optional<QString> SaveFileName(QWidget*, const QString& presetName, const QString& filter,
                                      int filterIndex) override {
    dialogs.push_back({true, presetName, filter, filterIndex});
    return NextDialogAnswer();
  }

  std::optional<QString> OpenFileName(QWidget*, const QString& filter, int filterIndex) override {
    dialogs.push_back({false, QString(), filter, filterIndex});
    return NextDialogAnswer();
  }

  void Beep() override { ++beeps; }
  void OpenTextFile(const QString& path) override { openedTextFiles.push_back(path); }
  QDate Today() override { return today; }
  QDateTime UtcNow() override { return utcNow; }

  int RunModal(QDialog& window) override {
    modalWindows.push_back(window.windowTitle());
    if (modalAnswers.empty()) {
      ADD_FAILURE() << "unexpected window: " << window.windowTitle().toStdString();
      return QDialog::Rejected;
    }
    const auto answer = std::move(modalAnswers.front());
    modalAnswers.pop_front();
    window.setResult(-1);
    window.show();
    answer(window);
    if (window.isVisible()) {
      ADD_FAILURE() << "the window stayed open: " << window.windowTitle().toStdString();
      window.hide();
    }
    return window.result();
  }
  void Quit() override { ++quits; }

  // The texts of all message boxes shown so far, for compact assertions.
  std::vector<QString> BoxTexts() const {
    std::vector<QString> texts;
    for (const AskedBox& box : boxes) texts.push_back(box.text);
    return texts;
  }

 private:
  std::optional<QString> NextDialogAnswer() {
    if (dialogAnswers.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return std::nullopt;
    }
    auto answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
  }
};

}  // namespace kestavola::testing

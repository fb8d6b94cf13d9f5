// The child process of the crash test: the program on a scripted desktop logs
// a few contacts through its real windows (and, given "edit" or "delete",
// corrects or deletes the third from the list), prints the list and "READY",
// and then waits to be killed. It keeps its journal where the test looks: in the
// test mode's application-data folder under the HOME it was given.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <unistd.h>

#include "ui/application.h"
#include "ui/header_window.h"
#include "ui/log_model.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"

namespace {

using namespace kestavola;

// Answers no question but the delete question, and corrects a contact's call
// sign to callCorrection when the correcting window opens; names anything
// else that comes.
class ScriptedDesktop : public Platform {
 public:
  bool deleteContact = false;
  QString callCorrection;

  MsgResult MessageBox(QWidget*, const QString& text, const QString&, MsgIcon,
                       MsgButtons buttons) override {
    if (deleteContact && text.startsWith(QStringLiteral("Usunąć łączność?"))) return MsgResult::Yes;
    std::fprintf(stderr, "unexpected box: %s\n", text.toUtf8().constData());
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::No;
  }
  void ShowMessage(QWidget*, const QString& text) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.toUtf8().constData());
  }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&, int) override {
    return std::nullopt;
  }
  std::optional<QString> OpenFileName(QWidget*, const QString&, int) override { return std::nullopt; }
  void Beep() override {}
  void OpenTextFile(const QString&) override {}
  QDate Today() override { return {2024, 3, 5}; }
  QDateTime UtcNow() override { return {QDate(2024, 3, 5), QTime(4, 0), Qt::UTC}; }
  int RunModal(QDialog& window) override;
  void Quit() override {}
};

template <typename T>
T* Control(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (!control) {
    std::fprintf(stderr, "no control %s\n", name);
    std::_Exit(2);
  }
  return control;
}

void FocusTo(QWidget* control) {
  QApplication::setActiveWindow(control->window());
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

// Key by key; letters outside ASCII come as keys that carry only their text.
void Type(QWidget* control, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128) {
      QTest::keyClick(control, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Press, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

// The call sign typed over the selected one, then Enter for "OK".
int ScriptedDesktop::RunModal(QDialog& window) {
  if (callCorrection.isEmpty() || window.windowTitle() != QStringLiteral("Popraw łączność")) {
    std::fprintf(stderr, "unexpected window: %s\n", window.windowTitle().toUtf8().constData());
    return QDialog::Rejected;
  }
  window.show();
  QApplication::setActiveWindow(&window);
  Type(QApplication::focusWidget(), callCorrection);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  return window.result();
}

void Contact(QLineEdit* call, QLineEdit* exchange, const QString& callText, const QString& exchangeText) {
  Type(call, callText);
  QTest::keyClick(call, Qt::Key_Return);
  Type(exchange, exchangeText);
  QTest::keyClick(exchange, Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  ScriptedDesktop desktop;
  app.SetPlatform(&desktop);
  Program program(desktop);
  program.Start();
  QApplication::setActiveWindow(program.Form1);
  if (!QTest::qWaitForWindowExposed(program.Form1)) return 2;

  // The header: own call, name, address, the first HF group and its region.
  QWidget* form1 = program.Form1;
  QWidget* form2 = program.Form2;
  FocusTo(Control<QLineEdit>(form1, "Edit1"));
  Type(Control<QLineEdit>(form1, "Edit1"), QStringLiteral("q1aaa"));
  FocusTo(Control<QLineEdit>(form1, "Edit2"));  // opens the header window
  FocusTo(Control<QLineEdit>(form2, "Edit2"));
  Type(Control<QLineEdit>(form2, "Edit2"), QStringLiteral("Józef Bąk"));
  FocusTo(Control<QLineEdit>(form2, "Edit4"));
  Type(Control<QLineEdit>(form2, "Edit4"), QStringLiteral("ul. Długa 5"));
  auto* categories = Control<QComboBox>(form2, "ComboBox1");
  categories->showPopup();
  QAbstractItemView* view = categories->view();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
  FocusTo(Control<QLineEdit>(form2, "Edit9"));
  Type(Control<QLineEdit>(form2, "Edit9"), QStringLiteral("gd"));
  QTest::mouseClick(Control<QPushButton>(form2, "Button3"), Qt::LeftButton);

  // Four contacts: a minute later from the second on, then 40 m CW, then 40 m SSB.
  auto* call = Control<QLineEdit>(form1, "Edit4");
  auto* exchange = Control<QLineEdit>(form1, "Edit6");
  FocusTo(call);
  Contact(call, exchange, QStringLiteral("q2bbb"), QStringLiteral("de"));
  QTest::keyClick(call, Qt::Key_PageUp);
  Contact(call, exchange, QStringLiteral("q3ccc/p"), QStringLiteral("łód"));
  QTest::keyClick(call, Qt::Key_B, Qt::AltModifier);
  QTest::keyClick(call, Qt::Key_M, Qt::AltModifier);
  Contact(call, exchange, QStringLiteral("q2bbb"), QStringLiteral("de"));
  QTest::keyClick(call, Qt::Key_M, Qt::AltModifier);
  Contact(call, exchange, QStringLiteral("q4ddd"), QStringLiteral("ab"));

  // The third contact (40 m CW) corrected or deleted from the list.
  const QString step = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (step == QStringLiteral("edit") || step == QStringLiteral("delete")) {
    auto* list = Control<QListView>(form1, "ListBox1");
    QTest::keyClick(call, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    if (step == QStringLiteral("edit")) {
      desktop.callCorrection = QStringLiteral("q2bbc");
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      desktop.deleteContact = true;
      QTest::keyClick(list, Qt::Key_Delete);
    }
  }

  // Every handler has returned, so every change is in the journal by now.
  for (const std::string& line : program.Form1->Log().Lines()) std::printf("%s\n", line.c_str());
  std::printf("READY\n");
  std::fflush(stdout);
  for (;;) ::pause();
}

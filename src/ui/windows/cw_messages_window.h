// "Komunikaty CW": the texts F1-F8 send through the CW keyer, with their
// fields, and the short forms of figures. It shows what is kept when it
// opens; "OK" keeps what it holds (refusing a field name it does not know),
// "Anuluj", Escape and its close box keep nothing; "Domyślne" puts the default texts into the fields, kept only by
// "OK". It does not block the other windows.
#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class QLineEdit;

namespace Ui {
class CwMessagesWindow;
}

namespace kestavola {

class Platform;
struct CwMessageSettings;

class CwMessagesWindow : public QDialog {
  Q_OBJECT
 public:
  CwMessagesWindow(Platform& platform, QWidget* parent);
  ~CwMessagesWindow() override;

  // The kept messages in the fields, the window shown with the cursor in F1.
  void Open();

  void ButtonOkClick();
  void ButtonDefaultsClick();

 private:
  QList<QLineEdit*> Edits() const;  // F1-F8
  void Show(const CwMessageSettings& messages);
  CwMessageSettings Held() const;

  std::unique_ptr<Ui::CwMessagesWindow> ui;
  Platform& platform_;
};

}  // namespace kestavola

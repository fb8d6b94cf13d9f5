// The window that corrects one logged contact: the fields of its line, under
// the main window's input rules, and "OK" that hands the contact back as the
// fields then hold it. The caller reads the line and puts the new one in the
// log; this window knows neither the log nor the other windows.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "log/qso_line.h"

namespace Ui {
class TEditForm;
}

namespace kestavola {

class Platform;

class TEditForm : public QDialog {
  Q_OBJECT
 public:
  // The contact read from line, which the window shows above the fields.
  // The band and mode lists are those of the main window for the line's kind
  // (HF or VHF); the focus starts in the call field with its text selected.
  // countedSerial: the main window counts the VHF sent serial on ("Zwiększ
  // automatycznie"), so a serial typed here must be a number, as there.
  TEditForm(Platform& platform, const QsoFields& contact, const std::string& line, bool countedSerial,
            QWidget* parent);
  ~TEditForm() override;

  // The contact as the fields hold it; the own call and the kind stay the line's.
  QsoFields Contact() const;

  void ComboBox2Change();
  void Edit2Exit();
  void Edit3Exit();
  void Edit5KeyPress(QChar& key);
  void Edit7KeyPress(QChar& key);
  // "OK": the date, time, call and counted serial checks, then the window
  // closes accepted.
  void Button1Click();
  // "Anuluj": closes and changes nothing.
  void Button2Click();

 private:
  void ConnectHandlers();
  void FormCreate(const std::string& line);
  // An error box, then the focus back into the field at fault.
  void Refuse(const QString& error, QWidget* field);

  std::unique_ptr<Ui::TEditForm> ui;
  Platform& platform_;
  QsoFields contact_;
  bool countedSerial_;
};

}  // namespace kestavola

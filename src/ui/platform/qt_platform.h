#pragma once

#include "ui/platform/platform.h"

class QFileDialog;

namespace kestavola {

class QtPlatform final : public Platform {
 public:
  MsgResult MessageBox(QWidget* owner, const QString& text, const QString& title, MsgIcon icon,
                       MsgButtons buttons) override;
  void ShowMessage(QWidget* owner, const QString& text) override;
  std::optional<QString> SaveFileName(QWidget* owner, const QString& presetName,
                                      const QString& filter, int filterIndex) override;
  std::optional<QString> OpenFileName(QWidget* owner, const QString& filter,
                                      int filterIndex) override;
  void Beep() override;
  void OpenTextFile(const QString& path) override;
  QDate Today() override;
  QDateTime UtcNow() override;
  ClockSync ClockSynchronisation() override;
  int RunModal(QDialog& window) override;
  void Quit() override;
};

// "desc|pattern|desc|pattern" as Qt name filters, and the one at a 1-based index.
QStringList NameFilters(const QString& filter);

// The look of every file dialog of the program: sizes and dates in Polish,
// the columns shown whole, the name taking the room that is left.
inline constexpr int kFileDialogWidth = 760;
inline constexpr int kFileDialogHeight = 460;
void DressFileDialog(QFileDialog& dialog);

}  // namespace kestavola

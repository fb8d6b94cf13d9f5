#include "ui/platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace kestavola {

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

std::optional<QString> Chosen(const QString& name) {
  if (name.isEmpty()) return std::nullopt;
  return name;
}

QFileDialog::Options DialogOptions() {
  // The program asks its own overwrite question.
  return QFileDialog::DontConfirmOverwrite;
}

}  // namespace

QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = QString(parts[i + 1]).replace(';', ' ');
    // "*.*" means every file; here it would skip names without a dot.
    if (patterns == QLatin1String("*.*")) patterns = QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

MsgResult QtPlatform::MessageBox(QWidget* owner, const QString& text, const QString& title,
                                 MsgIcon icon, MsgButtons buttons) {
  QMessageBox box(ToQt(icon), title, text, ToQt(buttons), owner);
  if (buttons == MsgButtons::YesNoDefaultNo) box.setDefaultButton(QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: break;
  }
  // Escape on a Yes/No box answers No, as the close box of such a box does.
  return buttons == MsgButtons::Ok            ? MsgResult::Ok
         : buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel
                                              : MsgResult::No;
}

void QtPlatform::ShowMessage(QWidget* owner, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, owner);
  box.exec();
}

std::optional<QString> QtPlatform::SaveFileName(QWidget* owner, const QString& presetName,
                                                const QString& filter, int filterIndex) {
  const QStringList filters = NameFilters(filter);
  QString selected = filters.value(filterIndex - 1);
  return Chosen(QFileDialog::getSaveFileName(owner, QString(), presetName, filters.join(";;"),
                                             &selected, DialogOptions()));
}

std::optional<QString> QtPlatform::OpenFileName(QWidget* owner, const QString& filter,
                                                int filterIndex) {
  const QStringList filters = NameFilters(filter);
  QString selected = filters.value(filterIndex - 1);
  return Chosen(QFileDialog::getOpenFileName(owner, QString(), QString(), filters.join(";;"),
                                             &selected, DialogOptions()));
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::OpenTextFile(const QString& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

QDateTime QtPlatform::UtcNow() { return QDateTime::currentDateTimeUtc(); }

int QtPlatform::RunModal(QDialog& window) { return window.exec(); }

void QtPlatform::Quit() { QCoreApplication::exit(0); }

}  // namespace kestavola

/*
 * Implements Platform with Qt widgets. Message boxes are built from the program's icon and button
 * enums, and the pressed button is mapped back to MsgResult. Both file dialogs go through
 * RunFileDialog. It turns the program's pipe-separated filter into Qt name filters, selects the
 * 1-based preset, dresses the dialog, runs it modally and returns the first chosen name or
 * nothing. PolishFileColumns sits as a proxy over the dialog's file model and rewrites only the
 * size and date columns. The rest are direct calls into Qt.
 */
#include "ui/platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

namespace kestavola {

namespace {

QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Information: return QMessageBox::Information;
    // None, and any value outside the enumeration, gives a box with no icon.
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
    // Same buttons as YesNo; MessageBox makes No the default for YesNoDefaultNo.
    case MsgButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

// The list's sizes and dates in the program's Polish: the dialog's own model
// writes them in the system's language, whatever translation is loaded.
class PolishFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    // qobject_cast gives null unless the source model is a QFileSystemModel; then every cell
    // passes through unchanged.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kModified))
      return QIdentityProxyModel::data(index, role);
    const QFileInfo info = files->fileInfo(mapToSource(index));
    // QLocale() is the default locale, which is Polish once InstallPolishTranslation has run.
    if (index.column() == kModified) return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
    // Folders show an empty size cell. For files, 1536 bytes is written in the default IEC form as
    // 1.50 KiB, with the locale's decimal sign.
    return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
  }

 private:
  // Column numbers of QFileSystemModel: 0 name, 1 size, 2 type, 3 date modified.
  static constexpr int kSize = 1;
  static constexpr int kModified = 3;
};

// Every file dialog of the program goes through here, so they all look alike.
std::optional<QString> RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& presetName,
                                     const QString& filter, int filterIndex) {
  const QStringList filters = NameFilters(filter);
  QFileDialog dialog(owner, QString(), presetName, filters.join(QStringLiteral(";;")));
  dialog.setAcceptMode(mode);
  // Opening accepts only an existing file; saving accepts any name, including one that does not
  // exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The program asks its own overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // An index of 0, a negative one or one past the number of filters leaves the dialog on its own
  // first filter.
  if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
  DressFileDialog(dialog);
  // Cancelling, an accept with no selection, and an empty name all give nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().constFirst();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace

void DressFileDialog(QFileDialog& dialog) {
  // The proxy is parented to the dialog and is freed with it.
  dialog.setProxyModel(new PolishFileColumns(&dialog));
  // Only grows the dialog to at least 760 by 460; a dialog already larger keeps its size.
  dialog.resize(std::max(dialog.width(), kFileDialogWidth), std::max(dialog.height(), kFileDialogHeight));
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  // Without a child of that name, the header is left as it is.
  if (!list) return;
  // The name takes the room the other columns leave; they show whole.
  QHeaderView* header = list->header();
  // Stretching the last section is turned off so that only column 0 takes the spare width.
  header->setStretchLastSection(false);
  for (int column = 0; column < header->count(); ++column)
    header->setSectionResizeMode(column, column == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

// For example, "Tekst|*.txt;*.log|Wszystkie|*.*" gives "Tekst (*.txt *.log)" and "Wszystkie (*)".
// A trailing description with no pattern is dropped, and an empty filter gives an empty list.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // A copy is taken because replace() works in place; Qt separates patterns with spaces.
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
  // exec() returns the standard button that closed the box.
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    // Every other result lands here, Ok on an OK box among them.
    default: break;
  }
  // Escape on a Yes/No box answers No, as the close box of such a box does.
  return buttons == MsgButtons::Ok            ? MsgResult::Ok
         : buttons == MsgButtons::YesNoCancel ? MsgResult::Cancel
                                              : MsgResult::No;
}

void QtPlatform::ShowMessage(QWidget* owner, const QString& text) {
  // Does not go through StyleOf: the caption is always the application title, with no icon.
  QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, owner);
  box.exec();
}

std::optional<QString> QtPlatform::SaveFileName(QWidget* owner, const QString& presetName,
                                                const QString& filter, int filterIndex) {
  return RunFileDialog(owner, QFileDialog::AcceptSave, presetName, filter, filterIndex);
}

std::optional<QString> QtPlatform::OpenFileName(QWidget* owner, const QString& filter,
                                                int filterIndex) {
  // Opening has no preset name.
  return RunFileDialog(owner, QFileDialog::AcceptOpen, QString(), filter, filterIndex);
}

void QtPlatform::Beep() { QApplication::beep(); }

void QtPlatform::OpenTextFile(const QString& path) {
  // Whether a viewer was found is not reported back.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QDate QtPlatform::Today() { return QDate::currentDate(); }

QDateTime QtPlatform::UtcNow() { return QDateTime::currentDateTimeUtc(); }

int QtPlatform::RunModal(QDialog& window) { return window.exec(); }

void QtPlatform::Quit() { QCoreApplication::exit(0); }

}  // namespace kestavola

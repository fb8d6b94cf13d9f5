// The program's file dialogs as the operator sees them: sizes and dates in
// Polish like the rest of their words, and every column shown whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ui/platform/qt_platform.h"

namespace kestavola::testing {
namespace {

TEST(FileDialogTest, SizesAndDatesInPolishAndEveryColumnWhole) {
  // The folder and its file are removed when the test ends.
  const QTemporaryDir dir;
  QFile file(dir.filePath("zawody 2024.cbr"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(QByteArray(199, 'Q')), 199);
  file.close();
  // The file is reopened for setFileTime, which needs an open file; the write was closed first so
  // it cannot move the time afterwards.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(23, 45, 54)), QFileDevice::FileModificationTime));
  file.close();

  QFileDialog dialog(nullptr, QString(), dir.path(), "Cabrillo files (*.cbr)");
  DressFileDialog(dialog);
  dialog.show();
  auto* list = dialog.findChild<QTreeView*>("treeView");
  // Fails when the dialog has no child view with this object name.
  ASSERT_NE(list, nullptr);
  const QAbstractItemModel* model = list->model();
  QModelIndex row;
  // The model fills in the folder asynchronously, so the row is polled for up to 30000 ms.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (int i = 0; i < model->rowCount(list->rootIndex()); ++i)
          if (model->index(i, 0, list->rootIndex()).data().toString() == "zawody 2024.cbr")
            row = model->index(i, 0, list->rootIndex());
        return row.isValid();
      },
      30000));
  EXPECT_EQ(row.siblingAtColumn(1).data().toString(), "199 bajty");
  EXPECT_EQ(row.siblingAtColumn(3).data().toString(), "17.12.2026 23:45");
  // Lets pending resizes of the header settle before the widths are compared.
  QApplication::processEvents();
  for (int column = 0; column < list->header()->count(); ++column)
    EXPECT_GE(list->header()->sectionSize(column), static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column)) << "column " << column;
  EXPECT_GE(dialog.width(), kFileDialogWidth);
}

}  // namespace
}  // namespace kestavola::testing

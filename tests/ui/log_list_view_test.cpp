// The log's list box against a plain QListView set up the same way: beside
// each other in one window, fed the same lines, driven by the same keys,
// clicks and calls, they must show the same pixels, scroll the same and
// select the same rows.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "ui/widgets/log_list_view.h"
#include "ui/widgets/log_model.h"
#include "window_test.h"

namespace kestavola::testing {
namespace {

const std::string kHfLine = "QSO:  7000 CW 2024-05-12 0437 Q1AAA/P       599    GD Q3CCC         579   FGH ";
const std::string kVhfLine = "QSO:144000 FM 2024-05-12 1739 Q1AAA         59     42 Q3CCC         57  012KO02MD ";

std::vector<std::string> Lines(int count, const std::string& line = kVhfLine) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(line.substr(0, 30) + std::to_string(i) + line.substr(30));
  return lines;
}

class LogListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (QListView* view : {static_cast<QListView*>(&plain), static_cast<QListView*>(&fast)}) {
      // As the main window sets up its list box.
      view->setModel(new LogModel(LogOf(*view), view));
      view->setUniformItemSizes(true);
      view->setEditTriggers(QAbstractItemView::NoEditTriggers);
      view->setSelectionMode(QAbstractItemView::SingleSelection);
      QFont fixed(QStringLiteral("Courier New"));
      fixed.setPointSize(8);
      fixed.setStyleHint(QFont::TypeWriter);
      fixed.setFixedPitch(true);
      fixed.setStyleStrategy(QFont::PreferNoShaping);
      view->setFont(fixed);
      view->setFixedSize(609, 193);
      layout.addWidget(view);
    }
    // The window keeps the focus, so neither list draws a focused row.
    window.setFocusPolicy(Qt::StrongFocus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  static LogModel& Model(QListView& view) { return *static_cast<LogModel*>(view.model()); }
  // Each view shows a log of its own.
  ContestLog& LogOf(QListView& view) { return &view == &plain ? plainLog : fastLog; }

  // What the screen holds where the view is: only what was repainted or
  // moved since the last frame, where grab() paints the whole view anew.
  QImage Shown(QListView& view) {
    const QPoint at = view.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }

  static QImage Painted(QListView& view) { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // What the operator would see and what the view reports, for both views.
  void ExpectSame(const std::string& step) {
    window.setFocus();
    // Layouts and repaints wait for timers: the plain view showing what it
    // paints marks the moment both are through.
    if (!QTest::qWaitFor([&] { return Shown(plain) == Painted(plain); }, 30000))
      ADD_FAILURE() << "the plain view's screen never showed what it paints";
    QApplication::processEvents();
    SCOPED_TRACE(step);
    for (QScrollBar* (QAbstractScrollArea::*bar)() const :
         {&QAbstractScrollArea::verticalScrollBar, &QAbstractScrollArea::horizontalScrollBar}) {
      const QScrollBar* a = (plain.*bar)();
      const QScrollBar* b = (fast.*bar)();
      EXPECT_EQ(std::tuple(a->minimum(), a->maximum(), a->value(), a->pageStep(), a->isVisible()),
                std::tuple(b->minimum(), b->maximum(), b->value(), b->pageStep(), b->isVisible()));
    }
    EXPECT_EQ(plain.viewport()->geometry(), fast.viewport()->geometry());
    EXPECT_EQ(plain.currentIndex().row(), fast.currentIndex().row());
    EXPECT_EQ(plain.selectionModel()->selectedRows().value(0).row(),
              fast.selectionModel()->selectedRows().value(0).row());
    const int rows = Model(plain).rowCount();
    for (int row : {0, 1, rows / 2, rows - 2, rows - 1}) {
      if (row < 0 || row >= rows) continue;
      EXPECT_EQ(plain.visualRect(Model(plain).index(row)), fast.visualRect(Model(fast).index(row))) << row;
    }
    for (QPoint point : {QPoint(1, 1), QPoint(300, 100), QPoint(5, 180), QPoint(600, 190)})
      EXPECT_EQ(plain.indexAt(point).row(), fast.indexAt(point).row()) << point.x() << "," << point.y();
    const QImage painted = Painted(fast);
    EXPECT_TRUE(Painted(plain) == painted) << "the views look different";
    EXPECT_TRUE(Shown(plain) == Painted(plain)) << "the plain view's screen is stale";
    EXPECT_TRUE(Shown(fast) == painted) << "a row was not repainted or moved wrongly";
  }

  // Both views, one after the other.
  template <typename F>
  void Both(F&& f) {
    f(plain);
    f(fast);
  }
  void AppendToBoth(const std::string& line) {
    Both([&](QListView& view) { LogOf(view).Append(line); });
  }
  void LoadBoth(const std::vector<std::string>& lines) {
    Both([&](QListView& view) { LogOf(view).Load(QsoLines(lines)); });
  }

  // The Add: the line appended, selected and scrolled to.
  void Append(const std::string& line) {
    Both([&](QListView& view) {
      LogOf(view).Append(line);
      const QModelIndex last = Model(view).index(Model(view).rowCount() - 1);
      view.setCurrentIndex(last);
      view.scrollTo(last);
    });
  }

  ContestLog plainLog;
  ContestLog fastLog;
  QWidget window;
  QHBoxLayout layout{&window};
  QListView plain;
  LogListView fast;
};

TEST_F(LogListViewTest, AddingLinesOneByOneLooksAndScrollsTheSame) {
  ExpectSame("empty");
  for (int i = 0; i < 2; ++i) {
    AppendToBoth(kVhfLine);
    ExpectSame("a line appended without selecting it");
  }
  for (const std::string& line : Lines(40)) Append(line);
  ExpectSame("40 added");
  Append(kHfLine);
  ExpectSame("a shorter line added last");
  Both([&](QListView& view) { LogOf(view).Reset(); });
  ExpectSame("cleared");
  Append(kHfLine);
  ExpectSame("one line");
}

TEST_F(LogListViewTest, ALoadedLogSelectsItsLastLineTheSame) {
  for (int count : {3, 14, 15, 1000}) {
    Both([&](QListView& view) {
      LogOf(view).Load(QsoLines(Lines(count)));
      view.setCurrentIndex(Model(view).index(count - 1));
    });
    ExpectSame(std::to_string(count) + " loaded");
  }
}

TEST_F(LogListViewTest, KeysClicksAndScrollingMoveTheSame) {
  LoadBoth(Lines(100));
  struct Step {
    const char* name;
    std::function<void(QListView&)> act;
  };
  const auto key = [](Qt::Key k) { return [k](QListView& view) { QTest::keyClick(&view, k); }; };
  // A click on a row shown only in part scrolls it into view a moment later
  // (a timer of the item view's own); each view gets its moment before the
  // next step, so a busy machine cannot let one view's timer fire mid-step.
  const auto click = [](QPoint p) {
    return [p](QListView& view) {
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, p);
      ASSERT_TRUE(Moment(QApplication::doubleClickInterval() + 200).Wait());
    };
  };
  const auto scroll = [](int row, QAbstractItemView::ScrollHint hint) {
    return [row, hint](QListView& view) { view.scrollTo(view.model()->index(row, 0), hint); };
  };
  const Step steps[] = {
      {"Down with nothing current", key(Qt::Key_Down)},
      {"Down", key(Qt::Key_Down)},
      {"Page Down", key(Qt::Key_PageDown)},
      {"Page Down again", key(Qt::Key_PageDown)},
      {"Page Up", key(Qt::Key_PageUp)},
      {"End", key(Qt::Key_End)},
      {"Down at the end", key(Qt::Key_Down)},
      {"Page Down at the end", key(Qt::Key_PageDown)},
      {"Page Up from the end", key(Qt::Key_PageUp)},
      {"Up", key(Qt::Key_Up)},
      {"Down past the last row shown",
       [](QListView& view) {
         QTest::keyClick(&view, Qt::Key_Home);
         for (int i = 0; i < 14; ++i) QTest::keyClick(&view, Qt::Key_Down);
       }},
      {"Right", key(Qt::Key_Right)},
      {"Home", key(Qt::Key_Home)},
      {"Page Up at the top", key(Qt::Key_PageUp)},
      {"Up at the top", key(Qt::Key_Up)},
      {"click on a row", click({40, 60})},
      {"click below the last visible row", click({40, 188})},
      {"scroll to the middle at the top", scroll(50, QAbstractItemView::PositionAtTop)},
      {"scroll to the middle at the centre", scroll(50, QAbstractItemView::PositionAtCenter)},
      {"scroll to the middle at the bottom", scroll(50, QAbstractItemView::PositionAtBottom)},
      {"ensure a row above visible", scroll(10, QAbstractItemView::EnsureVisible)},
      {"ensure a row below visible", scroll(90, QAbstractItemView::EnsureVisible)},
      {"scroll bar moved", [](QListView& view) { view.verticalScrollBar()->setValue(33); }},
      {"click after scrolling", click({100, 20})},
  };
  for (const Step& step : steps) {
    Both(step.act);
    ExpectSame(step.name);
  }
}

TEST_F(LogListViewTest, ALineWiderThanTheViewScrollsSideways) {
  LoadBoth(Lines(30, kVhfLine + std::string(60, 'X')));
  ExpectSame("wide lines");
  Both([](QListView& view) { view.horizontalScrollBar()->setValue(50); });
  ExpectSame("scrolled sideways");
  Append(kVhfLine);
  ExpectSame("a narrower line added last");
}

// The list's font skips the text shaper, as its rows are painted far more
// often than they change. Fixed-pitch text, Polish letters included, looks
// the same as shaped.
TEST_F(LogListViewTest, RowsWithoutShapingLookAsShapedOnes) {
  QFont shaped = plain.font();
  shaped.setStyleStrategy(QFont::PreferDefault);
  plain.setFont(shaped);
  LoadBoth({"QSO:  3500 PH 2024-05-12 0412 Q1AAA         59    XYZ Q2BBB         57     DE ",
            "QSO:  7000 CW 2024-05-12 0437 \xA3\xF3" "d\xBC Q3CCC/P       579   \xAF\xF3\xB3w ",
            "QSO:144000 FM 2024-05-12 1739 Q1AAA         59     42 Q3CCC         57  012KO02MD ",
            "AVAW To Ty fi fl ffi Wa Yo 'quoted' \"quoted\" ~^`"});
  Both([&](QListView& view) { view.setCurrentIndex(Model(view).index(1)); });
  ExpectSame("shaped and unshaped");
}

}  // namespace
}  // namespace kestavola::testing

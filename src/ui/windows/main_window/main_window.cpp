/*
 * Builds the main window and carries its window-level handlers: help, the category lists, leaving
 * and closing. The constructor sets up the log list over a LogModel of the log. It guards the
 * entry fields, makes the dupe marker and the summary line, and connects every handler. It then
 * sets the field defaults, the radio and the CW keyer, and finally the hints panel. Each way out,
 * the "Koniec" button or the window's close, passes through AskToSaveBeforeLeaving, so an unsaved
 * log is offered a save first. Only then is Leaving emitted and the platform asked to quit.
 */
#include "ui/windows/main_window/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>

#include "log/categories.h"
#include "log/qso_line.h"
#include "ui/widgets/ansi_text.h"
#include "ui/platform/guard.h"
#include "ui/platform/application.h"
#include "ui/widgets/dupe_marker.h"
#include "ui/widgets/summary_line.h"
#include "ui/widgets/field_events.h"
#include "ui/widgets/log_model.h"
#include "ui/windows/main_window/hints_panel.h"
#include "ui/platform/platform.h"
#include "ui_main_window.h"

namespace kestavola {

TForm1::TForm1(ContestLog& log, SharedState& state, Platform& platform, HintService& hints)
    : ui(std::make_unique<Ui::TForm1>()),
      log_(log),
      state_(state),
      platform_(platform),
      model_(new LogModel(log, this)),
      clockTimer_(new QTimer(this)) {
  ui->setupUi(this);
  move(230, 133);
  // One model over the log serves the list, so its rows are the log's contacts by index;
  // corrections and deletes use the current row as the log's index.
  ui->ListBox1->setModel(model_);
  ui->ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont fixed = ui->ListBox1->font();
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  // Fixed-pitch Latin text needs no shaping: each row painted is laid out
  // glyph by glyph, not run through the shaper again at every paint.
  fixed.setStyleStrategy(QFont::PreferNoShaping);
  ui->ListBox1->setFont(fixed);
  ui->UpDown1->SetRange(-1, 60);
  // Single-shot, so each wait is set afresh by the tick that follows it rather than repeating at a
  // fixed period.
  clockTimer_->setSingleShot(true);
  clockTimer_->setTimerType(Qt::PreciseTimer);
  ui->LabelJournal->hide();
  ui->UpDown1->UpArrow()->setAccessibleName(QStringLiteral("Czas o minutę do przodu"));
  ui->UpDown1->DownArrow()->setAccessibleName(QStringLiteral("Czas o minutę do tyłu"));
  for (QLineEdit* edit : {ui->Edit2, ui->Edit3, ui->Edit7, ui->Edit8})
    GuardField(edit, platform_);
  for (QLineEdit* edit : {ui->Edit1, ui->Edit4, ui->Edit6, ui->Edit5}) GuardField(edit, platform_, true);
  for (QComboBox* list : {ui->ComboBox1, ui->ComboBox2}) GuardField(list->lineEdit(), platform_);
  // Made before KeepLogInStep and FormCreate: FormCreate's clearing of Edit4 and refilling of
  // ComboBox1 fire the signals connected there, and UpdateDupeMarker then calls through
  // dupeMarker_.
  dupeMarker_ = new DupeMarker(ui->LabelDupe, log_);
  summary_ = new SummaryLine(ui->LabelSummary, log_);
  KeepLogInStep();
  ConnectHandlers();
  FormCreate();
  ConnectRadio();
  ConnectCwKeyer();
  // Made last, after the fields it follows are filled; its constructor reads the kept setting and
  // may already grow the window to hold the strip.
  hints_ = new HintsPanel(this, ui->CheckBoxHints,
                          {.call = ui->Edit4,
                           .exchange = ui->Edit6,
                           .band = ui->ComboBox1,
                           .mode = ui->ComboBox2,
                           .clock = ui->CheckBoxClock,
                           .vhf = [this] { return IsVhfCategory(state_.Category); }},
                          hints, log_, platform_);
}

TForm1::~TForm1() = default;

void TForm1::KeepLogInStep() {
  // Every change writes the header's call sign, including code's own, so FormCreate's clear of
  // Edit1 also empties it in the log header.
  connect(ui->Edit1, &QLineEdit::textChanged, this,
          [this](const QString& text) { log_.Header()[HeaderField::CallSign] = ToAnsi(text); });
  connect(ui->Edit4, &QLineEdit::textChanged, this, [this] { UpdateDupeMarker(); });
  connect(ui->ComboBox1, &QComboBox::currentIndexChanged, this, [this] { UpdateDupeMarker(); });
  connect(ui->ComboBox2, &QComboBox::currentIndexChanged, this, [this] { UpdateDupeMarker(); });
}

// The frequency and mode columns as Add would write them for this call.
void TForm1::UpdateDupeMarker() {
  // Band and VHF category choose the frequency columns and the mode index the mode columns; with
  // an emptied list the index passed is -1.
  dupeMarker_->SetEntry(FrequencyColumns(ui->ComboBox1->currentIndex(), IsVhfCategory(state_.Category)),
                        ModeColumns(ui->ComboBox2->currentIndex()), ToAnsi(ui->Edit4->text()));
}

void TForm1::SetOwnCall(const QString& call) { ui->Edit1->setText(call); }

void TForm1::TakeLoadedCall(const std::string& call) { SetFileValue(ui->Edit1, call); }

void TForm1::LockOwnCall() { ui->Edit1->setReadOnly(true); }

void TForm1::FocusCallField() { ui->Edit4->setFocus(); }

void TForm1::ShowSummary() { summary_->Show(); }

// Clearing both lists fires currentIndexChanged, so the dupe marker is refreshed with no band or
// mode even when entry is null and nothing is added back.
void TForm1::ApplyCategory(const CategoryEntry* entry) {
  ui->ComboBox1->clear();
  ui->ComboBox2->clear();
  if (entry && !entry->vhf) {
    ui->ComboBox2->addItems({QStringLiteral("SSB"), QStringLiteral("CW")});
    ui->ComboBox2->setCurrentIndex(0);
    ui->ComboBox1->addItems({QStringLiteral("80M"), QStringLiteral("40M")});
    ui->ComboBox1->setCurrentIndex(0);
    ui->ComboBox1->setEnabled(true);
    PresetTime(QStringLiteral("04:00"));
    ui->Panel1->hide();
  } else if (entry) {
    ui->ComboBox2->addItems({QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("FM")});
    ui->ComboBox2->setCurrentIndex(0);
    ui->ComboBox1->addItem(QStringLiteral("2M"));
    ui->ComboBox1->setEnabled(false);
    ui->ComboBox1->setCurrentIndex(0);
    PresetTime(QStringLiteral("17:00"));
    ui->Panel1->show();
  }
  update();
}

void TForm1::ConnectHandlers() {
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  connect(ui->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  connect(ui->Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
  connect(ui->Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
  connect(ui->Button6, &QPushButton::clicked, this, Guarded([this] { Button6Click(); }));
  connect(ui->Button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
  // Only the operator's choices run the mode handler; selections made by code do not.
  connect(ui->ComboBox2, &QComboBox::activated, this, Guarded([this] { ComboBox2Change(); }));
  connect(ui->ComboBox2->lineEdit(), &QLineEdit::textEdited, this, Guarded([this] { ComboBox2Change(); }));
  // textChanged, unlike the mode's signals, also runs on code's changes, such as FormCreate
  // setting the serial to 1.
  connect(ui->Edit8, &QLineEdit::textChanged, this, Guarded([this] { Edit8Change(); }));
  connect(ui->UpDown1, &UpDown::Clicked, this, Guarded([this](UpDown::Button b) { UpDown1Click(b); }));
  connect(ui->CheckBoxClock, &QCheckBox::clicked, this, Guarded([this] { CheckBoxClockClick(); }));
  connect(clockTimer_, &QTimer::timeout, this, Guarded([this] { ClockTick(); }));

  HookField(ui->Edit1, {.exit = [this] { Edit1Exit(); }});
  HookField(ui->Edit2, {.exit = [this] { Edit2Exit(); }});
  HookField(ui->Edit3, {.exit = [this] { Edit3Exit(); }});
  HookField(ui->Edit4, {.keyDown = [this](int k, Qt::KeyboardModifiers m) { Edit4KeyDown(k, m); },
                        .keyPress = [this](QChar& c) { Edit4KeyPress(c); }});
  HookField(ui->Edit6, {.keyDown = [this](int k, Qt::KeyboardModifiers m) { Edit6KeyDown(k, m); },
                        .keyPress = [this](QChar& c) { Edit6KeyPress(c); },
                        .exit = [this] { Edit6Exit(); }});
  HookField(ui->Edit5, {.keyPress = [this](QChar& c) { Edit5KeyPress(c); }});
  HookField(ui->Edit7, {.keyPress = [this](QChar& c) { Edit7KeyPress(c); }});
  HookLogList();
}

// Start-up steps, then the field defaults, in the order the operator's
// defaults depend on (the serial number before the reports, the lists, the time).
void TForm1::FormCreate() {
  ApplyHintTiming(this);
  ui->Panel1->hide();
  state_.HeaderDone = false;
  ui->Edit1->clear();
  ui->Edit8->setText(QStringLiteral("1"));
  ui->Edit7->setText(QStringLiteral("59"));
  ui->Edit7->setMaxLength(2);
  ui->Edit5->setText(QStringLiteral("59"));
  ui->Edit5->setMaxLength(2);
  ui->ComboBox1->clear();
  ui->ComboBox1->addItems({QStringLiteral("80M"), QStringLiteral("40M")});
  ui->ComboBox1->setCurrentIndex(0);
  ui->ComboBox2->setCurrentIndex(0);
  ui->CheckBox1->setChecked(true);
  ui->Edit2->setText(platform_.Today().toString(QStringLiteral("yyyy-MM-dd")));
  ui->Edit3->setText(QStringLiteral("04:00"));
  ui->Edit4->clear();
  ui->Edit6->clear();
  ui->Edit1->setReadOnly(false);
  ui->UpDown1->SetPosition(0);
  state_.LogUnsaved = false;
  // Last, so that a ticked clock replaces the date and time just written above with the clock's
  // own.
  RestoreClock();
}

void TForm1::Button1Click() { emit HeaderWanted(); }

void TForm1::Edit1Exit() {
  if (state_.HeaderDone || ui->Edit1->text().isEmpty()) return;
  emit OwnCallTyped(ui->Edit1->text());
}

// For "/opt/k/bin" the folder becomes "/opt/k/bin/", beside is "/opt/k/bin/info_pl.txt" and
// installed cleans to "/opt/k/share/kestavola/info_pl.txt"; the installed one is chosen only when
// beside is missing and it exists.
QString HelpTextPath(const QString& programFolder) {
  QString folder = programFolder;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  const QString beside = folder + QStringLiteral("info_pl.txt");
  const QString installed =
      QDir::cleanPath(folder + QStringLiteral("../share/kestavola/info_pl.txt"));
  // Where neither is, the viewer is still asked for the file beside the program.
  return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

void TForm1::Button3Click() {
  platform_.OpenTextFile(HelpTextPath(QCoreApplication::applicationDirPath()));
}

bool TForm1::AskToSaveBeforeLeaving(const QString& question) {
  // Nothing unsaved: leaving goes on without a question.
  if (!state_.LogUnsaved) return true;
  // Any answer but Yes lets the caller go on and the unsaved contacts are given up.
  if (platform_.ShowBox(this, MsgKind::Question, question) != MsgResult::Yes)
    return true;
  // A save the operator cancelled leaves the program open rather than losing the log.
  return Button2Click();
}

void TForm1::Button5Click() {
  if (!AskToSaveBeforeLeaving(QStringLiteral("Plik Cabrillo nie został zapisany!\nZapisać?")))
    return;
  // Emitted before Quit, so receivers act while the program still runs.
  emit Leaving();
  platform_.Quit();
}

bool TForm1::FormCloseQuery() {
  return AskToSaveBeforeLeaving(QStringLiteral("Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?"));
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Refused until the question is through, so a failing save keeps the window.
  event->ignore();
  // The lambda is wrapped and run at once; the event is accepted only after the question allows
  // the close and Leaving is emitted.
  Guarded([this, event] {
    if (!FormCloseQuery()) return;
    emit Leaving();
    event->accept();
    platform_.Quit();
  })();
}

void TForm1::ShowJournalWarning(bool shown) {
  ui->LabelJournal->setVisible(shown);
  // Called here too because the CW status line's showing depends on whether the warning is up.
  ShowCwStatus();  // the CW status line gives way to the warning
}

// Returns true when it refused, so callers stop; a confirmed header returns false without a box.
bool TForm1::RefuseWithoutHeader() {
  if (state_.HeaderDone) return false;
  platform_.ShowBox(this, MsgKind::Error, QStringLiteral("Należy najpierw uzupełnic nagłówek pliku Cabrillo!"));
  return true;
}

}  // namespace kestavola

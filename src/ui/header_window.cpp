/*
 * The header window: the operator's call, name, address, sent exchange and claimed score, and the
 * contest category picked from a fixed table of six entries. Picking a category refills the main
 * window's band and mode lists, presets its time and shows one sent-exchange field: the HF region
 * code or the VHF locator. Confirming checks the required fields, one box at a time. It then
 * stores the category, puts the call into the main window, marks the header done and the log
 * unsaved, locks the call and exchange fields, and has the journal written whole.
 */
#include "ui/header_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <array>

#include "log/qso_line.h"
#include "log/text.h"
#include "ui/ansi_text.h"
#include "ui/application.h"
#include "ui/field_events.h"
#include "ui/guard.h"
#include "ui/main_window.h"
#include "ui/platform.h"
#include "ui/program.h"
#include "ui/summary_line.h"
#include "ui_header_window.h"
#include "ui_main_window.h"

namespace kestavola {

namespace {

struct CategoryEntry {
  const char* category;  // the log's category text after "OK"
  // Decides the branch in ComboBox1Change. HF gets SSB/CW on 80M/40M from 04:00, and VHF gets
  // SSB/CW/FM on a fixed 2M from 17:00, with the locator field.
  bool vhf;
  const char* regionHint;  // the sent region code's hint; none on VHF
};

// In the order of the category list's entries.
const std::array<CategoryEntry, 6> kCategories{{
    {"Grupa I", false,
     "W tym polu należy umieścić nadawany skrót powiatu lub skrót powiatu/numer latarni"},
    {"Grupa II", false, "W tym polu należy umieścić nadawany skrót województwa"},
    {"Grupa III", false,
     "W tym polu należy umieścić nadawany skrót województwa, skrót powiatu lub skrót "
     "powiatu/numer latarni morskiej"},
    {"Grupa IV", true, nullptr},
    {"KF - CHECKLOG", false,
     "W tym polu należy umieścić nadawany skrót województwa, skrót powiatu lub skrót "
     "powiatu/numer latarni morskiej"},
    {"UKF - CHECKLOG", true, nullptr},
}};

// Null means no category. Index -1 is what FormCreate leaves and what an empty list reports.
const CategoryEntry* EntryAt(int index) {
  if (index < 0 || index >= static_cast<int>(kCategories.size())) return nullptr;
  return &kCategories[static_cast<std::size_t>(index)];
}

// Counts every character outside '0'..'9': "12a" gives 1 and "" gives 0.
qsizetype NonDigits(const QString& text) {
  return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}

// The claimed score takes digits, typed or pasted: a paste that brings in
// anything else is dropped whole and without a beep, as a typed letter is.
// A value a load put there stands as it is: only what an edit adds is looked
// at, so such a value can still be edited.
class ScoreValidator : public FieldValidator {
 public:
  ScoreValidator(Platform& platform, QLineEdit* edit) : FieldValidator(platform, false, edit) {
    // Follows every change of the text, those set in code too, such as FormCreate's "0" or a
    // loaded score. So it holds the value an edit starts from.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
  }
  State validate(QString& input, int& pos) const override {
    const State state = FieldValidator::validate(input, pos);
    // An edit may keep or remove non-digits but never add one. With "12a" shown, "12" passes (0 ≤
    // 1), while a paste making "12a3x" fails (2 > 1).
    if (state == Invalid || NonDigits(input) > NonDigits(shown_)) return Invalid;
    return state;
  }

 private:
  QString shown_;
};

}  // namespace

int CategoryEntryFor(const std::string& category) {
  for (std::size_t i = 0; i < kCategories.size(); ++i)
    if (category == kCategories[i].category) return static_cast<int>(i);
  // A category not in the table falls back by band: one that IsVhfCategory accepts maps to "Grupa
  // IV", and any other maps to "Grupa I".
  constexpr int kVhfGroup = 3;
  constexpr int kFirstHfGroup = 0;
  return IsVhfCategory(category) ? kVhfGroup : kFirstHfGroup;
}

TForm2::TForm2(Program& program) : ui(std::make_unique<Ui::TForm2>()), program_(program) {
  ui->setupUi(this);
  move(196, 235);
  Platform& platform = program.platform;
  for (QLineEdit* edit : {ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6})
    GuardField(edit, platform);
  ui->Edit7->setValidator(new ScoreValidator(platform, ui->Edit7));
  for (QLineEdit* edit : {ui->Edit1, ui->Edit9, ui->Edit10}) GuardField(edit, platform, true);
  ui->Memo1->SetPlatform(platform);
  ConnectHandlers();
  FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::ConnectHandlers() {
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  // Only the operator's choices; the loader calls the handler itself.
  connect(ui->ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
  HookField(ui->ComboBox1, {.keyPress = [this](QChar& c) { ComboBox1KeyPress(c); }});
  HookField(ui->Edit7, {.keyPress = [this](QChar& c) { Edit7KeyPress(c); }});
}

void TForm2::FormCreate() {
  ApplyHintTiming(this);
  for (QLineEdit* edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6})
    edit->clear();
  ui->Edit7->setText(QStringLiteral("0"));
  ui->Edit9->clear();
  ui->Edit10->clear();
  ui->ComboBox1->setCurrentIndex(-1);
  ui->Memo1->clear();
  // Until a category is chosen the sent exchange shows greyed, as for HF.
  ui->Edit9->show();
  ui->Label1->show();
  ui->Edit9->setEnabled(false);
  ui->Label1->setEnabled(false);
  ui->Edit10->hide();
  ui->Label2->hide();
}

void TForm2::ComboBox1Change() {
  Ui::TForm1& main = *program_.Form1->ui;
  // Both lists are emptied first, so a second choice replaces their items instead of adding to
  // them. With no entry chosen, both lists stay empty.
  main.ComboBox1->clear();
  main.ComboBox2->clear();
  const CategoryEntry* entry = EntryAt(ui->ComboBox1->currentIndex());
  if (entry && !entry->vhf) {
    ui->Edit9->show();
    ui->Label1->show();
    ui->Edit9->setEnabled(true);
    ui->Label1->setEnabled(true);
    ui->Edit10->hide();
    ui->Label2->hide();
    main.ComboBox2->addItems({QStringLiteral("SSB"), QStringLiteral("CW")});
    main.ComboBox2->setCurrentIndex(0);
    main.ComboBox1->addItems({QStringLiteral("80M"), QStringLiteral("40M")});
    main.ComboBox1->setCurrentIndex(0);
    main.ComboBox1->setEnabled(true);
    program_.Form1->PresetTime(QStringLiteral("04:00"));
    main.Panel1->hide();
  } else if (entry) {
    main.ComboBox2->addItems({QStringLiteral("SSB"), QStringLiteral("CW"), QStringLiteral("FM")});
    main.ComboBox2->setCurrentIndex(0);
    main.ComboBox1->addItem(QStringLiteral("2M"));
    // With one band there is nothing to choose, so the list is disabled here; the HF branch
    // enables it again.
    main.ComboBox1->setEnabled(false);
    main.ComboBox1->setCurrentIndex(0);
    ui->Edit9->hide();
    ui->Label1->hide();
    ui->Edit10->show();
    ui->Label2->show();
    program_.Form1->PresetTime(QStringLiteral("17:00"));
    main.Panel1->show();
  }
  // VHF entries carry no hint and hide Edit9, so its tooltip stays as the last HF choice set it.
  if (entry && entry->regionHint) ui->Edit9->setToolTip(QString::fromUtf8(entry->regionHint));
  program_.Form1->update();
}

// Every character typed into the category list becomes 0, which drops it, as Edit7KeyPress drops a
// letter.
void TForm2::ComboBox1KeyPress(QChar& key) { key = QChar(0); }

// Control characters are the field's commands (Ctrl+V pastes, Backspace
// deletes), not typed text; any other character but a digit is dropped.
void TForm2::Edit7KeyPress(QChar& key) {
  if (key.unicode() < 32) return;
  if (!(key >= QLatin1Char('0') && key <= QLatin1Char('9'))) key = QChar(0);
}

// Returns true after its box, so the || chain in Button3Click stops at the first empty field.
// Edit9 and Edit10 are checked only while shown.
bool TForm2::RefuseEmpty(const QLineEdit* field, const char* message) {
  if (!field->text().isEmpty()) return false;
  program_.platform.MessageBox(this, QString::fromUtf8(message), QStringLiteral("Błąd"),
                               MsgIcon::Error, MsgButtons::Ok);
  return true;
}

void TForm2::Button3Click() {
  // A field of blanks is not empty: only length 0 is refused.
  if (RefuseEmpty(ui->Edit1,
                  "Proszę wprowadzić znak używany podczas zawodów!\n"
                  "Wszystkie niebieskie pola muszą być wypełnione!") ||
      RefuseEmpty(ui->Edit2,
                  "Proszę wprowadzić imię i nazwisko!\n"
                  "Wszystkie niebieskie pola muszą być wypełnione!") ||
      RefuseEmpty(ui->Edit4,
                  "Proszę wprowadzić adres!\nWszystkie niebieskie pola muszą być wypełnione!") ||
      (!ui->Edit9->isHidden() &&
       RefuseEmpty(ui->Edit9,
                   "Proszę wprowadzić nadawany skrót województwa, powiatu lub powiatu/numer "
                   "latarnii!")) ||
      (!ui->Edit10->isHidden() && RefuseEmpty(ui->Edit10, "Proszę wprowadzić nadawany lokator!")))
    return;
  // Checked after the fields, so a missing category is told only once every required field is
  // filled.
  const CategoryEntry* entry = EntryAt(ui->ComboBox1->currentIndex());
  if (!entry) {
    program_.platform.ShowMessage(this, QStringLiteral("Brak kategorii zawodów!"));
    return;
  }
  SharedState& state = program_.state;
  Ui::TForm1& main = *program_.Form1->ui;
  state.Category = entry->category;
  program_.summary->Show();
  main.Edit1->setText(FromAnsi(Trim(ToAnsi(ui->Edit1->text()))));
  state.HeaderDone = true;
  // Set before JournalWhole, so HeaderConfirmed rewrites the journal with clean false: a header
  // just confirmed still leaves a log to be saved.
  state.LogUnsaved = true;
  for (QLineEdit* edit : {main.Edit1, ui->Edit1, ui->Edit9, ui->Edit10}) edit->setReadOnly(true);
  hide();
  program_.Form1->activateWindow();
  main.Edit4->setFocus();
  ui->ComboBox1->setEnabled(false);
  program_.JournalWhole();
}

// Hides the window without checks or state changes, so the header stays unconfirmed.
void TForm2::Button1Click() { hide(); }

bool TForm2::FormCloseQuery() {
  TForm1& form1 = *program_.Form1;
  ShowWindow(&form1);
  return true;
}

void TForm2::closeEvent(QCloseEvent* event) {
  // Ignored first, so a failure inside the guarded query leaves the window open. It closes only
  // when FormCloseQuery returns true, after it has shown the main window.
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

}  // namespace kestavola

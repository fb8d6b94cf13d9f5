/*
 * The header window keeps its fields and the log's Cabrillo header in step: every edit of a text
 * field or of the remarks memo is written straight into ContestLog::Header(), so nothing is copied
 * over at "OK". The category box decides which sent exchange field is shown, the province field
 * for HF entries and the locator field for VHF entries, and announces the entry through
 * CategoryChosen. "OK" (Button3Click) checks the required fields and the category, records the
 * category and the header state in SharedState, locks the call and exchange fields and emits
 * HeaderConfirmed. A load calls TakeLoadedHeader and then LockAfterLoad, which runs the category
 * set-up a second time.
 */
#include "ui/windows/header_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <array>
#include <optional>

#include "log/cabrillo.h"
#include "log/categories.h"
#include "log/text.h"
#include "ui/widgets/ansi_text.h"
#include "ui/platform/application.h"
#include "ui/widgets/field_events.h"
#include "ui/platform/guard.h"
#include "log/contest_log.h"
#include "ui/platform/platform.h"
#include "ui/windows/shared_state.h"
#include "ui_header_window.h"

namespace kestavola {

namespace {

// The sent region code's hint for what an HF category sends.
const char* RegionHint(SentRegion region) {
  // SentRegion::None has no hint and returns nullptr, so ComboBox1Change leaves the field's
  // tooltip as it was.
  switch (region) {
    case SentRegion::County:
      return "W tym polu należy umieścić nadawany skrót powiatu lub skrót powiatu/numer latarni";
    case SentRegion::Voivodeship:
      return "W tym polu należy umieścić nadawany skrót województwa";
    case SentRegion::Any:
      return "W tym polu należy umieścić nadawany skrót województwa, skrót powiatu lub skrót "
             "powiatu/numer latarni morskiej";
    case SentRegion::None:
      break;
  }
  return nullptr;
}

// Blanks, signs and letters all count; for example "1 2a" has two.
qsizetype NonDigits(const QString& text) {
  return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}

// The claimed score takes digits, typed or pasted: a paste that brings in
// anything else is dropped whole and without a beep, as a typed letter is.
// A value a load put there stands as it is: only what an edit adds is looked
// at, so such a value can still be edited.
class ScoreValidator : public FieldValidator {
 public:
  // shown_ follows every change of the text, setText from a load included, so validate compares an
  // edit with what the field showed before it.
  ScoreValidator(Platform& platform, QLineEdit* edit) : FieldValidator(platform, false, edit) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
  }
  State validate(QString& input, int& pos) const override {
    const State state = FieldValidator::validate(input, pos);
    // For example, a loaded "1x0" can become "1x05", still one non-digit, while pasting "ab" into
    // "10" brings two where there were none and is refused.
    if (state == Invalid || NonDigits(input) > NonDigits(shown_)) return Invalid;
    return state;
  }

 private:
  QString shown_;
};

}  // namespace

TForm2::TForm2(ContestLog& log, SharedState& state, Platform& platform)
    : ui(std::make_unique<Ui::TForm2>()), log_(log), state_(state), platform_(platform) {
  ui->setupUi(this);
  move(196, 235);
  for (QLineEdit* edit : {ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6})
    GuardField(edit, platform_);
  ui->Edit7->setValidator(new ScoreValidator(platform_, ui->Edit7));
  for (QLineEdit* edit : {ui->Edit1, ui->Edit9, ui->Edit10}) GuardField(edit, platform_, true);
  ui->Memo1->SetPlatform(platform_);
  // The write-through is connected before FormCreate, so FormCreate's "0" in the score field
  // already reaches the header's claimed score.
  KeepLogInStep();
  ConnectHandlers();
  FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::KeepLogInStep() {
  const struct {
    QLineEdit* edit;
    HeaderField field;
  } fields[] = {
      {ui->Edit10, HeaderField::Locator}, {ui->Edit9, HeaderField::Province}, {ui->Edit7, HeaderField::ClaimedScore},
      {ui->Edit2, HeaderField::Name},     {ui->Edit3, HeaderField::Email},    {ui->Edit4, HeaderField::Address1},
      {ui->Edit5, HeaderField::Address2}, {ui->Edit6, HeaderField::Address3},
  };
  CabrilloHeader& header = log_.Header();
  // The header reference is taken once and captured by reference; the field is captured by value,
  // so each lambda writes its own header field.
  for (const auto& [edit, field] : fields)
    connect(edit, &QLineEdit::textChanged, this, [&header, field](const QString& text) { header[field] = ToAnsi(text); });
  // The lines as typed, not as the memo wraps them on screen.
  connect(ui->Memo1, &QPlainTextEdit::textChanged, this,
          [this, &header] { header.remarks = SplitRemarks(ToAnsi(ui->Memo1->toPlainText())); });
}

void TForm2::SetCallSign(const QString& call) { ui->Edit1->setText(call); }

void TForm2::FocusCallSign() { ui->Edit1->setFocus(); }

namespace {

void SetIfRead(QLineEdit* edit, const std::optional<std::string>& value) {
  if (value) SetFileValue(edit, *value);
}

}  // namespace

void TForm2::TakeLoadedHeader(const LoadedCabrillo& file) {
  ui->Memo1->SetText(FromAnsi(JoinRemarks(file.remarks)));
  if (const std::optional<std::string>& call = file[HeaderField::CallSign]) SetFileValue(ui->Edit1, *call);
  // setCurrentIndex does not emit activated, so the handler is called here directly; the category
  // text goes into SharedState as the file spells it.
  if (const std::optional<std::string>& category = file[HeaderField::Category]) {
    ui->ComboBox1->setCurrentIndex(CategoryEntryFor(*category));
    state_.Category = *category;
    ComboBox1Change();
  }
  const struct {
    QLineEdit* edit;
    HeaderField field;
  } fields[] = {
      {ui->Edit9, HeaderField::Province}, {ui->Edit10, HeaderField::Locator}, {ui->Edit7, HeaderField::ClaimedScore},
      {ui->Edit2, HeaderField::Name},     {ui->Edit4, HeaderField::Address1}, {ui->Edit5, HeaderField::Address2},
      {ui->Edit6, HeaderField::Address3}, {ui->Edit3, HeaderField::Email},
  };
  // A field the file has no line for keeps its current text.
  for (const auto& [edit, field] : fields) SetIfRead(edit, file[field]);
}

void TForm2::LockAfterLoad() {
  for (QLineEdit* edit : {ui->Edit1, ui->Edit9, ui->Edit10}) edit->setReadOnly(true);
  ComboBox1Change();
  ui->ComboBox1->setEnabled(false);
}

void TForm2::ConnectHandlers() {
  connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(ui->Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
  // Only the operator's choices; the loader calls the handler itself.
  connect(ui->ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
  HookField(ui->ComboBox1, {.keyPress = [this](QChar& c) { ComboBox1KeyPress(c); }});
  HookField(ui->Edit7, {.keyPress = [this](QChar& c) { Edit7KeyPress(c); }});
}

void TForm2::FormCreate() {
  // This reset also writes into the header, since the fields are already connected to it.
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
  // With no entry, nullptr is still emitted, and the exchange fields keep their current
  // visibility.
  const CategoryEntry* entry = CategoryAt(ui->ComboBox1->currentIndex());
  emit CategoryChosen(entry);
  if (entry && !entry->vhf) {
    ui->Edit9->show();
    ui->Label1->show();
    ui->Edit9->setEnabled(true);
    ui->Label1->setEnabled(true);
    ui->Edit10->hide();
    ui->Label2->hide();
  } else if (entry) {
    ui->Edit9->hide();
    ui->Label1->hide();
    ui->Edit10->show();
    ui->Label2->show();
  }
  if (entry && RegionHint(entry->region)) ui->Edit9->setToolTip(QString::fromUtf8(RegionHint(entry->region)));
}

// Every character typed into the category box is dropped, so only choosing from the list changes
// it.
void TForm2::ComboBox1KeyPress(QChar& key) { key = QChar(0); }

// Control characters are the field's commands (Ctrl+V pastes, Backspace
// deletes), not typed text; any other character but a digit is dropped.
void TForm2::Edit7KeyPress(QChar& key) {
  if (key.unicode() < 32) return;
  if (!(key >= QLatin1Char('0') && key <= QLatin1Char('9'))) key = QChar(0);
}

// Returns true after the box when the text has length 0; the focus is not moved.
bool TForm2::RefuseEmpty(const QLineEdit* field, const char* message) {
  if (!field->text().isEmpty()) return false;
  platform_.ShowBox(this, MsgKind::Error, QString::fromUtf8(message));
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
  // The category is checked after the fields, so a missing category is reported only once every
  // required field is filled.
  const CategoryEntry* entry = CategoryAt(ui->ComboBox1->currentIndex());
  if (!entry) {
    platform_.ShowMessage(this, QStringLiteral("Brak kategorii zawodów!"));
    return;
  }
  state_.Category = entry->category;
  // The own call goes through Trim in the ANSI form and back, so leading and trailing blanks never
  // reach the main window.
  const QString ownCall = FromAnsi(Trim(ToAnsi(ui->Edit1->text())));
  state_.HeaderDone = true;
  state_.LogUnsaved = true;
  // The call and the exchange are locked once confirmed; the other fields stay editable.
  for (QLineEdit* edit : {ui->Edit1, ui->Edit9, ui->Edit10}) edit->setReadOnly(true);
  hide();
  ui->ComboBox1->setEnabled(false);
  // Emitted last, so receivers already see HeaderDone set and the category stored.
  emit HeaderConfirmed(ownCall);
}

// Hides without checks; the header fields already hold whatever was typed.
void TForm2::Button1Click() { hide(); }

bool TForm2::FormCloseQuery() {
  emit Closing();
  return true;
}

void TForm2::closeEvent(QCloseEvent* event) {
  // The event starts out ignored and is accepted only when FormCloseQuery returns true, so a
  // failure inside the guarded call leaves the window open.
  event->ignore();
  Guarded([this, event] {
    if (FormCloseQuery()) event->accept();
  })();
}

}  // namespace kestavola

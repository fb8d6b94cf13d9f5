// Every log the program wrote comes back: through the load and through the
// restore at start-up, whatever its last contact holds, and with every header
// value whole.
#include <QCheckBox>

#include "log_files_fixture.h"
#include "ui/widgets/up_down.h"

namespace kestavola::testing {
namespace {

class LoadBackTest : public LogFilesTest {
 protected:
  void Load(const std::string& bytes) {
    WriteBytes(Path("in.cbr"), bytes);
    platform.dialogAnswers.push_back(Path("in.cbr"));
    ClickLoad();
  }
  void Save(const QString& name) {
    platform.dialogAnswers.push_back(Path(name));
    ClickSave();
  }
  // A fresh program whose serial-number field holds 500 before it starts, so
  // a field that a load leaves alone shows.
  void StartFresh(std::deque<MsgResult> answers = {}) {
    program.reset();
    program = std::make_unique<Program>(platform);
    Main("Edit8")->setText("500");
    platform.boxes.clear();
    platform.boxAnswers = std::move(answers);
    StartProgram();
  }
  void Retype(QLineEdit* field, const QString& text) {
    FocusTo(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    Type(field, text);
  }
  // Call sign, Enter, received exchange, Enter, into an emptied call field.
  void Contact(const QString& call, const QString& exchange) {
    Retype(Main("Edit4"), "");
    UiTest::Contact(call, exchange);
  }
};

struct LastContact {
  int reportLength;
  const char* serial;
  const char* serialAfterLoad;  // "500": the field kept what it had
};

void PrintTo(const LastContact& c, std::ostream* os) { *os << c.reportLength << " '" << c.serial << "'"; }

class LastContactTest : public LoadBackTest, public ::testing::WithParamInterface<LastContact> {};

// The last contact is typed with automatic numbering off and with the case's
// sent report and serial: a short report moves the sent exchange out of the
// columns the serial is read from, and an empty or lettered serial is no number.
TEST_P(LastContactTest, TheLogLoadsBackAndIsRestoredWhateverItsLastContactHolds) {
  const LastContact& c = GetParam();
  StartProgram();
  ConfirmThroughHeader(3, "Q1AAA", {"73"});
  Main("Edit8")->setText("41");
  Contact("q2bbb", "007ab12cd");
  Click(Find<QCheckBox>(program->Form1, "CheckBox1"));
  QTest::keyClick(Main("Edit4"), Qt::Key_M, Qt::AltModifier);  // CW: room for a report of three
  Retype(Main("Edit5"), QString("599").left(c.reportLength));
  Retype(Main("Edit8"), c.serial);
  Contact("q3ccc", "012ko02md");
  const std::vector<std::string> lines = Log().Lines();
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_TRUE(Boxes().empty());

  // The program dies; the next start offers the journal, and the operator takes it.
  StartFresh({MsgResult::Yes});
  ASSERT_EQ(Boxes(), std::vector<AskedBox>{RestoreBox(2)}) << "the restore question, and no error";
  EXPECT_EQ(Log().Lines(), lines);
  EXPECT_TRUE(program->state.HeaderDone);
  EXPECT_EQ(program->state.Category, "Grupa IV");
  EXPECT_EQ(Main("Edit8")->text(), c.serialAfterLoad);

  Save("log.cbr");
  const std::string saved = ReadBytes(Path("log.cbr"));
  StartFresh();
  platform.dialogAnswers.push_back(Path("log.cbr"));
  ClickLoad();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Log().Lines(), lines);
  EXPECT_TRUE(program->state.HeaderDone);
  EXPECT_EQ(Main("Edit8")->text(), c.serialAfterLoad);
  Save("again.cbr");
  EXPECT_EQ(ReadBytes(Path("again.cbr")), saved);
}

// A report of two or three characters leaves the sent exchange in columns
// 49-53, whose last five characters are read; a shorter report moves it left.
INSTANTIATE_TEST_SUITE_P(
    Cases, LastContactTest,
    ::testing::Values(LastContact{3, "", "500"}, LastContact{3, "A1", "500"}, LastContact{3, "7", "8"},
                      LastContact{3, "12345", "12346"}, LastContact{3, "123456", "23457"},
                      LastContact{2, "", "500"}, LastContact{2, "A1", "500"}, LastContact{2, "7", "8"},
                      LastContact{2, "12345", "12346"}, LastContact{2, "123456", "23457"},
                      LastContact{1, "", "500"}, LastContact{1, "A1", "500"}, LastContact{1, "7", "500"},
                      LastContact{1, "12345", "500"}, LastContact{1, "123456", "500"},
                      LastContact{0, "", "500"}, LastContact{0, "A1", "500"}, LastContact{0, "7", "500"},
                      LastContact{0, "12345", "500"}, LastContact{0, "123456", "500"}),
    [](const auto& p) {
      const std::string serial = p.param.serial;
      return "Report" + std::to_string(p.param.reportLength) + "Serial" + (serial.empty() ? "Empty" : serial);
    });

TEST_F(LoadBackTest, MinutesThatAreNoNumberLeaveTheMinutePositionAndTheLoadCompletes) {
  StartFresh();
  Find<UpDown>(program->Form1, "UpDown1")->SetPosition(7);
  const std::string odd = "QSO:  3500 PH 2024-05-12 04x1 Q1AAA         59     GD Q2BBB         57     DE ";
  Load(CrLf({"CALLSIGN: Q1AAA", "CATEGORY: Grupa I", kHfQso1, odd, "END-OF-LOG:"}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Log().Lines(), (std::vector<std::string>{kHfQso1, odd}));
  EXPECT_EQ(Find<UpDown>(program->Form1, "UpDown1")->Position(), 7);
  EXPECT_EQ(Main("Edit2")->text(), "2024-05-12");
  EXPECT_TRUE(program->state.HeaderDone);
}

struct NoCategory {
  const char* name;
  std::vector<std::string> contacts;
  int entry;
  std::string category;
  QStringList bands;
  const char* serial;
};

void PrintTo(const NoCategory& c, std::ostream* os) { *os << c.name; }

class NoCategoryTest : public LoadBackTest, public ::testing::WithParamInterface<NoCategory> {};

// Right after the start no category is chosen; a log without a category line
// must not leave the band and mode lists empty, or every contact after it
// would be written without frequency and mode.
TEST_P(NoCategoryTest, ALogWithoutACategoryLineTakesTheGroupOfItsContacts) {
  const NoCategory& c = GetParam();
  StartFresh();
  std::vector<std::string> lines = {"CALLSIGN: Q1AAA", "NAME    : Jan"};
  lines.insert(lines.end(), c.contacts.begin(), c.contacts.end());
  Load(CrLf(lines));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Categories()->currentIndex(), c.entry);
  EXPECT_EQ(program->state.Category, c.category);
  EXPECT_EQ(Items("ComboBox1"), c.bands);
  EXPECT_EQ(MainList("ComboBox2")->currentText(), "SSB");
  EXPECT_EQ(Main("Edit8")->text(), c.serial);
  EXPECT_EQ(Log().Count(), c.contacts.size());
  EXPECT_TRUE(program->state.HeaderDone);

  Contact("q9zzz", "ab");
  EXPECT_EQ(Log().Line(Log().Count() - 1).substr(0, 14),
            c.entry == 3 ? "QSO:144000 PH " : "QSO:  3500 PH ");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoCategoryTest,
    ::testing::Values(NoCategory{"HfContacts", {kHfQso1, kHfQso2}, 0, "Grupa I", {"80M", "40M"}, "500"},
                      NoCategory{"VhfContacts", {kVhfQso1, kVhfQso2}, 3, "Grupa IV", {"2M"}, "43"},
                      NoCategory{"NoContacts", {}, 0, "Grupa I", {"80M", "40M"}, "500"}),
    [](const auto& p) { return std::string(p.param.name); });

// Qt's one-line fields hold 32,767 characters unless told otherwise; a load
// must not cut a longer value, or the next save changes the file.
TEST_F(LoadBackTest, HeaderValuesLongerThanAFieldHoldsByDefaultAreKeptWhole) {
  const auto longValue = [](char c) { return std::string(40000, c) + "END"; };
  const std::string file = CrLf({"START-OF-LOG: 2.0",
                                 "CONTEST : KESTAVOLA",
                                 "CALLSIGN: " + longValue('C'),
                                 "LOCATOR : " + longValue('L'),
                                 "CATEGORY: Grupa I",
                                 "PROVINCE: " + longValue('P'),
                                 "CLAIMED-SCORE: " + std::string(40000, '9'),
                                 "NAME    : " + longValue('N'),
                                 "E-MAIL  : " + longValue('E'),
                                 "ADDRESS : " + longValue('A'),
                                 "ADDRESS : " + longValue('B'),
                                 "ADDRESS : " + longValue('D'),
                                 "SOAPBOX: " + longValue('S'),
                                 "SOAPBOX: Plik utworzony programem \"Kestavola\"",
                                 kHfQso1,
                                 "END-OF-LOG:"});
  StartFresh();
  Load(file);
  EXPECT_EQ(Header("Edit2")->text().size(), 40003);
  Save("saved.cbr");
  EXPECT_EQ(ReadBytes(Path("saved.cbr")), file);
}

}  // namespace
}  // namespace kestavola::testing

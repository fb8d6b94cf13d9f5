// A settings file that cannot be read or written at start: the program starts
// on the defaults or with the options given, says once what is wrong, and
// every choice works for the run.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include "journal_fixture.h"
#include "ui/services/cw_settings.h"
#include "ui/services/settings.h"

namespace kestavola::testing {
namespace {

const QString kNotRemembered = "Wybory działają do końca tej pracy programu, ale nie zostaną zapamiętane.";

std::string RandomBytes(std::size_t size) {
  std::string bytes(size, '\0');
  QRandomGenerator generator(2026);
  for (char& byte : bytes) byte = static_cast<char>(generator.bounded(256));
  return bytes;
}

class SettingsFileTest : public JournalTest {
 protected:
  static QString File() { return QSettings(QStringLiteral("Kestavola"), QStringLiteral("Kestavola")).fileName(); }
  QCheckBox* HintsBox() { return Find<QCheckBox>(program->Form1, "CheckBoxHints"); }
  void TearDown() override {
    JournalTest::TearDown();
    QDir(File()).removeRecursively();
    QFile::remove(File());
  }
};

// 10 MB of random bytes where the settings should be: put aside under a dated
// name, kept as they were, the defaults used; the next choices go to a new
// file without a word, and the next start says nothing.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsPutAsideAndTheDefaultsUsed) {
  const std::string garbage = RandomBytes(10'000'000);
  for (const char* taken : {"", "Kestavola-2026-12-17-0412.conf"}) {
    SCOPED_TRACE(*taken ? "its dated name taken" : "its dated name free");
    Settings().Clear();
    const QString folder = QFileInfo(File()).absolutePath();
    const QString aside = folder + (*taken ? "/Kestavola-2026-12-17-0412-2.conf" : "/Kestavola-2026-12-17-0412.conf");
    if (*taken) WriteBytes(folder + "/" + taken, "kept before");
    WriteBytes(File(), garbage);
    Touch(File(), QDateTime(QDate(2026, 12, 17), QTime(4, 12, 33), Qt::UTC));
    Crash();
    StartAgain();
    EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("Nie udało się odczytać ustawień:\n" + File() +
                                                        "\nTo nie jest plik ustawień\nPlik odłożono jako:\n" + aside +
                                                        "\nUżywane są ustawienia domyślne.")});
    EXPECT_EQ(ReadBytes(aside), garbage);
    if (*taken) {
      EXPECT_EQ(ReadBytes(folder + "/" + taken), "kept before");
    }
    EXPECT_FALSE(HintsBox()->isChecked());

    Click(HintsBox());
    Click(HintsBox());
    Click(HintsBox());
    EXPECT_EQ(Boxes().size(), 1u) << "the choices were written";
    EXPECT_TRUE(QSettings(File(), QSettings::IniFormat).value("hints/on").toBool());
    Crash();
    StartAgain();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(HintsBox()->isChecked());
    QFile::remove(aside);
  }
}

struct Ended {
  int exitCode;
  QString out;
  QString err;
};

// The program itself, started with options on the offscreen platform, ending
// as soon as its window is painted.
Ended StartedUntilPainted(const QStringList& arguments, const QString& configHome) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", configHome);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("KESTAVOLA_QUIT_AT_FIRST_PAINT", "1");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(KESTAVOLA_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) ADD_FAILURE() << "the program did not end";
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// --cw, --rig and --history with settings that cannot be written start the
// program all the same (they are used for this run).
TEST(SettingsOptionsTest, StartUpOptionsThatCannotBeRememberedStillStartTheProgram) {
  const QTemporaryDir config;
  ASSERT_TRUE(QDir().mkpath(config.filePath("Kestavola/Kestavola.conf")));  // a folder in its place
  for (const QStringList& arguments : {QStringList{"--cw", "127.0.0.1:6789"}, QStringList{"--rig", "127.0.0.1:4532"},
                                       QStringList{"--history", config.filePath("old.cbr")}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Ended ended = StartedUntilPainted(arguments, config.path());
    EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
    EXPECT_EQ(ended.out, "painted\n");
  }
}

// The same in the running program: the option is used, and the main window
// says once, at start, that it will not be remembered.
TEST_F(SettingsFileTest, AKeyerAddressThatCannotBeRememberedIsUsedAndToldAtStart) {
  ASSERT_TRUE(QDir().mkpath(File()));
  Settings().Clear();  // a new run: the file is looked at anew, as at a start
  EXPECT_EQ(ApplyCwOption("127.0.0.1:6790"), std::nullopt);
  Crash();
  StartAgain();
  EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("Nie udało się odczytać ustawień:\n" + File() +
                                                      "\nPod tą nazwą jest folder\nUżywane są ustawienia domyślne. " +
                                                      kNotRemembered)});
  EXPECT_TRUE(Find<QCheckBox>(program->Form1, "CheckBoxCw")->isChecked());
  EXPECT_EQ(CwAddressSetting(), "127.0.0.1:6790");
  Click(HintsBox());
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace kestavola::testing

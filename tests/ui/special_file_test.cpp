// Names held by something that is not a regular file (a named pipe, a socket,
// a device node), and file steps that fail for a cause the operator must be
// told rightly: nothing of the sort is replaced, nothing is read in a way
// that could wait for ever, and each failure names its cause in Polish.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "log_files_fixture.h"
#include "ui/windows/adif_window.h"

namespace kestavola::testing {
namespace {

const QString kNotAFile = "Pod tą nazwą jest urządzenie, potok lub gniazdo, a nie plik";
const QString kNotALog = "Plik nie jest logiem Cabrillo:\n";

enum class Kind { Pipe, Socket, Device };

struct Node {
  const char* name;
  Kind kind;
};

const Node kNodes[] = {{"a named pipe", Kind::Pipe}, {"a socket", Kind::Socket}, {"a device node", Kind::Device}};

// Makes the node at path; false where the system does not let this user
// (a device node needs root).
bool Make(Kind kind, const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  switch (kind) {
    case Kind::Pipe: return ::mkfifo(native.constData(), 0666) == 0;
    case Kind::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (static_cast<std::size_t>(native.size()) >= sizeof(address.sun_path)) return false;
      std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
      if (fd >= 0) ::close(fd);  // the name stays
      return bound;
    }
    case Kind::Device: return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // a null device
  }
  return false;
}

// The node's kind and identity, to see it was never replaced.
struct Identity {
  mode_t type = 0;
  ino_t inode = 0;
  bool operator==(const Identity&) const = default;
};

Identity Of(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {static_cast<mode_t>(info.st_mode & S_IFMT), info.st_ino};
}

// Watches a named pipe while the program is at work. Should the program wait
// in an open of it for a writer, the watch opens it for writing after a few
// seconds, which ends the wait and is told by Released(): the program would
// have hung there for ever.
class PipeWatch {
 public:
  explicit PipeWatch(const QString& path) : path_(QFile::encodeName(path).toStdString()) {
    thread_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      while (!stopped_) {
        if (stop_.wait_for(lock, std::chrono::seconds(5), [this] { return stopped_; })) break;
        // Succeeds only while a reader has the pipe open or waits to.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          released_ = true;
          ::close(fd);
        }
      }
    });
  }
  ~PipeWatch() { Stop(); }
  bool Released() {
    Stop();
    return released_;
  }

 private:
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopped_ = false;
  bool released_ = false;
  std::thread thread_;
};

class SpecialFileTest : public LogFilesTest {
 public:  // the steps are named in the tests' tables
  // A Grupa I log with one contact, typed as the operator types it.
  void StartLog() {
    StartProgram();
    ConfirmThroughHeader(0, "Q1AAA", {});
    FocusTo(Main("Edit4"));
    Contact("q2bbb", "ab");
    ASSERT_EQ(Log().Lines().size(), 1u);
  }
  // "Zapis pliku ADIF", then "Zapisz" with the name chosen in the dialog.
  void ExportAdif(const QString& name) {
    Click(Find<QPushButton>(program->Form1, "Button7"));
    ASSERT_TRUE(program->Form3->isVisible());
    platform.dialogAnswers = {name};
    Click(Find<QPushButton>(program->Form3, "Button1"));
  }
  void SaveCabrillo(const QString& name) {
    platform.dialogAnswers = {name};
    ClickSave();
  }
  // "Ładuj plik Cabrillo" over the unsaved log, not saved first, and the file chosen.
  void LoadChosen(const QString& name) {
    platform.boxAnswers = {MsgResult::No};
    platform.dialogAnswers = {name};
    ClickLoad();
  }
  QStringList Entries() {
    return QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden);
  }
};

// The Cabrillo save and the ADIF window refuse a name held by a pipe, a socket
// or a device node as they refuse a folder: no question whether to replace
// it, the error box with the cause, the node as it was, no file beside it.
TEST_F(SpecialFileTest, ASaveNeverReplacesWhatIsNotARegularFile) {
  StartLog();
  struct Way {
    const char* name;
    void (SpecialFileTest::*save)(const QString&);
  };
  const Way ways[] = {{"Zapisz plik Cabrillo", &SpecialFileTest::SaveCabrillo},
                      {"Zapis pliku ADIF", &SpecialFileTest::ExportAdif}};
  int made = 0;
  for (const Node& node : kNodes) {
    const QString path = Path(QStringLiteral("node%1").arg(made));
    if (!Make(node.kind, path)) {
      ASSERT_EQ(node.kind, Kind::Device) << node.name;  // only a device node may be out of reach
      continue;
    }
    ++made;
    const Identity before = Of(path);
    for (const Way& way : ways) {
      const std::string what = std::string(node.name) + ", " + way.name;
      platform.boxes.clear();
      platform.boxAnswers = {MsgResult::Yes};  // were a replace question asked
      (this->*way.save)(path);
      EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox("Nie udało się zapisać pliku:\n" + path + "\n" + kNotAFile)})
          << what;
      EXPECT_EQ(Of(path), before) << what;
      EXPECT_TRUE(program->state.LogUnsaved) << what;
      platform.boxAnswers.clear();
      if (program->Form3->isVisible()) Click(Find<QPushButton>(program->Form3, "Button2"));
    }
  }
  EXPECT_GE(made, 2);
  QStringList nodes;
  for (int i = 0; i < made; ++i) nodes << QStringLiteral("node%1").arg(i);
  EXPECT_EQ(Entries(), nodes) << "no temporary file left beside them";
}

// A named pipe or a socket picked as the log, or given at start, is refused at
// once as a file that is no log, without waiting for a writer.
TEST_F(SpecialFileTest, APipeOrASocketAsTheLogIsRefusedAtOnce) {
  struct Way {
    const char* name;
    bool atStart;
  };
  for (const Way way : {Way{"Ładuj plik Cabrillo", false}, Way{"kestavola plik.cbr", true}})
    for (const Node& node : kNodes) {
      if (node.kind == Kind::Device) continue;  // a device is refused the same way; it needs root
      const std::string what = std::string(node.name) + ", " + way.name;
      program.reset();
      program = std::make_unique<Program>(platform);
      platform.boxes.clear();
      const QString path = Path(QStringLiteral("log-%1-%2.cbr").arg(way.atStart).arg(static_cast<int>(node.kind)));
      ASSERT_TRUE(Make(node.kind, path)) << what;
      PipeWatch watch(path);
      if (way.atStart) {
        program->Start(path);
        QApplication::setActiveWindow(program->Form1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Form1));
        QApplication::processEvents();
      } else {
        StartProgram();
        platform.dialogAnswers = {path};
        ClickLoad();
      }
      EXPECT_FALSE(watch.Released()) << what << ": the program waited in the open for a writer";
      EXPECT_EQ(Boxes(), std::vector<AskedBox>{FailureBox(kNotALog + path)}) << what;
      EXPECT_TRUE(Log().Lines().empty()) << what;
      EXPECT_FALSE(program->state.HeaderDone) << what;
    }
}

// Causes the system words in English under a C locale, or one that a plain
// table would name wrongly, are named in Polish and rightly.
TEST_F(SpecialFileTest, FileFailuresNameTheirCauseInPolish) {
  ASSERT_EQ(::symlink("loop-b.cbr", QFile::encodeName(Path("loop-a.cbr")).constData()), 0);
  ASSERT_EQ(::symlink("loop-a.cbr", QFile::encodeName(Path("loop-b.cbr")).constData()), 0);
  ASSERT_EQ(::symlink("loop-d", QFile::encodeName(Path("loop-c")).constData()), 0);
  ASSERT_EQ(::symlink("loop-c", QFile::encodeName(Path("loop-d")).constData()), 0);
  const QString loop = "Dowiązania symboliczne w ścieżce tworzą pętlę";
  StartLog();
  struct Failing {
    const char* name;
    void (SpecialFileTest::*act)(const QString&);
    QString path;
    QString box;  // the heading and the cause, around the file's name
  };
  const Failing cases[] = {
      {"a loop of links saved into", &SpecialFileTest::SaveCabrillo, Path("loop-c/log.cbr"),
       "Nie udało się zapisać pliku:\n%1\n" + loop},
      {"a loop of links exported into", &SpecialFileTest::ExportAdif, Path("loop-c/log.adi"),
       "Nie udało się zapisać pliku:\n%1\n" + loop},
      {"the proc file system, which takes no new file", &SpecialFileTest::ExportAdif,
       "/proc/kestavola-test.adi", "Nie udało się zapisać pliku:\n%1\nW tym folderze nie można tworzyć plików"},
      {"a loop of links loaded", &SpecialFileTest::LoadChosen, Path("loop-a.cbr"),
       "Nie udało się odczytać pliku:\n%1\n" + loop},
  };
  for (const Failing& c : cases) {
    platform.boxes.clear();
    (this->*c.act)(c.path);
    ASSERT_FALSE(Boxes().empty()) << c.name;
    EXPECT_EQ(Boxes().back(), FailureBox(c.box.arg(c.path))) << c.name;
    EXPECT_EQ(Log().Lines().size(), 1u) << c.name;
    if (program->Form3->isVisible()) Click(Find<QPushButton>(program->Form3, "Button2"));
  }
}

}  // namespace
}  // namespace kestavola::testing

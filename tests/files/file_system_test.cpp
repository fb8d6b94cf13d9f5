// The system's file layer itself, on the real disk: built and run natively
// and, as a Windows program, under Wine. What it wrote is read back by the
// standard library, never by the layer.
#include "files/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestavola {
namespace {

namespace fs = std::filesystem;

// The path is built from UTF-8 bytes through a u8string, so Polish letters are read as UTF-8 and
// not in the system's narrow code page; Utf8 below is its inverse, giving a path back as UTF-8
// bytes.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// Reads the whole file through the standard library in binary mode, so CR LF comes back as two
// bytes and no line end is translated.
std::string ReadBack(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Writes a file without the layer under test, to set up a starting state; the temporary stream is
// closed at the end of the statement, so the bytes are on disk before the next line runs.
void WriteOtherwise(const std::string& path, const std::string& bytes) {
  std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder under the system's temporary directory, told apart from others
    // by a random number in its name.
    folder_ = fs::temp_directory_path() / ("kestavola-files-" + std::to_string(std::random_device()()));
    fs::create_directory(folder_);
  }
  void TearDown() override {
    // Every handle the test left open is closed before the folder goes, so no file is still held
    // when it is removed; the error_code overload keeps a failed removal from throwing in
    // TearDown.
    for (FileHandle file : open_) files_.Close(file);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  std::string In(const std::string& name) const { return Utf8(folder_) + "/" + name; }

  // A failed open is marked as a test failure without stopping the test, with its cause and the
  // system's words. Only handles that opened are recorded, so TearDown closes exactly those. On
  // failure the caller gets what the layer left in file, which FailuresComeWithTheirCause holds to
  // kNoFile.
  FileHandle Open(const std::string& path, OpenMode mode) {
    FileHandle file = kNoFile;
    const FileError error = files_.Open(path, mode, file);
    EXPECT_FALSE(error) << path << ": cause " << static_cast<int>(error.cause) << ", " << SystemText(error);
    if (!error) open_.push_back(file);
    return file;
  }

  // The handle leaves open_ before it is closed, so TearDown never closes it a second time.
  void Close(FileHandle file) {
    std::erase(open_, file);
    EXPECT_FALSE(files_.Close(file));
  }

  // Reads until the layer reports zero bytes; got starts at 1 only to enter the loop. With a
  // 7-byte buffer the 32-byte file takes five reads (7+7+7+7+4) and a sixth that returns 0, so
  // each read must go on where the last one stopped.
  std::string ReadThroughLayer(const std::string& path) {
    const FileHandle file = Open(path, OpenMode::Read);
    std::string bytes;
    char buffer[7];  // small, so a read that loses its place shows
    for (std::size_t got = 1; got != 0;) {
      EXPECT_FALSE(files_.Read(file, buffer, sizeof buffer, got));
      bytes.append(buffer, got);
    }
    Close(file);
    return bytes;
  }

  FileSystem files_;
  fs::path folder_;
  std::vector<FileHandle> open_;
};

TEST_F(FileSystemTest, WritesTheBytesGivenAtTheirOffsetsAndSyncsThem) {
  const std::string path = In("journal.cbr");
  FileHandle file = Open(path, OpenMode::WriteCreate);
  // Line ends are the program's own: a lone LF stays one byte, CR LF two.
  ASSERT_FALSE(files_.WriteAt(file, "START-OF-LOG: 3.0\r\n", 0));
  ASSERT_FALSE(files_.WriteAt(file, "QSO: 3500 CW\n", 19));
  ASSERT_FALSE(files_.WriteAt(file, "PH", 29));  // over the bytes already there
  EXPECT_FALSE(files_.Sync(file));
  Close(file);
  EXPECT_EQ(ReadBack(path), "START-OF-LOG: 3.0\r\nQSO: 3500 PH\n");
  EXPECT_EQ(ReadThroughLayer(path), "START-OF-LOG: 3.0\r\nQSO: 3500 PH\n");

  // An existing file is written in place and cut where it is told.
  file = Open(path, OpenMode::Write);
  // Cutting at 19 keeps only the first line; the 13-byte "END-OF-LOG:\r\n" written at 19 makes 32
  // bytes, which the layer's Info and std::filesystem must both report.
  ASSERT_FALSE(files_.Truncate(file, 19));
  ASSERT_FALSE(files_.WriteAt(file, "END-OF-LOG:\r\n", 19));
  FileInfo info;
  ASSERT_FALSE(files_.Info(file, info));
  EXPECT_EQ(info.size, 32u);
  EXPECT_FALSE(files_.Sync(file));
  Close(file);
  EXPECT_EQ(ReadBack(path), "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n");
  EXPECT_EQ(fs::file_size(PathOf(path)), 32u);
}

TEST_F(FileSystemTest, TellsWhatAFileIsAndWhenItWasWritten) {
  const std::string first = In("a.cbr"), second = In("b.cbr");
  WriteOtherwise(first, "12345");
  WriteOtherwise(second, "");
  const std::int64_t now = std::time(nullptr);

  // byName and byHandle describe one file reached two ways, while other is a different, empty
  // file, so SameFile must tell identity and not merely equal fields.
  FileInfo byName, byHandle, other, folder;
  ASSERT_FALSE(files_.InfoOf(first, byName));
  const FileHandle file = Open(first, OpenMode::Read);
  ASSERT_FALSE(files_.Info(file, byHandle));
  ASSERT_FALSE(files_.InfoOf(second, other));
  // The test's own folder, to check that a folder is reported as Folder and not as Regular.
  ASSERT_FALSE(files_.InfoOf(Utf8(folder_), folder));

  EXPECT_EQ(byName.kind, FileKind::Regular);
  EXPECT_EQ(folder.kind, FileKind::Folder);
  EXPECT_EQ(byName.size, 5u);
  EXPECT_EQ(other.size, 0u);
  EXPECT_TRUE(SameFile(byName, byHandle));
  EXPECT_FALSE(SameFile(byName, other));
  // Seconds since 1970 in UTC, whatever the system counts from.
  EXPECT_NEAR(static_cast<double>(byName.modified), static_cast<double>(now), 120.0);
}

TEST_F(FileSystemTest, ReplacesAnExistingFileWithOneStillHeldOpen) {
  const std::string target = In("log.cbr"), temporary = In("log.cbr.kestavola.tmp");
  WriteOtherwise(target, "old log\r\n");
  const FileHandle file = Open(temporary, OpenMode::WriteCreate);
  ASSERT_FALSE(files_.Lock(file));
  ASSERT_FALSE(files_.WriteAt(file, "new log\r\n", 0));
  ASSERT_FALSE(files_.Sync(file));
  FileInfo held, named;
  // The held file's info is taken before the rename, so the later SameFile check shows that the
  // name now leads to the very file written and locked, not to a copy.
  ASSERT_FALSE(files_.Info(file, held));
  // As a save does: renamed while still open and locked, then the folder synced.
  ASSERT_FALSE(files_.Rename(temporary, target, true));
  EXPECT_FALSE(files_.SyncFolder(Utf8(folder_)));
  ASSERT_FALSE(files_.InfoOf(target, named));
  EXPECT_TRUE(SameFile(held, named)) << "the name is the file that was written";
  Close(file);

  EXPECT_EQ(ReadBack(target), "new log\r\n");
  // After the rename the temporary name must no longer exist.
  EXPECT_FALSE(fs::exists(PathOf(temporary)));
}

TEST_F(FileSystemTest, RenameWithoutReplaceNeverTakesAnExistingName) {
  const std::string journal = In("journal.cbr"), kept = In("journal-2026-12-17-0412.cbr");
  WriteOtherwise(journal, "this run\r\n");
  WriteOtherwise(kept, "an earlier run\r\n");

  // Renaming without replace onto an existing name must fail with Exists and leave the bytes of
  // both files as they were.
  const FileError error = files_.Rename(journal, kept, false);
  EXPECT_EQ(error.cause, FileCause::Exists);
  EXPECT_EQ(ReadBack(journal), "this run\r\n");
  EXPECT_EQ(ReadBack(kept), "an earlier run\r\n");

  const std::string free = In("journal-2026-12-17-041233.cbr");
  ASSERT_FALSE(files_.Rename(journal, free, false));
  EXPECT_EQ(ReadBack(free), "this run\r\n");
  EXPECT_FALSE(fs::exists(PathOf(journal)));
}

TEST_F(FileSystemTest, LockHoldsAgainstASecondOpenerUntilClosed) {
  const std::string path = In("journal.lock");
  const FileHandle first = Open(path, OpenMode::WriteCreate);
  ASSERT_FALSE(files_.Lock(first));
  ASSERT_FALSE(files_.WriteAt(first, "held", 0));

  // A second handle on the same file opens, but its Lock is refused with Locked while the first
  // handle holds the lock.
  const FileHandle second = Open(path, OpenMode::WriteCreate);
  const FileError refused = files_.Lock(second);
  EXPECT_EQ(refused.cause, FileCause::Locked) << SystemText(refused);
  // Only openers are kept off: the bytes can still be read.
  EXPECT_EQ(ReadBack(path), "held");

  // Closing through the helper also drops the handle from open_; TearDown closes second.
  Close(first);
  EXPECT_FALSE(files_.Lock(second)) << "the lock is let go when its file is closed";
}

TEST_F(FileSystemTest, PolishLettersInFolderAndFileNamesArriveWhole) {
  // The folder name holds Polish letters and an en dash, so every call below must carry non-ASCII
  // names as UTF-8.
  const std::string folder = In("Łódź – zawody");
  const std::string name = "zażółć gęślą jaźń.cbr";
  fs::create_directory(PathOf(folder));

  const FileHandle file = Open(folder + "/" + name, OpenMode::WriteCreate);
  ASSERT_FALSE(files_.WriteAt(file, "ĄĘ\r\n", 0));
  ASSERT_FALSE(files_.Sync(file));
  Close(file);
  ASSERT_FALSE(files_.Rename(folder + "/" + name, folder + "/ŻÓŁW.cbr", false));
  EXPECT_FALSE(files_.SyncFolder(folder));

  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder)))
    names.push_back(Utf8(entry.path().filename()));
  EXPECT_EQ(names, std::vector<std::string>{"ŻÓŁW.cbr"});
  EXPECT_EQ(ReadBack(folder + "/ŻÓŁW.cbr"), "ĄĘ\r\n");
  FileInfo info;
  ASSERT_FALSE(files_.InfoOf(folder + "/ŻÓŁW.cbr", info));
  // "ĄĘ\r\n" is 6 bytes: each of the two letters takes two bytes in UTF-8, then CR and LF.
  EXPECT_EQ(info.size, 6u);
  // Removal through the layer must leave the folder empty.
  ASSERT_FALSE(files_.Remove(folder + "/ŻÓŁW.cbr"));
  EXPECT_TRUE(fs::is_empty(PathOf(folder)));
}

TEST_F(FileSystemTest, FailuresComeWithTheirCause) {
  fs::create_directory(folder_ / "folder");
  WriteOtherwise(In("log.cbr"), "log\r\n");
  // Each case pairs one failing step through the layer with the cause it must report. All cases
  // share file, so every failing Open must leave it at kNoFile.
  struct Case {
    const char* what;
    std::function<FileError()> step;
    FileCause cause;
  };
  FileHandle file = kNoFile;
  const Case cases[] = {
      {"reading a missing file", [&] { return files_.Open(In("none.cbr"), OpenMode::Read, file); },
       FileCause::NotFound},
      {"writing a missing file in place", [&] { return files_.Open(In("none.cbr"), OpenMode::Write, file); },
       FileCause::NotFound},
      {"making a file in a missing folder",
       [&] { return files_.Open(In("none/log.cbr"), OpenMode::WriteCreate, file); }, FileCause::NotFound},
      {"writing a folder", [&] { return files_.Open(In("folder"), OpenMode::WriteCreate, file); },
       FileCause::IsFolder},
      {"a missing file's info", [&] {
         FileInfo info;
         return files_.InfoOf(In("none.cbr"), info);
       },
       FileCause::NotFound},
      {"renaming a missing file", [&] { return files_.Rename(In("none.cbr"), In("log.cbr"), true); },
       FileCause::NotFound},
      {"removing a missing file", [&] { return files_.Remove(In("none.cbr")); }, FileCause::NotFound},
      {"syncing a missing folder", [&] { return files_.SyncFolder(In("none")); }, FileCause::NotFound},
      {"syncing a file as a folder", [&] { return files_.SyncFolder(In("log.cbr")); }, FileCause::NotFolder},
  };
  for (const Case& c : cases) {
    const FileError error = c.step();
    EXPECT_EQ(error.cause, c.cause) << c.what << ": " << SystemText(error);
    // Besides the cause, the error keeps the system's own nonzero code, which SystemText turns
    // into words.
    EXPECT_NE(error.code, 0) << c.what << ": the system's own number is kept";
    EXPECT_EQ(file, kNoFile) << c.what;
  }
  // No failing step, the rename onto log.cbr among them, may change the existing file.
  EXPECT_EQ(ReadBack(In("log.cbr")), "log\r\n");
}

// The causes no test can bring about on a healthy disk, from the system's own numbers.
TEST(SystemError, TheOperatorsCausesFromTheSystemsNumbers) {
  // Each system number goes straight through SystemError, since these causes cannot be produced on
  // a healthy disk.
  struct Case {
    int code;
    FileCause cause;
  };
#ifdef _WIN32
  const Case cases[] = {
      {ERROR_DISK_FULL, FileCause::NoSpace},         {ERROR_HANDLE_DISK_FULL, FileCause::NoSpace},
      {1295 /* ERROR_DISK_QUOTA_EXCEEDED */, FileCause::OverQuota}, {ERROR_WRITE_PROTECT, FileCause::ReadOnlyDisk},
      {ERROR_CRC, FileCause::DeviceError},           {ERROR_LOCK_VIOLATION, FileCause::Locked},
      {ERROR_SHARING_VIOLATION, FileCause::Other},   {ERROR_FILENAME_EXCED_RANGE, FileCause::NameTooLong},
  };
  // A code that maps to Other, so SystemText has no words of the program's own and must use the
  // system's.
  const int other = ERROR_SHARING_VIOLATION;
#else
  const Case cases[] = {
      {ENOSPC, FileCause::NoSpace},        {EDQUOT, FileCause::OverQuota},  {EROFS, FileCause::ReadOnlyDisk},
      {EIO, FileCause::DeviceError},       {EWOULDBLOCK, FileCause::Locked}, {EMLINK, FileCause::Other},
      {ENAMETOOLONG, FileCause::NameTooLong},
  };
  const int other = EMLINK;
#endif
  for (const Case& c : cases) {
    const FileError error = SystemError(c.code);
    EXPECT_EQ(error.cause, c.cause) << c.code;
    EXPECT_EQ(error.code, c.code);
  }
  // A cause without words of ours is told in the system's, as one line.
  const std::string text = SystemText(SystemError(other));
  EXPECT_FALSE(text.empty());
  // The text must hold neither CR nor LF.
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

#ifndef _WIN32
TEST_F(FileSystemTest, PermissionsOfTheReplacedFileAreKept) {
  const std::string path = In("private.cbr");
  const FileHandle file = Open(path, OpenMode::WriteCreate);
  // 0600 is read and write for the owner only; std::filesystem and the layer's InfoOf must both
  // read back exactly those bits.
  ASSERT_FALSE(files_.SetPermissions(file, 0600));
  Close(file);
  EXPECT_EQ(fs::status(PathOf(path)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  FileInfo info;
  ASSERT_FALSE(files_.InfoOf(path, info));
  EXPECT_EQ(info.permissions, 0600u);
}
#endif

}  // namespace
}  // namespace kestavola

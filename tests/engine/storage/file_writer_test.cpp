/*
 * Checks a writer that replaces files on a thread of its own: that the newest bytes win, that
 * encodings run on that thread, that flushing and the application's ends wait for it, and that
 * failures reach whoever asks. Because a fast writer could hide a missing wait, most tests put a
 * Gate in front of the queue. They queue their writes behind it, open it, and at once call
 * whatever is expected to wait.
 */
#include "engine/storage/file_writer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

#include "engine/base/service.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using FileWriterTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Holds a writer up in a write that stands in front of all others: its temporary file is a pipe,
/// which cannot be opened until the other end is. That end is opened a while after `Open`, so
/// that whoever does not wait for the writer finds the later writes still undone.
class Gate {
 public:
  // The pipe has to exist before the write is queued, or the writer would create an ordinary file
  // under that name and not be held up.
  explicit Gate(FileWriter& writer, const std::string& folder) : path_(folder + "/gate") {
    EXPECT_EQ(mkfifo((path_ + ".tmp").c_str(), 0600), 0);
    writer.Replace(path_, "gate");
  }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;
  ~Gate() {
    // The opener uses path_, and destroying a thread that can still be joined ends the program.
    if (opener_.joinable()) opener_.join();
  }

  void Open() {
    opener_ = std::thread([this] {
      std::this_thread::sleep_for(kHold);
      const int end = open((path_ + ".tmp").c_str(), O_RDONLY | O_CLOEXEC);
      // Reads until the writer closes its end. Closing this end sooner could make the writer's own
      // write fail for want of a reader.
      char bytes[16];
      while (read(end, bytes, sizeof bytes) > 0) continue;
      close(end);
    });
  }

 private:
  static constexpr std::chrono::milliseconds kHold{100};

  std::string path_;
  std::thread opener_;
};

TEST_F(FileWriterTest, FlushWaitsForTheNewestBytesOfEveryFile) {
  FileWriter writer;
  Gate gate(writer, Folder());
  // All three are queued while the gate holds the writer, so the later ones replace bytes not yet
  // written.
  for (const char* bytes : {"a1", "a2", "a3"}) writer.Replace(Folder() + "/a", bytes);
  writer.Replace(Folder() + "/b", "b1", Files::Durability::Disk);
  EXPECT_FALSE(Files::Exists(Folder() + "/a"));

  gate.Open();
  writer.Flush();
  EXPECT_EQ(Files::Read(Folder() + "/a"), "a3");
  EXPECT_EQ(Files::Read(Folder() + "/b"), "b1");
  // The exact list also rules out temporary files left behind.
  EXPECT_THAT(Files::List(Folder()), ElementsAre("a", "b", "gate"));
}

TEST_F(FileWriterTest, TheNewestWriteOfAFileIsEncodedOffTheMainLoop) {
  // Set on the writer's thread and read after Flush, which has waited for that write. Like the
  // encodings, it is declared before the writer, so it outlives any use the writer makes of it.
  std::thread::id encoder;
  const FileWriter::Encoding upper = [&](std::string_view bytes) {
    encoder = std::this_thread::get_id();
    std::string encoded(bytes);
    for (char& unit : encoded) unit = static_cast<char>(std::toupper(unit));
    return encoded;
  };
  // Stands for an encoding that fails. The exception must not escape on the writer's thread but
  // turn up as a failure of that file, which is then not created.
  const FileWriter::Encoding broken = [](std::string_view) -> std::string {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), "encoding");
  };
  FileWriter writer;
  Gate gate(writer, Folder());
  // Each newer write brings its own encoding, or none, in place of the older one's.
  writer.Replace(Folder() + "/plain", "p1", Files::Durability::Process, upper);
  writer.Replace(Folder() + "/plain", "p2");
  writer.Replace(Folder() + "/encoded", "e1");
  writer.Replace(Folder() + "/encoded", "e2", Files::Durability::Process, upper);
  writer.Replace(Folder() + "/broken", "b1", Files::Durability::Process, broken);
  gate.Open();
  writer.Flush();
  EXPECT_EQ(Files::Read(Folder() + "/plain"), "p2");
  EXPECT_EQ(Files::Read(Folder() + "/encoded"), "E2");
  EXPECT_NE(encoder, std::this_thread::get_id());
  EXPECT_FALSE(Files::Exists(Folder() + "/broken"));
  EXPECT_THAT(writer.TakeFailures(Folder() + "/broken"), ElementsAre(HasSubstr("encoding")));
}

// Tries the three ends in turn, each with the application's own writer and a fresh application.
TEST_F(FileWriterTest, TheApplicationWaitsForTheWriterWhenItPausesQuitsOrEnds) {
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"pause", [this] { app->SetPaused(true); }},
      {"quit", [this] { app->Quit(); }},
      {"end", [this] { app.reset(); }},
  };
  for (const auto& [name, end] : ends) {
    const std::string path = Folder() + "/" + name;
    {
      // The writer is used only while the gate is built, so the "end" case may destroy the
      // application before the gate's scope closes.
      Gate gate(Service<FileWriter>(), Folder());
      Service<FileWriter>().Replace(path, name);
      gate.Open();
      end();
    }
    EXPECT_EQ(Files::Read(path), name);
    Files::Delete(Folder() + "/gate");
    // Does nothing after "end", which has already destroyed the application; the other two cases
    // still have theirs.
    app.reset();
    app.emplace(options);
  }
}

TEST_F(FileWriterTest, EachFailureIsToldOnceToWhoAsksForItsFile) {
  const std::string missing = Folder() + "/missing/file";
  const std::string large = Folder() + "/large";
  const std::string fine = Folder() + "/fine";
  {
    FileWriter writer;
    writer.Replace(missing, "bytes");
    writer.Replace(fine, "bytes");
    // The flush belongs inside the limit: the writing happens on the other thread, and a write
    // done after the limit is lifted would succeed. 10,000 bytes exceed the 4096 allowed.
    WithFileSizeLimit(4096, [&] {
      writer.Replace(large, std::string(10'000, 'x'));
      writer.Flush();
    });
    EXPECT_THAT(writer.TakeFailures(fine), IsEmpty());
    EXPECT_THAT(writer.TakeFailures(missing), ElementsAre(HasSubstr("missing/file")));
    // Asking takes the failures away, so a second question finds none.
    EXPECT_THAT(writer.TakeFailures(missing), IsEmpty());
    EXPECT_FALSE(Files::Exists(large));
    // The one not asked for is logged when the writer ends.
    EXPECT_FALSE(WasLogged("large.tmp"));
  }
  EXPECT_TRUE(WasLogged("large.tmp"));
  EXPECT_EQ(Files::Read(fine), "bytes");
}

}  // namespace
}  // namespace engine

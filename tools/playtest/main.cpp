/*
 * Turns a command line into one run of the game. Each verb's flags fill the members of Playtest
 * while the line is parsed, and the chosen verb is only remembered then; Play later builds the
 * session from those members and calls it. The run ends with a line of figures and an exit code
 * that tells whether anything failed.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/command_line.h"
#include "engine/storage/files.h"
#include "playtest/bench.h"
#include "playtest/campaign/campaign.h"
#include "playtest/gallery/gallery.h"
#include "playtest/kept_clock.h"
#include "playtest/monkey.h"
#include "playtest/report.h"
#include "playtest/script.h"

namespace playtest {
namespace {

/// A data folder for a run that was given none.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp replaces the six X's in place, so afterwards path_ holds the real name. The member's
    // initialiser has run before this body starts.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  }
  ~ScratchFolder() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& Path() const { return path_; }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "cloudacre-playtest-XXXXXX";
};

class Playtest {
 public:
  Playtest() {
    // Exactly one verb must be given, so verb_ is set once parsing succeeds.
    commandLine_.require_subcommand(1);
    AddScript();
    AddCampaign();
    AddMonkey();
    AddGallery();
    AddBench();
  }

  int Run(int argc, char** argv) {
    return app::RunProgram(commandLine_, argc, argv, [this] { return Play(); });
  }

 private:
  using Verb = std::function<void(Session&, Report&)>;

  CLI::App& AddVerb(std::string name, std::string purpose, Verb verb) {
    CLI::App& flags = *commandLine_.add_subcommand(std::move(name), std::move(purpose));
    app::AddCommonFlags(flags, options_, settingsFile_);
    flags.add_option("--seed", options_.seed, "The same seed gives the same run")
        ->check(app::SeedNumber());
    // The callback only stores the verb. Running it here would start the game in the middle of
    // parsing, before Play has settled the data folder and the clock.
    flags.callback([this, verb = std::move(verb)] { verb_ = verb; });
    return flags;
  }

  void AddScript() {
    CLI::App& flags = AddVerb("script", "Plays a scenario", [this](Session& session, Report&) {
      if (!shotFolder_.empty()) session.options.display = Display::Offscreen;
      Script(session, shotFolder_).PlayFile(scriptFile_);
    });
    flags.add_option("FILE", scriptFile_, "The scenario")->required();
    flags.add_option("--shots", shotFolder_, "Where its screenshots go")->type_name("DIR");
    app::AddSizeFlag(flags, options_);
  }

  void AddCampaign() {
    CLI::App& flags =
        AddVerb("campaign", "Plays the quest list", [this](Session& session, Report& report) {
          if (!campaign_.shotFolder.empty()) session.options.display = Display::Offscreen;
          Campaign(session, campaign_).Play(report);
        });
    flags.add_option("--until", campaign_.until, "Stops when this quest comes up")
        ->type_name("QUEST");
    flags.add_option("--restart-every", campaign_.restartEvery, "Closes and starts the game")
        ->type_name("SECONDS")
        ->check(app::PositiveNumber());
    flags.add_option("--shots", campaign_.shotFolder, "Where a picture of each quest's hint goes")
        ->type_name("DIR");
    const auto readGameMinutes = [this](const std::vector<double>& bounds) {
      // Equal bounds pass, so 20 20 is accepted and 30 20 is refused. The two calls of at() rely
      // on expected(2) below.
      if (bounds.at(0) > bounds.at(1)) {
        throw CLI::ValidationError("--game-minutes", "LEAST is more than MOST");
      }
      campaign_.gameMinutes = bounds;
    };
    flags
        .add_option_function<std::vector<double>>(
            "--game-minutes", readGameMinutes,
            "Fails unless the run takes from LEAST to MOST minutes of play")
        ->type_name("LEAST MOST")
        ->expected(2)
        ->check(app::NonNegativeNumber());
    app::AddSizeFlag(flags, options_);
  }

  void AddMonkey() {
    CLI::App& flags =
        AddVerb("monkey", "Plays at random", [this](Session& session, Report& report) {
          Monkey monkey(session);
          monkey.Play(minutes_);
          report.Add("frames", static_cast<double>(session.Frames()));
          report.Add("roomsEntered", monkey.RoomsEntered());
        });
    flags.add_option("--minutes", minutes_, "Of game time")
        ->required()
        ->check(app::PositiveNumber());
  }

  void AddBench() {
    CLI::App& flags =
        AddVerb("bench", "Measures the game's speed",
                [this](Session& session, Report& report) { Bench(session, scale_).Run(report); });
    flags.add_option("--scale", scale_, "Multiplies the resources")->check(CLI::Range(1, 100));
  }

  void AddGallery() {
    CLI::App& flags = AddVerb("gallery", "Takes a picture of everything",
                              [this](Session& session, Report& report) {
                                session.options.display = Display::Offscreen;
                                Gallery gallery(session, shotFolder_, language_);
                                gallery.ShootSets(only_);
                                report.Add("pictures", gallery.Pictures());
                              });
    flags.add_option("DIR", shotFolder_, "Where the pictures go")->required();
    flags.add_option("--language", language_, "English or Spanish")->type_name("NAME");
    const auto isASet = [](const std::string& prefix) {
      // An empty string tells CLI11 that the value is valid, and any other text is the error to
      // show. The sets are constants at namespace scope, constructed before main parses anything.
      return Gallery::HasSets(prefix) ? "" : fmt::format("no set's name begins with {}", prefix);
    };
    flags.add_option("--only", only_, "Just the sets whose names begin so")
        ->type_name("PREFIX")
        ->check(CLI::Validator(isASet, ""));
    app::AddSizeFlag(flags, options_);
  }

  int Play() {
    // Made only when it is used, since a run that is killed cannot remove it.
    std::optional<ScratchFolder> scratch;
    if (options_.dataFolder.empty()) options_.dataFolder = scratch.emplace().Path();
    KeptClock clock(options_.dataFolder);
    // A kept time replaces the default or given one, so a second run on the same folder goes on
    // from where the first stopped. A damaged clock throws here, before a session exists.
    if (const std::optional<DateTime> kept = clock.Read()) options_.now = kept;

    Session session(options_, Settings::Load(settingsFile_));
    // This has to come before the verb, which starts the game: a listener added later would miss
    // that start, and its saves would not keep the clock.
    clock.Follow(session);
    Report report;
    Guard("stuck", [&] { verb_(session, report); });
    // Quitting has a guard of its own, separate from the verb's.
    Guard("quit", [&] { session.Quit(); });
    // The last time is kept after quitting, and only if the folder exists, as a run may end
    // without having made it. This precedes the report, so that a failure to write still counts in
    // it and in the exit code.
    if (Files::Exists(options_.dataFolder)) clock.Keep(*session.options.now);
    report.Print(FailureCount());
    return FailureCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  CLI::App commandLine_{"Plays Cloudacre without a screen, on a simulated clock.", "playtest"};
  // Fixed defaults for seed and time make two runs without flags, each on a fresh folder, start
  // alike.
  ApplicationOptions options_{.seed = 1, .now = DateTime::Of(2026, 6, 1, 12)};
  Verb verb_;
  CampaignOptions campaign_;
  std::string settingsFile_;
  std::string scriptFile_;
  // Script and gallery share this member, which works because only one verb is parsed per run. The
  // campaign keeps its own in campaign_.
  std::string shotFolder_;
  std::string language_ = "English";
  std::string only_;
  double minutes_ = 0;
  int scale_ = 1;
};

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  // Line buffering makes each finished line appear at once even when the output is a pipe or a
  // file, so a run that is killed leaves its progress behind. It must be set before anything is
  // printed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return playtest::Playtest().Run(argc, argv);
}

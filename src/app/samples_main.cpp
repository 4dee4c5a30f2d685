/*
 * Runs the sample scenes of the backend SDK in a window, with the same flags as the game but a
 * data folder of its own. The settings file supplies only the backend's section, which is passed
 * on when the scenes are defined.
 */
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "service_sdk/samples/sample_scenes.h"

namespace {

/// The file is one like the game's; only this key is read.
struct SampleSettings {
  service_sdk::BackendSettings backend;

  void Describe(engine::Fields& field) { field("backend", backend); }
};

SampleSettings LoadSettings(const std::string& path) {
  // No path means the built-in defaults, but a path that was given must lead to a file. The
  // exception below reaches RunProgram, which prints it and returns a failure status.
  if (path.empty()) return {};
  const std::optional<std::string> json = engine::Files::Read(path);
  if (!json) throw std::runtime_error("there is no file " + path);
  SampleSettings settings;
  engine::ReadJson(engine::JsonNode::Parse(*json, path), settings);
  return settings;
}

}  // namespace

// Only running out of memory can fail before the command line is read.
int main(int argc, char** argv) try {
  engine::ApplicationOptions options{.title = "Backend SDK samples",
                                     .dataFolder = app::DefaultDataFolder("cloudacre-samples"),
                                     .display = engine::Display::Window};
  std::string settingsFile;
  CLI::App commandLine("The sample scenes of the backend SDK.", "sdk_samples");
  app::AddCommonFlags(commandLine, options, settingsFile);
  app::AddSizeFlag(commandLine, options);

  return app::RunProgram(commandLine, argc, argv, [&] {
    // Declared before the application and so destroyed after it: references to the backend
    // settings stay valid while the scenes run.
    const SampleSettings settings = LoadSettings(settingsFile);
    engine::Application application(options);
    // The scenes have to be defined before one of them can be loaded.
    service_sdk::DefineSampleScenes(settings.backend);
    engine::Scenes::Load(service_sdk::kMainSampleScene);
    application.Run();
    return EXIT_SUCCESS;
  });
} catch (const std::exception& error) {
  return app::Failed("sdk_samples", error);
}

/*
 * Maps asset addresses to files below the program's asset folder, reads them, and keeps a queue of
 * loads for the next frame.
 */
#include "engine/assets/assets.h"

#include <filesystem>

#include "engine/storage/files.h"

namespace engine {
namespace {

struct PendingLoads {
  std::vector<std::function<void()>> loads;
};

/// The folder "assets" beside the folder that holds the running program.
const std::string& Root() {
  // A program at /opt/game/bin/game gives /opt/game/assets. The link is read once, on first use.
  static const std::string root =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return root;
}

bool StaysInsideRoot(std::string_view address) {
  // The added slashes make .. a whole step wherever it stands: data/.. is caught at its end, while
  // a..b passes.
  const std::string steps = fmt::format("/{}/", address);
  return steps.find("/../") == steps.npos && !address.starts_with('/') &&
         address.find('\0') == address.npos;
}

}  // namespace

std::optional<std::string> Assets::PathOf(std::string_view address) {
  std::string path = fmt::format("{}/{}", Root(), address);
  if (!StaysInsideRoot(address) || !Files::Exists(path)) return std::nullopt;
  return path;
}

std::string Assets::Read(std::string_view address) {
  const std::optional<std::string> path = PathOf(address);
  std::optional<std::string> bytes = path ? Files::Read(*path) : std::nullopt;
  if (!bytes) throw std::runtime_error(fmt::format("the asset {} is missing", address));
  return *std::move(bytes);
}

std::vector<std::string> Assets::List(std::string_view folder) {
  const std::optional<std::string> path = PathOf(folder);
  return path ? Files::List(*path) : std::vector<std::string>();
}

JsonNode Assets::ReadJsonNode(std::string_view address) {
  return JsonNode::Parse(Read(address), std::string(address), JsonMode::Strict);
}

void Assets::Enqueue(std::function<void()> load) {
  Service<PendingLoads>().loads.push_back(std::move(load));
}

void Assets::CompleteLoads() {
  // Takes the list out first, so a load that queues another does not disturb this loop, and the
  // new one waits for the next call.
  for (const auto& load : std::exchange(Service<PendingLoads>().loads, {})) Guard("load", load);
}

}  // namespace engine

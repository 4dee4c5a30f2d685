// Cuts the rendered sheets into sprites and packs those into atlas pages, with an index.

#include <fmt/format.h>
#include <fmt/os.h>

#include <filesystem>
#include <future>
#include <map>
#include <span>

#include "page.h"

namespace pack_atlas {
namespace {

// TRUNC empties an earlier index, so that a shorter one leaves no tail of the old text behind.
constexpr int kOverwrite = fmt::file::WRONLY | fmt::file::CREATE | fmt::file::TRUNC;

/// `paths` holds each sheet followed by its rendering.
std::map<std::string, Cutout> CutSheets(std::span<char*> paths) {
  // Sheets are cut in parallel but collected in the order of the arguments, so the same input
  // reports the same twin first. An exception from a task is rethrown by its get().
  std::vector<std::future<std::vector<Cutout>>> sheets;
  for (std::size_t i = 0; i < paths.size(); i += 2) {
    sheets.push_back(std::async(std::launch::async, CutSheet, paths[i], paths[i + 1]));
  }
  std::map<std::string, Cutout> sprites;
  for (auto& sheet : sheets) {
    for (Cutout& sprite : sheet.get()) {
      const std::string name = sprite.name;
      // Names must be unique over all sheets and atlases, not just within one.
      if (const auto twin = sprites.find(name); twin != sprites.end()) {
        throw std::runtime_error(
            fmt::format("{}: sprite \"{}\" is also in {}", sprite.sheet, name, twin->second.sheet));
      }
      sprites.emplace(name, std::move(sprite));
    }
  }
  return sprites;
}

// The pages point into `sprites`, which must therefore outlive them.
std::vector<Page> PackPages(const std::map<std::string, Cutout>& sprites) {
  std::map<std::string, std::vector<const Cutout*>> atlases;
  for (const auto& [name, sprite] : sprites) atlases[sprite.atlas].push_back(&sprite);
  std::vector<Page> pages;
  for (auto& [atlas, waiting] : atlases) {
    pages.emplace_back(atlas, waiting);
    // The constructor of Page takes what it places out of `waiting` and throws if it places
    // nothing, so this loop ends. The pages of an atlas "main" are called main, main_2, main_3 and
    // so on.
    for (int number = 2; !waiting.empty(); ++number) {
      fmt::print(stderr, "warning: {} sprites of the atlas {} spill onto page {}\n", waiting.size(),
                 atlas, number);
      pages.emplace_back(fmt::format("{}_{}", atlas, number), waiting);
    }
  }
  return pages;
}

void WritePages(const std::vector<Page>& pages, const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::future<void>> writes;
  std::vector<std::string> entries;
  for (const Page& page : pages) {
    for (const int density : {1, kDensity}) {
      // The tasks hold pointers to the pages, so `pages` must stay unchanged until each get()
      // below has returned.
      writes.push_back(std::async(std::launch::async, &Page::Write, &page, folder, density));
    }
    entries.push_back(page.Describe());
  }
  // Waits for the images before the index is opened: if one fails, its exception leaves here and
  // the old index stays as it was.
  for (auto& write : writes) write.get();
  fmt::ostream index = fmt::output_file(folder + "/index.json", kOverwrite);
  index.print("[{}]\n", fmt::join(entries, ",\n"));
}

}  // namespace
}  // namespace pack_atlas

int main(int argc, char** argv) {
  // The program's name, the folder and pairs of paths make an even count: one sheet gives 4. With
  // the folder alone, the index is an empty list.
  if (argc < 2 || argc % 2 != 0) {
    fmt::print(stderr, "usage: pack_atlas OUT_DIR [SHEET.svg RENDERING.png]...\n");
    return 2;
  }
  try {
    const auto sprites = pack_atlas::CutSheets({argv + 2, argv + argc});
    pack_atlas::WritePages(pack_atlas::PackPages(sprites), argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}

/*
 * The command line for measuring win rates. It either prints a table for chosen layouts or reports
 * on the level lists, tuning them first if asked. Errors thrown on the way end up in main, which
 * prints them and fails.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "level_lists.h"
#include "puzzle/rules/board.h"
#include "reference_player.h"

namespace pellora::levels {
namespace {

struct Options {
  std::string assets = "assets";
  int games = 400;
  bool tune = false;
  std::vector<int> layouts;
  std::vector<int> kinds = {4, 6, 8, 10, 12, 14};
};

void ReportLayouts(const ResourceFolder& assets, const Options& options) {
  fmt::print("kinds ");
  for (const int kinds : options.kinds) fmt::print("{:>6}", kinds);
  for (const int id : options.layouts) {
    const auto layout = AdvanceBoardLayoutData::Load(id, assets);
    fmt::print("\n{:<6}", id);
    for (const int kinds : options.kinds) {
      // Five digits and the percent sign fill the six columns of the heading above.
      fmt::print("{:>5.0f}%", WinRate(layout, kinds, {.games = options.games}) * 100);
    }
  }
  fmt::print("\n");
}

bool Run(const Options& options) {
  const ResourceFolder assets(options.assets);
  // Layouts take the place of the level lists, and there is no curve to miss, so this succeeds.
  if (!options.layouts.empty()) {
    ReportLayouts(assets, options);
    return true;
  }
  // Tuning rewrites the files, and the report then reads them back.
  if (options.tune) TuneLevelLists(assets, options.games);
  return ReportLevelLists(assets, options.games);
}

}  // namespace
}  // namespace pellora::levels

int main(int argc, char** argv) {
  pellora::levels::Options options;
  CLI::App app("Measures how often a reference player wins each level.", "pellora-levels");
  app.add_option("--assets", options.assets, "The folder of asset sources")->capture_default_str();
  app.add_option("--games", options.games, "Deals played for each figure")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  auto* tune = app.add_flag("--tune", options.tune, "First set the level lists' kind counts");
  auto* layout =
      app.add_option("--layout", options.layouts, "Measure these layouts instead")->excludes(tune);
  app.add_option("--kinds", options.kinds, "The kind counts to deal onto those layouts")
      ->check(CLI::Range(1, pellora::Board::kMostKindsDealt))
      ->needs(layout);
  // Returns from main by itself on --help or a bad argument.
  CLI11_PARSE(app, argc, argv);

  try {
    // A missed curve also gives a failing exit code, so a script can tell.
    return pellora::levels::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellora-levels: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

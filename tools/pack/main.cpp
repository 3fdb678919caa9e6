// Turns the sources in content/ into what the game loads, one output a run. cmake/content.cmake
// holds the rules that call it.

#include <algorithm>
#include <cstdio>

#include "tools/pack/atlas.h"
#include "tools/pack/creatures.h"
#include "tools/pack/references.h"
#include "tools/pack/sound.h"
#include "tools/pack/svg.h"
#include "tools/pack/tables.h"

namespace zv::pack {
namespace {

void PackAtlas(const Path& output, const Paths& sources) {
  WriteAtlas(LoadSprites(sources), output);
}

// Uses the first source alone; at() throws if there is none.
void PackTexture(const Path& output, const Paths& sources) {
  SpriteFromSvgFile(sources.at(0)).bitmap.Save(output);
}

struct Step {
  std::string_view name;
  void (*run)(const Path& output, const Paths& sources);
};

// PackAtlas and PackTexture adapt their work to the signature that the table needs. A new step
// needs only an entry here.
constexpr Step kSteps[] = {
    {"atlas", PackAtlas},       {"creatures", PackCreatures}, {"texture", PackTexture},
    {"table", PackTable},       {"strings", PackStrings},     {"sound", PackSound},
    {"check", CheckReferences},
};

void Run(const std::vector<std::string_view>& arguments) {
  // STEP and OUTPUT suffice here, so a step may be run with no sources and has to cope with that
  // itself.
  if (arguments.size() < 2) throw std::runtime_error("usage: zovevuva-pack STEP OUTPUT SOURCE...");
  // Compares the argument with each entry's `name`; the end of the table means no match.
  const Step* step = std::ranges::find(kSteps, arguments[0], &Step::name);
  if (step == std::end(kSteps)) {
    throw std::runtime_error("unknown step " + std::string(arguments[0]));
  }
  step->run(arguments[1], {arguments.begin() + 2, arguments.end()});
}

}  // namespace
}  // namespace zv::pack

int main(int argc, char** argv) {
  try {
    zv::pack::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // Every step reports failure by throwing; the exit status of 1 tells the calling build.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

/*
 * Draws figures in their poses from SVG templates, and packs them with the remaining sources into
 * the atlas that the output's name selects. DrawFigures reads the lists that lie beside
 * figures.tsv and keeps the pairs of figure and pose that AtlasOf assigns to this atlas. Draw
 * merges the cells of figure, palette and pose into one set of values, fills the fragments of each
 * layer with them, and puts the joined layers into figure.svg. Mirrored shapes are expanded last,
 * in the finished text.
 */
#include "tools/pack/creatures.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "tools/pack/atlas.h"
#include "tools/pack/svg.h"
#include "tools/pack/tsv.h"
#include "tools/pack/unique_keys.h"

namespace zv::pack {
namespace {

constexpr int kAtlasCount = 6;
constexpr int kStillsAtlas = 0;
// Each is a folder of fragments, a column of the lists and a placeholder of figure.svg.
constexpr std::string_view kLayers[] = {"backs", "ears",   "bodies", "marks",
                                        "eyes",  "mouths", "fronts"};

// What stands for each {placeholder}.
using Values = decltype(TsvRow::cells);

std::vector<TsvRow> ReadWithLayers(const Path& file, std::vector<std::string_view> columns) {
  std::ranges::copy(kLayers, std::back_inserter(columns));
  return ReadTsv(file, columns);
}

std::vector<TsvRow> ReadPalettes(const Path& file) {
  std::vector<TsvRow> palettes = ReadTsv(file, {"Name", "Light", "Fur", "Dark", "Accent"});
  UniqueKeys names("palette");
  for (const TsvRow& palette : palettes) names.Add(palette.RequiredText("Name"), palette.place);
  return palettes;
}

// The result points into `palettes`, which must outlive it.
const TsvRow& PaletteOf(const TsvRow& figure, const std::vector<TsvRow>& palettes) {
  const std::string name = figure.RequiredText("Palette");
  for (const TsvRow& palette : palettes) {
    if (palette.Text("Name") == name) return palette;
  }
  throw ContentError(figure.place, fmt::format("there is no palette \"{}\"", name));
}

std::string FillIn(const Path& file, const Values& values) {
  const std::string text = ReadFile(file);
  // Once the fragments are joined, a fault could no longer be traced to its file.
  CheckSvg(text, {file});
  std::string filled;
  std::size_t done = 0;
  for (std::size_t open; (open = text.find('{', done)) != std::string::npos;) {
    // A placeholder must close on its own line. If neither a brace nor a line end follows, `close`
    // is the text's size, where a string reads as a null character, and the check below reports
    // it.
    const std::size_t close = std::min(text.find_first_of("}\n", open), text.size());
    const std::string name = text.substr(open + 1, close - open - 1);
    const auto value = values.find(name);
    if (value == values.end() || text[close] != '}') {
      throw ContentError(PlaceOfOffset(text, open, {file}),
                         fmt::format("no value for {{{}}}", name));
    }
    // The value goes in as it is and is not searched for placeholders again, so a fragment has to
    // be filled in before it becomes a value itself.
    filled += text.substr(done, open - done) + value->second;
    done = close + 1;
  }
  return filled + text.substr(done);
}

// The rasteriser has no <use>, so <pair> stands for a shape and its mirror image.
std::string MirrorPairs(std::string svg) {
  constexpr std::string_view kOpen = "<pair>";
  constexpr std::string_view kClose = "</pair>";
  for (std::size_t close; (close = svg.find(kClose)) != std::string::npos;) {
    // The first closing tag and the last opening one before it enclose the innermost pair. Its
    // content holds no further pair tags, so each round removes one pair, and an outer pair then
    // doubles the expanded inner one.
    const std::size_t open = svg.rfind(kOpen, close);
    if (open == std::string::npos) break;
    const std::string half = svg.substr(open + kOpen.size(), close - open - kOpen.size());
    // The mirror axis is x = 0 in the coordinates around the pair.
    svg.replace(open, close + kClose.size() - open,
                fmt::format(R"svg({0}<g transform="scale(-1 1)">{0}</g>)svg", half));
  }
  return svg;
}

std::string JoinFragments(const TsvRow& row, std::string_view layer, const Values& values) {
  std::string joined;
  // A cell can list several fragments, parted by spaces, and later ones are drawn over earlier
  // ones. An empty cell gives an empty layer.
  for (const std::string& name : Split(row.Text(layer), ' ')) {
    if (name.empty()) continue;
    const Path fragment = Path(layer) / (name + ".svg");
    // Fragments are looked up beside the list that names them: "round" under "eyes" is
    // eyes/round.svg in that folder.
    const Path file = row.place.file.parent_path() / fragment;
    if (!exists(file)) throw ContentError(row.place, "there is no " + fragment.string());
    joined += FillIn(file, values);
  }
  return joined;
}

Sprite Draw(const TsvRow& figure, const TsvRow& palette, const TsvRow& pose) {
  Values values;
  for (const TsvRow* row : {&figure, &palette, &pose}) {
    // insert keeps a key that is already there, so the figure wins over the palette and the
    // palette over the pose. Name, which both figure and palette have, stays the figure's.
    values.insert(row->cells.begin(), row->cells.end());
  }
  for (std::string_view layer : kLayers) {
    // A figure with a beak gets no mouth from a laughing pose.
    const bool posed = pose.cells.contains(layer) && figure.cells.contains(layer);
    // Replaces the fragment names from the cell by the drawn layer. A layer without fragments gets
    // an empty value, which figure.svg still needs for its placeholder.
    values[std::string(layer)] = JoinFragments(posed ? pose : figure, layer, values);
  }
  const std::string svg = FillIn(figure.place.file.parent_path() / "figure.svg", values);
  return SpriteFromSvg(figure.RequiredText("Name") + pose.Text("Suffix"), MirrorPairs(svg),
                       figure.place);
}

// None for a pose that the figure does not take. The still picture is a frame too, and stays with
// the others: a batch draws by atlas, so a creature that changed atlas would flicker in a crowd.
std::optional<int> AtlasOf(const TsvRow& figure, const TsvRow& pose) {
  if (figure.Text("Atlas").empty()) {
    // A figure without an atlas number is drawn just once, in the pose with no suffix, and goes to
    // the atlas for stills.
    return pose.Text("Suffix").empty() ? std::optional(kStillsAtlas) : std::nullopt;
  }
  const int atlas = figure.Number("Atlas");
  if (atlas < 0 || atlas >= kAtlasCount) {
    throw ContentError(figure.place, fmt::format("Atlas must be 0 to {}", kAtlasCount - 1));
  }
  return atlas;
}

std::vector<Sprite> DrawFigures(const Path& list, std::string_view atlas_name) {
  const Path folder = list.parent_path();
  const std::vector<TsvRow> palettes = ReadPalettes(folder / "palettes.tsv");
  const std::vector<TsvRow> poses =
      ReadWithLayers(folder / "poses.tsv", {"Suffix", "Move", "Shadow", "Sway", "Flap", "Gape"});
  std::vector<Sprite> sprites;
  for (const TsvRow& figure : ReadWithLayers(list, {"Name", "Atlas", "Palette", "FaceY"})) {
    for (const TsvRow& pose : poses) {
      const std::optional<int> atlas = AtlasOf(figure, pose);
      // For atlas 3 the output must have the stem "nubi3". Figures of other atlases are skipped
      // before anything is drawn.
      if (!atlas || fmt::format("nubi{}", *atlas) != atlas_name) continue;
      sprites.push_back(Draw(figure, PaletteOf(figure, palettes), pose));
    }
  }
  return sprites;
}

}  // namespace

void PackCreatures(const Path& output, const Paths& sources) {
  const auto list = std::ranges::find(sources, "figures.tsv", &Path::filename);
  if (list == sources.end()) throw std::runtime_error("figures.tsv is not among the sources");
  Paths others = sources;
  // The empty last part adds a slash, so that "creatures/" does not match "creatures2/x.svg". What
  // lies in the folder are lists and fragments with placeholders, which LoadSprites must not take
  // for finished sprites.
  std::erase_if(others, [folder = (list->parent_path() / "").string()](const Path& source) {
    return source.string().starts_with(folder);
  });
  std::vector<Sprite> sprites = DrawFigures(*list, output.stem().string());
  std::ranges::move(LoadSprites(others), std::back_inserter(sprites));
  WriteAtlas(sprites, output);
}

}  // namespace zv::pack

/*
 * Reads the tables whose rows name other things, and fills the catalog with what they may name,
 * from the packed files and then from the rows. References are not checked here. They may point to
 * any table, so lookups have to wait until ReadContent returns with the catalog complete.
 */
#include "tools/pack/content.h"

#include "data/rows/ids.h"
#include "tools/pack/atlas.h"
#include "tools/pack/unique_keys.h"

namespace zv::pack {
namespace {

template <class Data>
std::vector<SourceRow<Data>> ReadTable(const std::string& name, Paths files) {
  // The slashes on both sides make the name match a whole folder: "item" does not take in
  // "/tables/items/". `files` is a copy, so the caller's list stays whole.
  std::erase_if(files, [&](const Path& file) {
    return file.string().find("/tables/" + name + "/") == std::string::npos;
  });
  return ReadRows<Data>(files);
}

void AddPackedFiles(const Path& packed_dir, const Paths& files, Catalog& catalog) {
  // Shared by all the atlases, so that a name repeated in another file is noticed.
  UniqueKeys sprites("sprite");
  for (const Path& file : files) {
    const Path name = file.lexically_relative(packed_dir);
    // An atlas adds the names in its index. Its picture falls through to the last branch and
    // counts as a file.
    if (name.parent_path() == "atlases" && name.extension() == ".tsv") {
      for (const TsvRow& sprite : ReadAtlasIndex(file)) {
        sprites.Add(sprite.Text("name"), sprite.place);
        catalog.Add(Target::kSprite, sprite.Text("name"));
      }
    } else if (name.extension() == ".ids") {
      for (const std::string& id : Split(ReadFile(file), '\n')) catalog.Add(Target::kString, id);
    } else if (name.extension() == ".wav") {
      // A sound goes by its bare name: "sounds/click.wav" is "click".
      catalog.Add(Target::kSound, name.stem());
    } else {
      catalog.Add(Target::kFile, name);
    }
  }
}

void AddRows(Content& content) {
  Catalog& catalog = content.catalog;
  for (const ItemData& row : content.items) catalog.Add(Target::kItem, row.ID);
  for (const NpcData& row : content.species) catalog.Add(Target::kSpecies, row.ID);
  // Rows that share a Kind add the same key again, which the set keeps once. Dialogue groups and
  // market pages work alike.
  for (const EffectData& row : content.effects) catalog.Add(Target::kEffectGroup, row.Kind);
  for (const DialogueData& row : content.dialogue) catalog.Add(Target::kDialogueGroup, row.Group);
  for (const MarketData& row : content.market) {
    catalog.Add(Target::kMarketRow, row.ID);
    catalog.Add(Target::kMarketGroup, row.Page);
    // Such a row can be named as a market row or as a head, with the same ID.
    if (row.Page == MarketGroup::kHeads) catalog.Add(Target::kHead, row.ID);
  }
}

}  // namespace

Content ReadContent(const Path& packed_dir, const Paths& files) {
  Content content{
      .items = ReadTable<ItemData>("item", files),
      .species = ReadTable<NpcData>("npc", files),
      .market = ReadTable<MarketData>("market", files),
      .effects = ReadTable<EffectData>("effects", files),
      .dialogue = ReadTable<DialogueData>("dialogue", files),
      .missions = ReadTable<MissionData>("mission", files),
  };
  AddPackedFiles(packed_dir, files, content.catalog);
  AddRows(content);
  return content;
}

}  // namespace zv::pack

/*
 * Checks the cells of the content tables that name something else: a string, sprite, sound, file,
 * item, species or group of rows. CheckReferences reads the content, and Run goes through the
 * tables, handing each row to the check for its table. Those look single names up in the catalog
 * and follow group numbers to the member rows, which are then checked for the role that the naming
 * row gives them. A bad reference throws, so the output is written only after all checks have
 * passed.
 */
#include "tools/pack/references.h"

#include <fmt/core.h>

#include "data/rows/codes.h"
#include "data/rows/ids.h"
#include "tools/pack/content.h"

// The rules here are the tables of docs/content.md. A group that has no fixed number is checked
// from the row that names it, since only that row says what its columns mean.
namespace zv::pack {
namespace {

using enum Target;

// Keeps references only, `catalog_` being part of the same content, so the content must outlive
// this object.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(const Content& content) : content_(content), catalog_(content.catalog) {}

  void Run() const {
    for (const auto& row : content_.items) CheckItem(row);
    for (const auto& row : content_.species) CheckSpecies(row.source);
    for (const auto& row : content_.dialogue) CheckDialogue(row);
    for (const auto& row : content_.missions) CheckMission(row.source);
    for (const auto& row : content_.market) CheckMarket(row);
    for (const auto& row : content_.effects) CheckEffect(row);
  }

 private:
  // The rows of the market group that the cell names.
  std::vector<TsvRow> MarketGroupOf(const TsvRow& row, std::string_view column) const {
    // Without this, a wrong number would give an empty group and the callers' loops would pass it
    // unchecked.
    catalog_.Require(row, column, kMarketGroup);
    std::vector<TsvRow> group;
    for (const auto& member : content_.market) {
      if (member.Page == row.Number(column)) group.push_back(member.source);
    }
    return group;
  }

  // `pattern` makes the picture's path from the cell's number.
  void RequirePicture(const TsvRow& row, std::string_view column, std::string_view pattern) const {
    // With the pattern "Texture/bg{}.pix", a cell of 3 asks for Texture/bg3.pix.
    catalog_.RequireKey(row, column, kFile, fmt::format(fmt::runtime(pattern), row.Number(column)));
  }

  void CheckItem(const SourceRow<ItemData>& item) const {
    const TsvRow& row = item.source;
    catalog_.RequireIfSet(row, "Art2D", kSprite);
    catalog_.Require(row, "NameID", kString);
    catalog_.RequireIfSet(row, "Descripts", kString);
    // Only for a box in the bag does Price name a market group, the rewards inside. For other
    // items the column is not checked as a reference.
    if (item.Page == ItemPage::kBag && item.Kind == ItemKind::kBox) {
      for (const TsvRow& entry : MarketGroupOf(row, "Price")) CheckReward(entry);
    }
  }

  void CheckSpecies(const TsvRow& row) const {
    catalog_.Require(row, "Art2D", kSprite);
    catalog_.Require(row, "NameID", kString);
    catalog_.RequireIfSet(row, "Des", kDialogueGroup);
  }

  void CheckDialogue(const SourceRow<DialogueData>& line) const {
    const TsvRow& row = line.source;
    // PicLeft decides what the line is. Without it the line needs text and may name a speaker;
    // with it the text columns go unchecked and PicRight, if set, names a sound.
    if (line.PicLeft.empty()) {
      catalog_.Require(row, "ContentID", kString);
      catalog_.RequireIfSet(row, "NameID", kString);
    } else {
      catalog_.Require(row, "PicLeft", kSprite);
      catalog_.RequireIfSet(row, "PicRight", kSound);
    }
  }

  void CheckMission(const TsvRow& row) const {
    catalog_.Require(row, "Dialog1", kDialogueGroup);
    catalog_.RequireIfSet(row, "Dialog2", kDialogueGroup);
  }

  void CheckMarket(const SourceRow<MarketData>& offer) const {
    const TsvRow& row = offer.source;
    // A leading dot marks a file instead of a sprite: ".abc" stands for web/GachaTexture/abc.png.
    if (offer.Art.starts_with('.')) {
      catalog_.RequireKey(row, "Art", kFile, "web/GachaTexture/" + offer.Art.substr(1) + ".png");
    } else {
      catalog_.RequireIfSet(row, "Art", kSprite);
    }
    // Chosen by ID, not by Page, so a lottery row goes through the switch below as well.
    if (offer.ID == MarketId::kLottery) CheckLottery(row);
    // Pages without a case get no further check here; their rows are checked from whichever row
    // names their group.
    switch (offer.Page) {
      case MarketGroup::kHeads:
        // Stricter than the check above, which lets an empty Art pass.
        catalog_.Require(row, "Art", kSprite);
        return catalog_.Require(row, "Price", kString);
      case MarketGroup::kTitles:
        return CheckTitle(offer);
      case MarketGroup::kGachas:
        return CheckGacha(row);
      case MarketGroup::kSlotMachines:
        return CheckSlotMachine(row);
      case MarketGroup::kExchange:
      case MarketGroup::kPrizeShop:
        CheckReward(row);
        return catalog_.Require(row, "Rate", kItem);
      case MarketGroup::kDailyTasks:
        catalog_.Require(row, "Rate", kString);
        return catalog_.Require(row, "Item", kItem);
      case MarketGroup::kShop:
      case MarketGroup::kStarterKit:
        return catalog_.Require(row, "Item", kItem);
      case MarketGroup::kWelcomeMails:
        catalog_.Require(row, "P1", kString);
        return CheckReward(row);
    }
  }

  // The kind in one column decides which table the number in the other refers to. The defaults fit
  // market rows; achievements pass their own columns. Each known kind returns, so leaving the
  // switch means an unknown one.
  void CheckReward(const TsvRow& row, std::string_view kind = "CoinType",
                   std::string_view id = "Item") const {
    switch (row.Number(kind)) {
      case RewardKind::kItem:
        return catalog_.Require(row, id, kItem);
      case RewardKind::kCreature:
        return catalog_.Require(row, id, kSpecies);
      case RewardKind::kHead:
        return catalog_.Require(row, id, kHead);
    }
    throw ContentError(row.place, fmt::format("{} is no kind of reward", kind));
  }

  void CheckTitle(const SourceRow<MarketData>& title) const {
    const TsvRow& row = title.source;
    catalog_.Require(row, "CoinType", kString);
    catalog_.Require(row, "Price", kString);
    // P1 depends on the condition in Con; under other conditions it is not taken for a reference.
    if (title.Con == TitleCondition::kSpecies) catalog_.Require(row, "P1", kSpecies);
    if (title.Con == TitleCondition::kDecoration) catalog_.Require(row, "P1", kItem);
  }

  void CheckGacha(const TsvRow& row) const {
    catalog_.Require(row, "Amount", kItem);
    CheckPool(row, "Item");
    catalog_.Require(row, "Price", kEffectGroup);
    // Price names a group of effects, and each row of that group names a pool of its own in ParmF.
    // These are checked like the gacha's main pool in Item.
    for (const auto& draw : content_.effects) {
      if (draw.Kind == row.Number("Price")) CheckPool(draw.source, "ParmF");
    }
  }

  void CheckPool(const TsvRow& row, std::string_view column) const {
    for (const TsvRow& entry : MarketGroupOf(row, column)) {
      const int kind = entry.Number("CoinType");
      if (kind == PoolEntryKind::kItem) {
        catalog_.Require(entry, "Item", kItem);
      } else if (kind == PoolEntryKind::kCreature) {
        catalog_.Require(entry, "Item", kSpecies);
        // For a creature, Price names an item too, unlike for an item entry.
        catalog_.Require(entry, "Price", kItem);
      } else {
        throw ContentError(entry.place, "CoinType is no kind of pool entry");
      }
    }
  }

  void CheckSlotMachine(const TsvRow& row) const {
    catalog_.Require(row, "Item", kItem);
    catalog_.Require(row, "CoinType", kItem);
    catalog_.Require(row, "Price", kEffectGroup);
    RequirePicture(row, "Amount", "Texture/labar{}.pix");
    // P1 names the group of symbols, each of which needs a sprite. P2 names the prizes, which may
    // go without an item.
    for (const TsvRow& symbol : MarketGroupOf(row, "P1")) catalog_.Require(symbol, "Art", kSprite);
    for (const TsvRow& prize : MarketGroupOf(row, "P2"))
      catalog_.RequireIfSet(prize, "Item", kItem);
  }

  void CheckLottery(const TsvRow& row) const {
    catalog_.Require(row, "CoinType", kItem);
    catalog_.RequireIfSet(row, "P2", kString);
    catalog_.Require(row, "Rate", kMarketRow);
    // Rate holds the ID of a single market row, not a group. That row must be a valid reward
    // itself, like the prizes in the group that Item names.
    for (const auto& last_prize : content_.market) {
      if (last_prize.ID == row.Number("Rate")) CheckReward(last_prize.source);
    }
    for (const TsvRow& prize : MarketGroupOf(row, "Item")) CheckReward(prize);
  }

  void CheckEffect(const SourceRow<EffectData>& effect) const {
    const TsvRow& row = effect.source;
    catalog_.RequireIfSet(row, "Discript", kString);
    switch (effect.Kind) {
      case EffectGroup::kBanners:
        RequirePicture(row, "ParmA", "web/Banner/banner{}.png");
        return catalog_.RequireIfSet(row, "ParmH", kString);
      case EffectGroup::kAchievements:
        // Zero in ParmG means no reward, so the kind in ParmF is then not looked at.
        if (effect.ParmG != 0) CheckReward(row, "ParmF", "ParmG");
        return;
      case EffectGroup::kBackgrounds:
        RequirePicture(row, "ParmA", "Texture/bg{}.pix");
        // One number stands for two things: 3 needs both the file Texture/bg3.pix and the sprite
        // bg3.
        catalog_.RequireKey(row, "ParmA", kSprite, fmt::format("bg{}", effect.ParmA));
        return catalog_.Require(row, "ParmC", kItem);
      case EffectGroup::kRankings:
        return catalog_.RequireIfSet(row, "ParmB", kItem);
      case EffectGroup::kFriendItems:
        return catalog_.Require(row, "ParmA", kItem);
    }
  }

  const Content& content_;
  const Catalog& catalog_;
};

}  // namespace

void CheckReferences(const Path& output, const Paths& sources) {
  // The temporary content lives until the end of this statement, long enough for Run.
  ReferenceCheck(ReadContent(output.parent_path(), sources)).Run();
  WriteFile(output, "");
}

}  // namespace zv::pack

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "frame/saved_lists.h"

namespace zv {

class AchiveUnit;
struct DecorateUnit;
struct ItemUnit;
struct NubiRecord;
class Player;
struct SubHomeUnit;
class WireObject;
struct ZovevuvaHome;

using ItemList = std::vector<std::shared_ptr<ItemUnit>>;
using DecorateList = std::vector<std::shared_ptr<DecorateUnit>>;
using SubHomeList = std::vector<std::shared_ptr<SubHomeUnit>>;

// What the server says the player has; none of it is saved. The types are in world/records/, and
// so is NubiManager, which has the creatures. A lookup of an unknown id gives none.
class PlayerRecords : public SavedLists {
 public:
  // Empty until the login assigns to them.
  static Player& player();
  static ZovevuvaHome& home();
  static AchiveUnit& achiveUnit();

  // The bag. A stack's amount in an answer is the new total. A currency is given back as a stack
  // but not stored.
  std::shared_ptr<ItemUnit> AddItem(const WireObject& data);
  ItemList GetItems() const { return _items; }
  std::shared_ptr<ItemUnit> GetItem(int item_id) const;
  bool HasItem(int item_id) const { return GetItem(item_id) != nullptr; }
  ItemList GetItemByPage(int page) const;
  // Also knows the currencies by their item ids.
  int FindItemAmountByID(int item_id) const;
  // Drops from the bar what the bag no longer holds.
  ItemList GetQuickItems();

  // The collection book.
  void AddRecord(const NubiRecord& record);
  std::shared_ptr<NubiRecord> GetNubiRecord(int species_id) const;
  bool IsZoveVuvaInRecord(int species_id) const { return _nubiRecords.contains(species_id); }

  // Placed decorations.
  std::shared_ptr<DecorateUnit> AddDecorate(const WireObject& data);
  DecorateList GetDecorateByBoxID(int home_id) const;
  std::shared_ptr<DecorateUnit> GetDecorate(int id) const;
  void DeleteDecorate(int id);
  // The space that they take up, in all homes.
  int GetDecorateCapcity() const;

  // Sub-homes.
  std::shared_ptr<SubHomeUnit> AddSubHome(const WireObject& data);
  // The list becomes the answer's "sub_homes". Those it had before stay the same records.
  void ReplaceSubHomes(const WireObject& answer);
  std::shared_ptr<SubHomeUnit> GetSubHome(int id) const;
  bool HasSubHome(int id) const { return GetSubHome(id) != nullptr; }
  void DeleteSubHome(int id);
  // Numbers those that have no place in the player's order yet, after all that ever had one.
  void SubHomeSortAdjust(const SubHomeList& sub_homes);
  SubHomeList GetSortedSubHome();

  // Adds what is new in the answer's "head_list".
  void MergeHeadList(const WireObject& answer);

  DecorateList _decorates;  // In the order of their arrival.
  SubHomeList _subHomes;    // In the server's order.
  IdList _headList;         // Asked from the server whenever it is empty.

 private:
  ItemList _items;  // In the order of their arrival.
  std::map<int, std::shared_ptr<NubiRecord>> _nubiRecords;
};

}  // namespace zv

#pragma once

#include <memory>
#include <vector>

#include "world/decorations/decorate_item.h"
#include "world/decorations/drop_button.h"

namespace zv {

// The decorations of the home screen. A hidden object is free for the next one.
class DecoratePool : public Component {
 public:
  // Those of the home that is shown as the main home.
  void LoadDecorates();
  // In the middle of the screen. The server is not told.
  void AddDecorates(std::shared_ptr<DecorateUnit> unit);
  void RemoveDecorate(int id);
  void HideAll();
  // After another screen has changed a record's home or place: shows, moves or hides its object.
  void Follow(const std::shared_ptr<DecorateUnit>& unit);
  // After the server has deleted one, for whichever screen asked: the records, the achievement and
  // the home screen.
  static void Discard(int id);

  void CheckClickEvent(Vec2 position);
  // Scatters all over the floor, and tells the server.
  void ResetDecoratePosition();
  // Fetches one back to the middle of the room. The server is not told.
  void ResetDecoratePosition(int id);

  void ActiveDeleteBt(bool show) { _deleteBt->Show(show); }
  void SetGarbageScale(float scale) { _garbage().SetScale(scale); }

  TrashButton* _deleteBt = nullptr;

 private:
  friend Reflect<DecoratePool>;

  void Update() override;
  Node& _garbage() const { return _deleteBt->Pic(); }
  DecorateItem& TakeFree();
  DecorateItem* FindShown(int id) const;

  std::vector<DecorateItem*> _items;
};

}  // namespace zv

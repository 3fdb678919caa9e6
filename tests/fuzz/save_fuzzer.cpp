#include "frame/save_text.h"
#include "frame/saved_lists.h"
#include "fuzzer.h"

namespace zv {
namespace {

struct Lists : SavedLists {
  using SavedLists::ReadLists;
  using SavedLists::WriteLists;
};

}  // namespace

// Whatever was read, the save that follows is readable and holds the same account.
void Fuzz(std::string_view input) {
  PlayerSaveData save;
  SaveText::Read(input, save);
  save.GetBgm();
  save.ChangeSlideMode();
  Lists lists;
  lists.ReadLists(save);
  lists.WriteLists(save);

  PlayerSaveData again;
  Require(SaveText::Read(SaveText::Write(save), again));
  Require(again.Uid == save.Uid && again.Pwd == save.Pwd);
}

}  // namespace zv

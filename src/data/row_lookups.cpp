// The members of rows that need the registry. They are apart from the rows' headers, which the
// server and the content build use without it.

#include "data/data_table_manager.h"
#include "frame/format.h"

namespace zv {
namespace {

constexpr int kSpaceNeededString = 354;

}  // namespace

std::string ItemData::GetName() const {
  return Text(NameID);
}

std::string ItemData::GetDiscript() const {
  std::string text = Text(Descripts, {{"%a", Dmg}});
  if (Kind == ItemKind::kDecoration) text += '\n' + Text(kSpaceNeededString, {{"%a", Dur}});
  return text;
}

std::string NpcData::GetName() const {
  return Text(NameID);
}

std::string NpcData::GetDiscript() const {
  return Text(Des);
}

NpcData::Animations NpcData::GetAnimationGroup() const {
  Animations animations;
  if (Des == 0) return animations;
  const std::vector<const DialogueData*> frames = DataTableManager::GetDialogueGroup(Des);
  if (!frames.empty()) animations.atlas = frames.front()->R_XOffset;
  for (const DialogueData* frame : frames) animations[frame->NameID].push_back(frame);
  return animations;
}

}  // namespace zv

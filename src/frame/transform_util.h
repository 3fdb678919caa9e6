#pragma once

#include "frame/node_ref.h"
#include "platform/base/once.h"

namespace zv {

namespace TransformUtil {

// The pop of a tapped row, cell or button.
void PlayerTweenScale(NodeRef object);
// Plays the object's first tween from its beginning.
void PlayerTweener(NodeRef object);
void PlayerTweener(NodeRef object, Once<> on_finished);
void PlayerAllTweener(NodeRef object);

void SetLabelText(NodeRef object, std::string_view text);
void SetLabelText(NodeRef object, int string_id);

inline void SetActive(NodeRef object, bool active) {
  object->SetActive(active);
}
// Sets the whole position, in spite of its name.
inline void SetLocalPositionX(NodeRef object, Vec2 position) {
  object->SetLocalPosition(position);
}
inline void ResetLocalPos(NodeRef object) {
  object->SetLocalPosition({});
}
inline void ResetWorldPos(NodeRef object) {
  object->SetWorldPosition({});
}

void HideAllChilds(NodeRef parent);
inline bool HasChild(NodeRef parent, std::string_view path) {
  return parent->Find(path) != nullptr;
}

// These three give none where a child or its component is missing.
template <class T>
T* FindChildComponent(NodeRef parent, std::string_view path) {
  const Node* child = parent->Find(path);
  return child ? child->Get<T>() : nullptr;
}

template <class T>
std::vector<T*> FindChildComponents(NodeRef parent) {
  std::vector<T*> components;
  for (const Node* child : parent->Children()) components.push_back(child->Get<T>());
  return components;
}

// Of the first child.
template <class T>
T* GetItem(NodeRef parent) {
  return parent->Children().empty() ? nullptr : parent->Children().front()->Get<T>();
}

}  // namespace TransformUtil

namespace ComponentUtil {

using TransformUtil::SetActive;

inline Vec2 Pos(NodeRef object) {
  return object->WorldPosition();
}

}  // namespace ComponentUtil
}  // namespace zv

/*
 * Walks the components of the scene and has those that are labels look up their text again.
 */
#include "platform/text/translations.h"

#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "platform/widgets/label.h"

namespace zv {

void Translations::Refresh() {
  Engine::GetScene().ForEachComponent([](Component& component) {
    if (auto* label = dynamic_cast<Label*>(&component)) label->Retranslate();
  });
}

}  // namespace zv

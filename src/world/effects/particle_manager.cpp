/*
 * Creates effects by number and reuses them, with one list for each number. An inactive effect
 * counts as finished: it is switched on again before a new one is made.
 */
#include "world/effects/particle_manager.h"

#include "frame/format.h"
#include "platform/base/log.h"
#include "platform/templates/schema.h"
#include "platform/templates/template_library.h"

namespace zv {

ZV_COMPONENT(ParticleManager) {}

Node* ParticleManager::Instantiate(int id, Node& parent) {
  const std::string path = "Particles/" + ParticleName(id);
  if (!Engine::GetTemplates().Has(path)) {
    Log::Info("找不到特效!! ID: {}", id);
    return nullptr;
  }
  return &Engine::GetTemplates().Instantiate(path, parent);
}

Node* ParticleManager::LoadParticle(int id) {
  if (id == ParticleId::kNone) return nullptr;
  std::vector<Node*>& instances = pool[id];
  for (Node* effect : instances) {
    if (effect->IsActive()) continue;
    effect->SetActive(true);
    return effect;
  }
  Node* effect = Instantiate(id, GetNode());
  // A missing effect is not stored, so the loop above can rely on each entry being a real node.
  if (effect) instances.push_back(effect);
  return effect;
}

Node* ParticleManager::LoadParticle(int id, Vec2 position) {
  Node* effect = LoadParticle(id);
  if (effect) effect->SetWorldPosition(position);
  return effect;
}

}  // namespace zv

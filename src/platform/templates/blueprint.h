#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/templates/component_type.h"

namespace zv {

// A checked template with every value read: making nodes from it parses nothing.
struct Blueprint {
  struct LinkTo {
    int levels_up = 0;  // From the linked node to the node whose component has the field.
    std::size_t component = 0;
    const ComponentType::Link* field = nullptr;
  };

  struct ComponentPlan {
    const ComponentType* type = nullptr;
    std::vector<ComponentType::Setter> setters;
    std::vector<LinkTo> links;  // Made as soon as this component exists.
  };

  std::string place;
  std::string name;
  Vec2 position{};
  Vec2 scale{1, 1};
  float rotation = 0;
  Vec2 size{};
  Vec2 pivot{0.5f, 0.5f};
  float alpha = 1;
  int depth = 0;
  bool active = true;
  std::vector<ComponentPlan> components;
  std::vector<LinkTo> links;
  std::vector<Blueprint> children;
};

}  // namespace zv

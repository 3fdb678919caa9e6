/*
 * Instantiates every template except the one at the path Scene, under an inactive holder in a
 * launched client, and names the path of any that throws.
 */
#include "platform/scene/scene.h"
#include "platform/templates/template_library.h"
#include "support/client_test.h"

namespace zv {
namespace {

using Templates = ClientTest;

TEST_F(Templates, EveryOneLoadsAndLinks) {
  Launch();
  Node& holder = Engine::GetScene().Root().AddChild("Holder");
  holder.SetActive(false);
  for (const std::string& path : Engine::GetTemplates().AllPaths()) {
    if (path != "Scene") {
      EXPECT_NO_THROW(Engine::GetTemplates().Instantiate(path, holder)) << path;
    }
  }
}

}  // namespace
}  // namespace zv

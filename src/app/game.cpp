/*
 * Completes the setup with the folders and the credential store of the options, builds the engine
 * from it and instantiates the "Scene" template.
 */
#include "app/game.h"

#include "platform/scene/scene.h"
#include "platform/templates/template_library.h"

namespace zv {

std::unique_ptr<Engine> StartGame(const LaunchOptions& options, EngineSetup setup) {
  setup.content_dir = options.content_dir;
  setup.data_dir = options.data_dir;
  setup.credentials = options.credentials == CredentialKind::File
                          ? MakeFileCredentialStore(options.data_dir)
                          : MakeKeyringCredentialStore(options.data_dir);

  auto engine = std::make_unique<Engine>(std::move(setup));
  // Before the scene is instantiated, so that whatever it creates already finds the launch
  // settings.
  Settings::Get() = options.settings;
  Engine::GetTemplates().Instantiate("Scene", Engine::GetScene().Root());
  return engine;
}

}  // namespace zv

#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/storage/credential_store.h"
#include "platform/system/device.h"
#include "platform/system/link_opener.h"

namespace zv {

// Everything that an engine takes from outside, so that a run with the same setup repeats.
struct EngineSetup {
  Renderer& renderer;  // Must outlive the engine.
  std::filesystem::path content_dir;
  std::filesystem::path data_dir;
  Device device;
  std::uint64_t seed = 0;
  std::function<Date()> now;
  std::unique_ptr<AudioDevice> audio;
  std::unique_ptr<CredentialStore> credentials;
  std::unique_ptr<LinkOpener> links;
};

}  // namespace zv

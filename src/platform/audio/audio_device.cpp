/*
 * Gives a clip that holds only the path; the error_code keeps a failed lookup from throwing.
 */
#include "platform/audio/audio_device.h"

namespace zv {

std::shared_ptr<const AudioClip> AudioDevice::Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  return std::make_shared<const AudioClip>(AudioClip{file});
}

}  // namespace zv

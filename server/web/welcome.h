#pragma once

#include <array>

#include "server/web/site.h"

namespace zv::server {

// By language slot.
std::array<Announcement, kLanguageCount> WelcomeAnnouncements();

}  // namespace zv::server

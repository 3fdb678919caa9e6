#pragma once

#include <string>

#include "server/model/account.h"

namespace zv::server {

std::string AccountToJson(const Account& account);
// A field that an older database lacks keeps its default.
Account AccountFromJson(const std::string& text);

}  // namespace zv::server

#pragma once

#include <string_view>

namespace zv {

// True for "localhost" and for literal loopback addresses. No name is ever looked up.
bool IsLoopbackHost(std::string_view host);

}  // namespace zv

#pragma once

#include <vector>

namespace zv {

class Node;

// Shows the first `count` stars, and lays out the grid that they are in.
void ShowStars(const std::vector<Node*>& stars, int count);

}  // namespace zv

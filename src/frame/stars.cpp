/*
 * Turns a count into visible stars; the list must not be empty.
 */
#include "frame/stars.h"

#include "platform/widgets/grid.h"

namespace zv {

void ShowStars(const std::vector<Node*>& stars, int count) {
  // With three stars and a count of 2, the tests see 2, 1 and 0: on, on, off.
  for (Node* star : stars) star->SetActive(count-- > 0);
  stars.at(0)->Parent()->Get<Grid>()->Reposition();
}

}  // namespace zv

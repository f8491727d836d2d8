// Takes the place of analysis/fast_itemscores.cpp in vorkane_plain, the yardstick for its speed.
#include "analysis/itemscore.h"

namespace vorkane {

void itemscores(int m, const ItemValues& c, const ItemValues& p, std::span<const float> thetas,
                float DSCALE, std::span<float> scores) {
  for (std::size_t s = 0; s < thetas.size(); ++s) scores[s] = itemscore(m, c, p, thetas[s], DSCALE);
}

}  // namespace vorkane

// The item response model: the graded cumulative-logistic model with category scores.
#pragma once

#include <span>

#include "analysis/tables.h"

namespace vorkane {

// The score that a subject of ability `theta` is expected to get on an item of m categories with
// the category scores c and the parameters p. This is the definition, rounding by rounding.
float itemscore(int m, const ItemValues& c, const ItemValues& p, float theta, float DSCALE);

// scores[s] = itemscore(m, c, p, thetas[s], DSCALE) for every s, bit for bit.
// The category scores must be whole numbers from 0 to 9.
void itemscores(int m, const ItemValues& c, const ItemValues& p, std::span<const float> thetas,
                float DSCALE, std::span<float> scores);

// Every focal subject's expected score on one item of a study, under the parameters p.
inline void score_subjects(const Study& study, int item, const ItemValues& p,
                           std::span<float> scores) {
  itemscores(categories(study, item), row_of<MAX_CATEGORIES>(study.CATW, item), p,
             first(study.NTHETA, study.THETA), study.DSCALE, scores);
}

}  // namespace vorkane

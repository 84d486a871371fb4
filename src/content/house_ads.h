// house_ads.h: the cards of our own house advertisement, shown where a real advert would be.
#pragma once

#include <vector>

#include "runtime/platform.h"

namespace rebusan {

std::vector<rb::HouseAd> house_ads();

}  // namespace rebusan

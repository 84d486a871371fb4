// house_ads.cpp: friendly cards about the game itself; nothing is sold and nothing is tracked.
#include "content/house_ads.h"

namespace rebusan {

std::vector<rb::HouseAd> house_ads() {
  return {
      {"Ajak temanmu main!", "Bagikan Rebusan ke teman dan keluarga,#lalu adu cepat menebak gambarnya.", 0x3c9dfa},
      {"Asah otak tiap hari", "Satu level sehari bikin kosakata#makin kaya dan otak makin tajam.", 0x5ec96b},
      {"Kumpulkan koinnya!", "Setiap level yang selesai memberi 5 koin.#Pakai koin untuk membuka huruf petunjuk.",
       0x2fb8ff},
  };
}

}  // namespace rebusan

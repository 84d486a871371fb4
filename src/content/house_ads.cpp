// house_ads.cpp: friendly cards about the game itself; nothing is sold and nothing is tracked.
// The cards' colours are deep enough for their white headlines (tests/screens/contrast_test.cpp).
#include "content/house_ads.h"

namespace rebusan {

std::vector<rb::HouseAd> house_ads() {
  return {
      {"Ajak temanmu bermain!", "Bagikan Rebusan ke teman dan keluarga,#lalu adu cepat menebak gambarnya.", 0x1c4dc4},
      {"Asah otak setiap hari", "Satu level sehari membuat kosakata#makin kaya dan otak makin tajam.", 0x347f2b},
      {"Kumpulkan koinnya!", "Setiap level yang selesai memberi 5 koin.#Pakai koin untuk membuka huruf petunjuk.",
       0xd64a5a},
  };
}

}  // namespace rebusan

// words.cpp: numbers, emoji and the answer row in Indonesian words. The emoji's names come from Unicode
// CLDR, cut at build time to the emoji the game uses (emoji_names.tsv among the assets).
#include <fstream>

#include "a11y/a11y.h"
#include "core/globals.h"
#include "picture/board.h"
#include "runtime/real.h"

namespace rebusan {

std::string number_words(int n) {
  static const char* const kOnes[] = {"nol",  "satu",  "dua",     "tiga",     "empat",   "lima",
                                      "enam", "tujuh", "delapan", "sembilan", "sepuluh", "sebelas"};
  if (n < 0) return "minus " + number_words(-n);
  if (n < 12) return kOnes[n];
  if (n < 20) return std::string(kOnes[n - 10]) + " belas";
  if (n < 100) {
    const std::string tens = std::string(kOnes[n / 10]) + " puluh";
    return n % 10 ? tens + " " + kOnes[n % 10] : tens;
  }
  if (n < 1000) {
    const std::string hundreds = n < 200 ? "seratus" : std::string(kOnes[n / 100]) + " ratus";
    return n % 100 ? hundreds + " " + number_words(n % 100) : hundreds;
  }
  return std::to_string(n);
}

const std::string& emoji_name(rb::World& w, const std::string& stem) {
  A11yState& a = G(w).a11y;
  if (!a.emoji_read) {
    std::ifstream in(w.assets().path("emoji_names.tsv"));
    a.emoji_read = bool(in);  // the web's later package may not be in yet: asked again next time
    for (std::string line; std::getline(in, line);)
      if (const size_t tab = line.find('\t'); tab != std::string::npos)
        a.emoji[line.substr(0, tab)] = line.substr(tab + 1);
  }
  static const std::string kNone;
  const auto it = a.emoji.find(stem);
  return it == a.emoji.end() ? kNone : it->second;
}

std::string picture_words(rb::World& w, const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) {
    std::string word;
    if (p == "+")
      word = "tambah";
    else if (p == ">right")
      word = "panah ke kanan";
    else if (p == ">up")
      word = "panah ke atas";
    else if (p == ">down")
      word = "panah ke bawah";
    else if (!p.empty() && p[0] == '#')
      word = "warna " + p.substr(1);
    else
      word = emoji_name(w, p);
    if (word.empty()) word = "gambar";
    out += (out.empty() ? "" : ", ") + word;
  }
  return out;
}

// The placed letters spelt out, the empty places counted: "M A T, lima kosong", "M, dua kosong, T".
std::string answer_row_words(rb::World& w) {
  const Globals& g = G(w);
  std::string out, run;
  int empty = 0;
  auto flush_empty = [&] {
    if (empty > 0) out += (out.empty() ? "" : ", ") + number_words(empty) + " kosong";
    empty = 0;
  };
  for (rb::Handle h : g.Gmat) {
    const auto* slot = w.get<btn_input_done>(h);
    if (!slot) continue;
    if (slot->csel.empty()) {
      if (!run.empty()) out += (out.empty() ? "" : ", ") + run;
      run.clear();
      ++empty;
      continue;
    }
    flush_empty();
    run += (run.empty() ? "" : " ") + (slot->csel == " " ? std::string("spasi") : slot->csel);
  }
  if (!run.empty()) out += (out.empty() ? "" : ", ") + run;
  flush_empty();
  return out;
}

}  // namespace rebusan

// bonus_panel.cpp: scores a panel of players' answers in the bonus round's own lookup.
//
//   bonus_panel [--misses] PANEL.tsv
//
// PANEL.tsv has the header "level<TAB>q<TAB>kind<TAB>answer" and one answer a line (upper case, as
// typed). Each answer is looked up as the round looks up a typed answer (spaces at its end dropped, a
// run of spaces as one; the answer dictionary and run-together forms taken). Prints, for each kind and
// for all, the share of answers that score above 0; with --misses, then every answer that did not.
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/bonus_table.h"

namespace {

struct Row {
  double level = 0;
  int q = 0;
  std::string kind, answer;
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
  return out;
}

// The line without a CR at its end (a panel written on Windows).
std::string chomp(std::string s) {
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

bool read_panel(std::istream& in, std::vector<Row>& rows, std::string& error) {
  std::string line;
  if (!std::getline(in, line) || fields(chomp(line)) != std::vector<std::string>{"level", "q", "kind", "answer"}) {
    error = "the first line must be the header level<TAB>q<TAB>kind<TAB>answer";
    return false;
  }
  for (int n = 2; std::getline(in, line); ++n) {
    line = chomp(line);
    if (line.empty()) continue;
    const std::vector<std::string> f = fields(line);
    Row r;
    try {
      if (f.size() < 3 || f.size() > 4) throw std::invalid_argument("fields");
      size_t used = 0;
      r.level = std::stod(f[0], &used);
      if (used != f[0].size()) throw std::invalid_argument("level");
      r.q = std::stoi(f[1], &used);
      if (used != f[1].size()) throw std::invalid_argument("q");
    } catch (const std::exception&) {
      error = "line " + std::to_string(n) + ": expected a level, a question number, a kind and an answer";
      return false;
    }
    r.kind = f[2];
    r.answer = f.size() == 4 ? f[3] : "";
    rows.push_back(r);
  }
  return true;
}

bool scores(const Row& r) {
  const auto s = rebusan::bonus_lookup(0, r.level, r.q, rebusan::bonus_seen(r.answer));
  return s && *s > 0;
}

std::string share(int hit, int all) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << (all ? 100.0 * hit / all : 0.0) << " %";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  bool misses = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--misses") {
      misses = true;
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: bonus_panel [--misses] PANEL.tsv\n";
      return 0;
    } else if (path.empty()) {
      path = a;
    } else {
      std::cerr << "bonus_panel: one panel file at a time\n";
      return 2;
    }
  }
  if (path.empty()) {
    std::cerr << "usage: bonus_panel [--misses] PANEL.tsv\n";
    return 2;
  }
  std::ifstream file(path);
  if (!file) {
    std::cerr << "bonus_panel: cannot read " << path << "\n";
    return 2;
  }
  std::vector<Row> rows;
  std::string error;
  if (!read_panel(file, rows, error)) {
    std::cerr << "bonus_panel: " << path << ": " << error << "\n";
    return 2;
  }
  std::map<std::string, std::pair<int, int>> by_kind;  // kind -> (scored, all)
  int hit = 0;
  std::vector<const Row*> missed;
  for (const Row& r : rows) {
    const bool ok = scores(r);
    auto& k = by_kind[r.kind];
    k.first += ok;
    k.second += 1;
    hit += ok;
    if (!ok) missed.push_back(&r);
  }
  std::cout << "kind\tscored\tanswers\tshare\n";
  for (const auto& [kind, n] : by_kind)
    std::cout << kind << "\t" << n.first << "\t" << n.second << "\t" << share(n.first, n.second) << "\n";
  std::cout << "all\t" << hit << "\t" << rows.size() << "\t" << share(hit, int(rows.size())) << "\n";
  if (misses) {
    std::cout << "\nmisses\nlevel\tq\tkind\tanswer\n";
    for (const Row* r : missed) std::cout << r->level << "\t" << r->q << "\t" << r->kind << "\t" << r->answer << "\n";
  }
  return 0;
}

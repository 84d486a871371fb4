// bonus_pictures.cpp: bonus question cards; four frames per bonus level, each a picture of its theme.
#include "content/bonus_pictures.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "content/emoji_svg.h"

namespace rebusan {

namespace {

// A card shows the theme of its question (a place, a scene, an action, a colour), never one of the
// answers the question accepts: a player who names the picture must not pass the round by it. The
// note says in a few words what the picture shows; a test holds it against the accepted answers.
struct Card {
  const char* stem;
  const char* note;
  const char* ground = nullptr;  // set for a scene: the emoji stands in two rows on this ground
  const char* disc = nullptr;    // a coloured disc behind a pale emoji (a cloud, an egg) instead of white
};

// Frames 0..103: the questions of levels 4 to 129, four per level, in the order of the answer tables.
const Card kCards[] = {
    // 4
    {"1f33e", "petak sawah dengan rumpun padi", "#8cc96a"},
    {"1f7e8", "kotak warna kuning"},
    {"1f525", "nyala api"},
    {"1f327", "awan mendung yang menurunkan hujan"},
    // 9
    {"1f4cb", "papan klip berisi lembar kertas"},
    {"1f35e", "roti tawar"},
    {"1f3df", "stadion olahraga"},
    {.stem = "2601", .note = "awan putih di langit", .disc = "#5fa8e8"},
    // 14
    {"1f4a7", "tetesan air"},
    {"1f616", "wajah mengernyit"},
    {"1f6de", "roda ban"},
    {"1f93f", "masker dan snorkel untuk menyelam"},
    // 19
    {"1f43e", "jejak kaki hewan"},
    {"1f7e9", "kotak warna hijau"},
    {"1f3b6", "not musik"},
    {"1f6b8", "rambu anak menyeberang jalan"},
    // 24
    {"1f971", "wajah menguap"},
    {"1f958", "wajan berisi masakan"},
    {"2b55", "lingkaran merah"},
    {"1f454", "kemeja berdasi"},
    // 29
    {"1f52d", "teleskop di atas kaki tiga"},
    {.stem = "1f9ca", .note = "es batu", .disc = "#4d8fd8"},
    {"1f924", "wajah ngiler karena lapar"},
    {"1f7e5", "kotak warna merah"},
    // 34
    {"1f9f3", "koper perjalanan"},
    {.stem = "1f95a", .note = "sebutir telur", .disc = "#e8945a"},
    {"2728", "kilau tanda bersih"},
    {"1f50c", "steker listrik"},
    // 39
    {"2696", "timbangan"},
    {"1f3ca", "orang berenang"},
    {"1f445", "lidah menjulur"},
    {.stem = "1f3ab", .note = "karcis", .disc = "#e2574c"},
    // 44
    {"1f333", "pepohonan yang lebat", "#6fae4f"},
    {"1f64b", "murid mengacungkan tangan"},
    {"1f9d1-200d-1f373", "juru masak memegang sendok kayu"},
    {"1f487", "orang dipotong rambutnya"},
    // 49
    {"1f372", "semangkuk masakan berkuah"},
    {"1fa9e", "cermin"},
    {"1f938", "anak berjungkir balik"},
    {"1f91d", "jabat tangan menyambut tamu"},
    // 54
    {"1f3a3", "joran pancing dengan ikan di kailnya"},
    {.stem = "1f324", .note = "matahari di balik awan", .disc = "#5fa8e8"},
    {"1fa79", "plester luka"},
    {"1f4a6", "cipratan air"},
    // 59
    {"1f691", "mobil ambulans"},
    {"1f69c", "traktor"},
    {"1f9e3", "syal rajut"},
    {"1f45d", "dompet kecil"},
    // 64
    {"2668", "uap panas mengepul"},
    {"1f3dc", "gurun pasir dengan kaktus"},
    {"1f576", "kacamata hitam"},
    {"1f9d1-200d-2695-fe0f", "petugas kesehatan dengan stetoskop"},
    // 69
    {"1f3aa", "tenda sirkus"},
    {"1f634", "wajah tertidur"},
    {"1f9d1-200d-1f33e", "petani bertopi dengan garpu rumput"},
    {"1f6e3", "jalan tol"},
    // 74
    {"1f975", "wajah kepanasan"},
    {"1f334", "pohon kelapa"},
    {"1f477", "tukang bangunan berhelm"},
    {"1f41d", "lebah"},
    // 79
    {"1f3dd", "pulau kecil berpohon kelapa"},
    {"1f463", "jejak telapak kaki"},
    {"1f9b5", "sebuah kaki"},
    {"1f381", "kado berpita"},
    // 84
    {.stem = "1f319", .note = "bulan sabit", .disc = "#34407a"},
    {"1f3a2", "wahana roller coaster"},
    {"1fab1", "cacing tanah"},
    {"1f470", "pengantin wanita bercadar putih"},
    // 89
    {"1f4c5", "kalender bulan Juli"},
    {"1fab6", "sehelai bulu"},
    {"1f961", "kotak makanan bawa pulang"},
    {"1f9fa", "keranjang anyaman"},
    // 94
    {"1f9d1-200d-1f393", "pelajar bertopi wisuda"},
    {"1f30c", "langit malam berbintang"},
    {"1f304", "matahari terbit di balik gunung"},
    {"1f52a", "pisau dapur"},
    // 99
    {"1f3eb", "gedung sekolah"},
    {"1f514", "lonceng"},
    {.stem = "2b1c", .note = "kotak warna putih", .disc = "#3d4b5c"},
    {"1f4ac", "gelembung percakapan"},
    // 104
    {"2744", "kepingan salju"},
    {"1f37d", "piring dengan garpu dan pisau"},
    {"1f303", "gedung bertingkat di malam hari"},
    {"1f912", "wajah demam dengan termometer"},
    // 109
    {"1f50d", "kaca pembesar"},
    {"1f488", "tiang tukang cukur"},
    {"1f389", "tabung konfeti"},
    {"1f321", "termometer"},
    // 114
    {"1f331", "tunas kecil"},
    {"1f9ed", "kompas"},
    {"1f3c5", "medali"},
    {"1f3e0", "rumah"},
    // 119
    {"231b", "jam pasir"},
    {"1fa93", "kapak"},
    {"1f455", "kaus"},
    {"1f3c1", "bendera finis kotak kotak"},
    // 124
    {"1f60b", "wajah menikmati makanan"},
    {"26c8", "awan petir dan hujan"},
    {"1f7e6", "persegi biru"},
    {"1f33f", "tangkai daun hijau"},
    // 129
    {"1f6cd", "tas belanja"},
    {"1f680", "roket meluncur"},
    {"1f964", "gelas minuman bersedotan"},
    {"1f393", "topi wisuda"},
};
constexpr int kAsked = static_cast<int>(std::size(kCards));
// Levels 134 to 149 lie past the last level and are never played; their frames show a plain "?".
constexpr Card kUnused{"2753", "tanda tanya"};

const Card* card(int frame) {
  if (frame < 0 || frame >= kBonusPictureFrames) return nullptr;
  return frame < kAsked ? &kCards[frame] : &kUnused;
}

constexpr double kEmojiSize = 190;
constexpr double kCx = 270, kCy = 146;

void place(std::ostringstream& out, const std::string& body, double cx, double cy, double size) {
  out << "<g transform=\"translate(" << svg_num(cx - size / 2) << " " << svg_num(cy - size / 2) << ") scale("
      << svg_num(size / 36) << ")\">" << body << "</g>";
}

// One emoji on a disc, with a soft shadow under it.
void single(std::ostringstream& out, const std::string& body, const char* disc) {
  out << "<circle cx=\"" << svg_num(kCx) << "\" cy=\"" << svg_num(kCy) << "\" r=\"118\" fill=\""
      << (disc ? disc : "#ffffff") << "\" fill-opacity=\"" << (disc ? "0.9" : "0.55") << "\"/>"
      << "<ellipse cx=\"" << svg_num(kCx) << "\" cy=\"" << svg_num(kCy + kEmojiSize * 0.53) << "\" rx=\""
      << svg_num(kEmojiSize * 0.36) << "\" ry=\"" << svg_num(kEmojiSize * 0.05)
      << "\" fill=\"#000000\" fill-opacity=\"0.12\"/>";
  place(out, body, kCx, kCy, kEmojiSize);
}

// A place: the emoji repeated in a smaller back row and a larger front row on a band of ground, so
// that rice plants read as a rice field and trees as a forest.
void scene(std::ostringstream& out, const std::string& body, const char* ground) {
  out << "<rect x=\"52\" y=\"150\" width=\"436\" height=\"112\" rx=\"44\" fill=\"" << ground << "\"/>"
      << "<rect x=\"52\" y=\"150\" width=\"436\" height=\"26\" rx=\"13\" fill=\"#ffffff\" fill-opacity=\"0.3\"/>";
  for (double x : {150.0, 230.0, 310.0, 390.0}) place(out, body, x, 126, 92);
  for (double x : {110.0, 190.0, 270.0, 350.0, 430.0}) place(out, body, x, 186, 112);
}

}  // namespace

int bonus_picture_frame(int level, int q) {
  if (level < 4 || level > 149 || (level - 4) % 5 != 0 || q < 1 || q > 4) return -1;
  return 4 * ((level - 4) / 5) + (q - 1);
}

std::vector<std::string> bonus_picture_emoji(int frame) {
  const Card* c = card(frame);
  if (!c) return {};
  return {c->stem};
}

std::string bonus_picture_note(int frame) {
  const Card* c = card(frame);
  return c ? c->note : "";
}

std::string bonus_picture_svg(int frame, const std::string& emoji_dir) {
  const Card* c = card(frame);
  if (!c) return "";
  std::string doc, body;
  if (!read_text_file(emoji_dir + "/" + c->stem + ".svg", &doc) || !svg_body(doc, &body)) return "";

  const CardPalette& p = kCardPalettes[(frame / 4) % std::size(kCardPalettes)];
  std::ostringstream out;
  // Gradient ends in percentages: SDL_image reads plain fractions as user units.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"540\" height=\"300\" viewBox=\"0 0 540 300\">"
      << "<defs><linearGradient id=\"card\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      << "<stop offset=\"0\" stop-color=\"" << p.top << "\"/>"
      << "<stop offset=\"1\" stop-color=\"" << p.bottom << "\"/>"
      << "</linearGradient></defs>"
      << "<rect x=\"8\" y=\"8\" width=\"524\" height=\"284\" rx=\"40\" fill=\"url(#card)\" stroke=\"" << kCardInk
      << "\" stroke-width=\"8\"/>"
      << "<rect x=\"22\" y=\"22\" width=\"496\" height=\"256\" rx=\"28\" fill=\"none\" stroke=\"#ffffff\" "
         "stroke-opacity=\"0.7\" stroke-width=\"4\"/>"
      // Confetti dots keep the corners from looking empty.
      << "<circle cx=\"70\" cy=\"64\" r=\"9\" fill=\"#ff8a1f\" fill-opacity=\"0.6\"/>"
      << "<circle cx=\"472\" cy=\"84\" r=\"7\" fill=\"#2f80ed\" fill-opacity=\"0.5\"/>"
      << "<circle cx=\"96\" cy=\"236\" r=\"6\" fill=\"#2eaa4a\" fill-opacity=\"0.5\"/>"
      << "<circle cx=\"452\" cy=\"226\" r=\"10\" fill=\"#e53935\" fill-opacity=\"0.45\"/>";
  if (c->ground)
    scene(out, body, c->ground);
  else
    single(out, body, c->disc);
  out << "</svg>";
  return out.str();
}

}  // namespace rebusan

// level_pictures.cpp: level pictures as emoji rebuses; a picture reads left to right, one part per word.
#include "content/level_pictures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "content/emoji_svg.h"
#include "content/level_table.h"

namespace rebusan {

namespace {

// One picture per level, read left to right. A token is a Twemoji stem, "+" (our plus sign),
// ">right" / ">up" / ">down" (our arrow tile) or "#colour" (our colour swatch).
constexpr const char* kPictures[kLevelCount] = {
    "2600",                   // 0 matahari
    "1f434 + 1f30a",          // 1 kudalaut
    "26bd",                   // 2 sepakbola
    "1f453",                  // 3 kacamata
    "1f366",                  // 4 eskrim
    "1f9e6",                  // 5 kauskaki
    "2b50 + 1f30a",           // 6 bintanglaut
    "1fa91 + 1f6de",          // 7 kursiroda
    "1f319 + 1f36f",          // 8 bulanmadu
    "1f9ca + 1f375",          // 9 esteh
    "1f42c",                  // 10 lumbalumba
    "2708",                   // 11 pesawatterbang
    "1f682",                  // 12 keretaapi
    "1f494",                  // 13 patahhati
    "2753",                   // 14 tandatanya
    "1f40d + 1fa9c",          // 15 ulartangga
    "1f3e0 + 1f912",          // 16 rumahsakit
    "26bd + 1f4a1",           // 17 bolalampu
    "26c4",                   // 18 manusiasalju
    "1f34e + 1f444",          // 19 buahbibir
    "1faa5 + 1f9b7",          // 20 sikatgigi
    "1f3e5",                  // 21 rumahsakit
    "1f410 + #hitam",         // 22 kambinghitam
    "1f3d3",                  // 23 tenismeja
    "270b + >right",          // 24 tangankanan
    "1fa81",                  // 25 layanglayang
    "1f3e0 + 1f47b",          // 26 rumahhantu
    "1f40a + 1f3dd",          // 27 buayadarat
    "1f6a2 + 1f93f",          // 28 kapalselam
    "1f33b",                  // 29 bungamatahari
    "1f9e0 + 1f990",          // 30 otakudang
    "2757",                   // 31 tandaseru
    "1f45f + 1f6de",          // 32 sepaturoda
    "1f426 + 1f47b",          // 33 burunghantu
    "1f382",                  // 34 kueulangtahun
    "1f34e + 2764",           // 35 buahhati
    "1f445 + 1f40a",          // 36 lidahbuaya
    "1f315",                  // 37 bulanpurnama
    "1f570 + 1f9f1",          // 38 jamdinding
    "1f41f + 1f525",          // 39 ikanbakar
    "1f578 + 1f577",          // 40 saranglabalaba
    ">up + 1f343",            // 41 naikdaun
    "1f576",                  // 42 kacamatahitam
    "1f43b + 1f36f",          // 43 beruangmadu
    "26f2",                   // 44 airmancur
    "1f4a1 + #merah",         // 45 lampumerah
    "1f9b6 + 270b",           // 46 kakitangan
    "1f3cd",                  // 47 sepedamotor
    "1f478 + 2744",           // 48 putrisalju
    "1f338 + 1f634",          // 49 bungatidur
    "26f5",                   // 50 perahulayar
    "1f95a + 1f441 + 1f404",  // 51 telurmatasapi
    "1fa78 + #biru",          // 52 darahbiru
    "1f333 + 1f965",          // 53 pohonkelapa
    "1f9fc + 1f441",          // 54 cucimata
    "1f4a6 + 1f976",          // 55 keringatdingin
    "1f9c5 + #merah",         // 56 bawangmerah
    "1f3a1",                  // 57 bianglala
    "1f34e + 270b",           // 58 buahtangan
    "1f6f8",                  // 59 piringterbang
    "1f33d + 1f525",          // 60 jagungbakar
    ">up + 1fa78",            // 61 naikdarah
    "1f982",                  // 62 kalajengking
    "1f6cf",                  // 63 tempattidur
    "1f3cb + 1f9b6",          // 64 angkatkaki
    "2b50 + 1f3ac",           // 65 bintangfilm
    "1f305",                  // 66 matahariterbit
    "1fa78 + 1f969",          // 67 darahdaging
    "26f1",                   // 68 payungpantai
    "1f420 + 1f921",          // 69 ikanbadut
    "1f444 + 1f36d",          // 70 mulutmanis
    "1f3f8",                  // 71 bulutangkis
    "1f9f8",                  // 72 bonekaberuang
    "1f34b + 1f9c2",          // 73 asamgaram
    "1fac0 + 2764",           // 74 jantunghati
    "1fa84",                  // 75 tongkatsihir
    "1f9b6 + 26f0",           // 76 kakigunung
    "1f95b + 1f36b",          // 77 susucokelat
    "1f4f1",                  // 78 telepongenggam
    "1f338 + 1f3e6",          // 79 bungabank
    "1f9e4",                  // 80 sarungtangan
    "1f6e3 + 1f42d",          // 81 jalantikus
    "1f3f0 + 1f3d6",          // 82 istanapasir
    "1f525 + 1fab5",          // 83 apiunggun
    "1f97d + 1f3ca",          // 84 kacamatarenang
    "270b + 1f976",           // 85 tangandingin
    "1f46e + 1f634",          // 86 polisitidur
    "1f35f",                  // 87 kentanggoreng
    "1f6b2 + 26f0",           // 88 sepedagunung
    "1f610 + 1f9f1",          // 89 mukatembok
    "1f343 + 1f6aa",          // 90 daunpintu
    "1f6f9",                  // 91 papanluncur
    "1f476 + 1f9c5",          // 92 anakbawang
    "1f441 + 1f9fa",          // 93 matakeranjang
    "1f9f5 + #merah",         // 94 benangmerah
    "1f320",                  // 95 bintangjatuh
    "1fab5 + 1f36c",          // 96 kayumanis
    "26fd",                   // 97 pompabensin
    "1fa9c + 1f6b6",          // 98 tanggaberjalan
    "1fab5 + 1f443",          // 99 batanghidung
    "1f343 + 1f442",          // 100 dauntelinga
    "1f50c + 26a1",           // 101 kabellistrik
    "1f3f4-200d-2620-fe0f",   // 102 bajaklaut
    ">down + 270b",           // 103 turuntangan
    "1fae7 + 1f9fc",          // 104 gelembungsabun
    "1fa91 + 1f525",          // 105 kursipanas
    "1f43b-200d-2744-fe0f",   // 106 beruangkutub
    "1f3a0",                  // 107 komidiputar
    "1f4f0 + 1f4a8",          // 108 kabarangin
    "1f54a",                  // 109 merpatiputih
    "2702 + 1f485",           // 110 guntingkuku
    "1f6a1",                  // 111 keretagantung
    "1f476 + 1f3f9",          // 112 anakpanah
    "1f3b8 + 26a1",           // 113 gitarlistrik
    "1f9f9 + 270b",           // 114 saputangan
    "1f9d1-200d-1f9b1",       // 115 rambutkeriting
    "1f489",                  // 116 jarumsuntik
    "2b50 + 1f3eb",           // 117 bintangkelas
    "1f34c + 1f373",          // 118 pisanggoreng
    "1f573 + 1f443",          // 119 lubanghidung
    "1f9dc-200d-2640-fe0f",   // 120 putriduyung
    "1f5d1",                  // 121 tempatsampah
    "1f633 1f633 + 1f431",    // 122 malumalukucing
    "1f50d",                  // 123 kacapembesar
    "1faba",                  // 124 sarangburung
    "1f3f3",                  // 125 benderaputih
    "1f415 + 1f46e",          // 126 anjingpolisi
    "1fadb",                  // 127 kacangpolong
    "1f6aa + 1f6a8",          // 128 pintudarurat
    "1f4a1 + 1f4da",          // 129 lampubelajar
};

// The card is 900 by 700 units. The frame in draw_card and the width and height in the root
// element written by level_picture_svg are typed as literals for this same size, so a change here
// has to be carried over there by hand.
constexpr double kWidth = 900, kHeight = 700;
constexpr double kMidY = 345;         // a touch above centre: the shadow sits below the parts
// Leaves 90 units free on either side, 45 of them inside the white inner line, whose inner edge
// lies at x = 45.
constexpr double kUsableWidth = 720;  // the card less its border and a margin
// The cap takes effect when a row is narrower than 720 / 420, about 1.71 emoji widths. Emoji,
// plus, emoji comes to 2.46 and is limited by the usable width instead.
constexpr double kMaxEmoji = 420;     // a lone emoji fills most of the card, no more

// The name is what follows '#' in a picture token. The fill goes into the SVG as it stands, so it
// has to be a colour SVG understands.
struct Swatch {
  std::string_view name;
  const char* fill;
};
// A colour used in kPictures needs an entry here, or draw_swatch paints it grey.
constexpr Swatch kSwatches[] = {
    {"hitam", "#22222a"}, {"putih", "#ffffff"}, {"merah", "#e53935"},
    {"biru", "#1e6fe0"},  {"hijau", "#2eaa4a"}, {"kuning", "#ffd21f"},
};

// A new kind needs a rule in parse, a width in part_width and a case in level_picture_svg; the
// layout and the drawing both depend on it.
enum class Kind { Emoji, Plus, Arrow, Swatch };

// The token is a view into the string given to parse, not a copy. That holds for kPictures because
// string literals live as long as the program; a spec built at run time would have to outlive its
// parts.
struct Part {
  Kind kind;
  std::string_view token;
};

// Cuts the spec at spaces and sorts the tokens by their first character, keeping their order.
// "1f410 + #hitam" becomes Emoji "1f410", Plus "+" and Swatch "hitam". Whatever is not a plus, an
// arrow or a swatch counts as an emoji stem, so a mistyped marker shows up later as a file that
// cannot be read.
std::vector<Part> parse(std::string_view spec) {
  std::vector<Part> parts;
  while (!spec.empty()) {
    // For the last token find returns npos, and the minimum turns that into the length of what is
    // left.
    const size_t end = std::min(spec.find(' '), spec.size());
    const std::string_view tok = spec.substr(0, end);
    // Drops the token and the space after it. The last token has no space, so end + 1 would pass
    // the end of the view, which remove_prefix does not allow.
    spec.remove_prefix(std::min(end + 1, spec.size()));
    // Two spaces in a row, or one in front, give an empty token; it has to be skipped before
    // tok[0] is read.
    if (tok.empty()) continue;
    Kind kind = Kind::Emoji;
    if (tok == "+")
      kind = Kind::Plus;
    else if (tok[0] == '>')
      kind = Kind::Arrow;
    else if (tok[0] == '#')
      kind = Kind::Swatch;
    // Arrow and swatch tokens lose their marker here, so the drawing functions compare plain names
    // such as "up" or "merah".
    parts.push_back({kind, kind == Kind::Emoji || kind == Kind::Plus ? tok : tok.substr(1)});
  }
  return parts;
}

// Width of a part in units of the emoji size.
double part_width(Kind kind) {
  // These widths are used twice, to size the row and to place its parts, and draw_arrow and
  // draw_swatch take their tile side from here too, so a tile fills its slot.
  switch (kind) {
    case Kind::Emoji:
      return 1.0;
    case Kind::Plus:
      return 0.36;
    case Kind::Arrow:
    case Kind::Swatch:
      return 0.86;
  }
  return 1.0;
}

void draw_card(std::ostringstream& out, int level) {
  // Neighbouring levels get different palettes and the colours repeat after six: levels 1 and 7
  // share one.
  const CardPalette& p = kCardPalettes[level % std::size(kCardPalettes)];
  out << "<defs><linearGradient id=\"card\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
      << "<stop offset=\"0\" stop-color=\"" << p.top << "\"/>"
      << "<stop offset=\"1\" stop-color=\"" << p.bottom << "\"/>"
      << "</linearGradient></defs>"
      << "<rect x=\"18\" y=\"18\" width=\"864\" height=\"664\" rx=\"72\" fill=\"url(#card)\" stroke=\"" << kCardInk
      << "\" stroke-width=\"14\"/>"
      << "<rect x=\"42\" y=\"42\" width=\"816\" height=\"616\" rx=\"52\" fill=\"none\" "
         "stroke=\"#ffffff\" stroke-opacity=\"0.7\" stroke-width=\"6\"/>";
}

// The emoji ends 0.5 of its size below kMidY. The shadow's centre is at 0.56 and its half height
// is 0.055, so it starts just under the picture. At size 420 the centre is at y = 580.2.
void draw_shadow(std::ostringstream& out, double cx, double size) {
  out << "<ellipse cx=\"" << svg_num(cx) << "\" cy=\"" << svg_num(kMidY + size * 0.56) << "\" rx=\""
      << svg_num(size * 0.38) << "\" ry=\"" << svg_num(size * 0.055) << "\" fill=\"#000000\" fill-opacity=\"0.12\"/>";
}

void draw_plus(std::ostringstream& out, double cx, double e) {
  // Half the length and half the thickness of the bars. The plus is 0.34 e wide, and its outline
  // brings it to 0.368 e, a hair over its 0.36 slot and well within the gaps beside it.
  const double a = e * 0.17, t = e * 0.06;
  // The twelve corners as offsets from the centre, clockwise from the top left of the upper arm.
  // The two arrays are read in pairs, so they must keep the same order and length.
  const double xs[] = {-t, t, t, a, a, t, t, -t, -t, -a, -a, -t};
  const double ys[] = {-a, -a, -t, -t, t, t, a, a, t, t, -t, -t};
  out << "<polygon points=\"";
  for (int i = 0; i < 12; ++i) out << (i ? " " : "") << svg_num(cx + xs[i]) << "," << svg_num(kMidY + ys[i]);
  out << "\" fill=\"#ff8a1f\" stroke=\"" << kCardInk << "\" stroke-width=\"" << svg_num(e * 0.028)
      << "\" stroke-linejoin=\"round\"/>";
}

// A rounded square of side s centred on cx and kMidY, the common base of the arrow and the swatch.
// Whatever goes on it must be written afterwards, since SVG paints later elements over earlier
// ones.
void draw_tile(std::ostringstream& out, double cx, double s, const char* fill) {
  out << "<rect x=\"" << svg_num(cx - s / 2) << "\" y=\"" << svg_num(kMidY - s / 2) << "\" width=\"" << svg_num(s)
      << "\" height=\"" << svg_num(s) << "\" rx=\"" << svg_num(s * 0.2) << "\" fill=\"" << fill << "\" stroke=\""
      << kCardInk << "\" stroke-width=\"" << svg_num(s * 0.035) << "\"/>";
}

void draw_arrow(std::ostringstream& out, double cx, double e, std::string_view dir) {
  const double s = e * part_width(Kind::Arrow);
  draw_tile(out, cx, s, "#2f80ed");
  // The arrow is drawn pointing right. SVG's y axis runs down, so positive angles turn clockwise
  // and -90 points up. Any name other than "up" or "down" leaves it pointing right.
  const int angle = dir == "up" ? -90 : dir == "down" ? 90 : 0;
  // SVG applies the list from right to left: the arrow, drawn around 0,0 for a tile 100 units
  // wide, is scaled, turned about its own centre, then moved onto the tile. With the move applied
  // first, it would swing around the card's corner.
  out << "<g transform=\"translate(" << svg_num(cx) << " " << svg_num(kMidY) << ") rotate(" << angle << ") scale("
      << svg_num(s / 100) << ")\">"
      << "<polygon points=\"-32,-11 4,-11 4,-28 34,0 4,28 4,11 -32,11\" fill=\"#ffffff\" "
         "stroke=\"#ffffff\" stroke-width=\"6\" stroke-linejoin=\"round\"/></g>";
}

void draw_swatch(std::ostringstream& out, double cx, double e, std::string_view name) {
  // Stays in use when the name is not in kSwatches, so an unknown colour still gives a visible
  // tile.
  const char* fill = "#888888";
  for (const Swatch& sw : kSwatches)
    if (sw.name == name) fill = sw.fill;
  const double s = e * part_width(Kind::Swatch);
  draw_tile(out, cx, s, fill);
  // A gloss spot makes it read as a colour chip rather than a hole in the card.
  out << "<ellipse cx=\"" << svg_num(cx - s * 0.2) << "\" cy=\"" << svg_num(kMidY - s * 0.24) << "\" rx=\""
      << svg_num(s * 0.16) << "\" ry=\"" << svg_num(s * 0.08) << "\" fill=\"#ffffff\" fill-opacity=\"0.35\"/>";
}

}  // namespace

// The stems in reading order, repeats included: level 122 gives 1f633 twice, then 1f431. Pluses,
// arrows and swatches are left out, so level 22 gives just 1f410. A level out of range gives an
// empty list.
std::vector<std::string> level_picture_emoji(int level) {
  std::vector<std::string> stems;
  if (level < 0 || level >= kLevelCount) return stems;
  for (const Part& p : parse(kPictures[level]))
    if (p.kind == Kind::Emoji) stems.emplace_back(p.token);
  return stems;
}

// Unlike the parts from parse, these tokens keep their markers: level 24 gives "270b", "+" and
// ">right". The splitting must follow the same rules as parse, or the list would no longer match
// the drawn picture.
std::vector<std::string> level_picture_parts(int level) {
  std::vector<std::string> tokens;
  if (level < 0 || level >= kLevelCount) return tokens;
  for (std::string_view spec = kPictures[level]; !spec.empty();) {
    const size_t end = std::min(spec.find(' '), spec.size());
    if (end > 0) tokens.emplace_back(spec.substr(0, end));
    spec.remove_prefix(std::min(end + 1, spec.size()));
  }
  return tokens;
}

// Works in two passes: the widths of all parts fix one emoji size for the row, then the parts are
// drawn from left to right at that size. The result is empty for a level out of range or when an
// emoji file cannot be used.
std::string level_picture_svg(int level, const std::string& emoji_dir) {
  if (level < 0 || level >= kLevelCount) return "";
  const std::vector<Part> parts = parse(kPictures[level]);
  constexpr double kGap = 0.05;
  // One gap fewer than there are parts. The spec must hold at least one token, because size() is
  // unsigned and 0 - 1 would wrap to a huge number.
  double units = kGap * static_cast<double>(parts.size() - 1);
  for (const Part& p : parts) units += part_width(p.kind);
  // Level 1 has two emoji, a plus and two gaps: 1 + 0.36 + 1 + 0.1 = 2.46 units, so e = 720 /
  // 2.46, about 292.7. A lone emoji would get 720 and is held at 420.
  const double e = std::min(kMaxEmoji, kUsableWidth / units);

  std::ostringstream out;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"700\" viewBox=\"0 0 " << kWidth << " "
      << kHeight << "\">";
  // The card comes first, as its filled background would cover anything written before it.
  draw_card(out, level);
  // Left edge of the centred row: 90 when it fills the usable width, 240 for a lone emoji.
  double x = (kWidth - units * e) / 2;
  for (const Part& p : parts) {
    const double w = part_width(p.kind) * e, cx = x + w / 2;
    switch (p.kind) {
      case Kind::Emoji: {
        std::string doc, body;
        const std::string path = emoji_dir + "/" + std::string(p.token) + ".svg";
        // One unusable emoji gives up the whole picture, and what is already in the stream is
        // dropped, so a caller gets a complete picture or an empty string.
        if (!read_text_file(path, &doc) || !svg_body(doc, &body)) return "";
        draw_shadow(out, cx, e);
        // Moves the drawing's top left corner into place and scales its 36 units up to e. The
        // scale is rounded to two decimals, which shifts the far edge by at most 0.18 units.
        out << "<g transform=\"translate(" << svg_num(x) << " " << svg_num(kMidY - e / 2) << ") scale("
            << svg_num(e / 36) << ")\">" << body << "</g>";
        break;
      }
      case Kind::Plus:
        draw_plus(out, cx, e);
        break;
      case Kind::Arrow:
        draw_arrow(out, cx, e, p.token);
        break;
      case Kind::Swatch:
        draw_swatch(out, cx, e, p.token);
        break;
    }
    // Must advance by the same widths and gap that were summed into units, or the row drifts off
    // centre. For level 1 the parts start at about 90, 397.3 and 517.3, and the last ends at 810.
    x += w + kGap * e;
  }
  out << "</svg>";
  return out.str();
}

}  // namespace rebusan

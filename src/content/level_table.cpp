// level_table.cpp: the 130 picture-level answers; frame k of the level picture strip shows level k.
#include "content/level_table.h"

#include <cmath>
#include <vector>

namespace rebusan {

// The help texts keep their stops as written: the count is not tied to the answer's length.
const LevelEntry kLevels[kLevelCount] = {
    {"matahari", "", "MAT......."},               // 0
    {"kudalaut", "", "KUD....."},                 // 1
    {"sepakbola", "", "SEP....."},                // 2
    {"kacamata", "", "KAC......."},               // 3
    {"eskrim", "", "ESKRIM........"},             // 4
    {"kauskaki", "", "KAU......."},               // 5
    {"bintanglaut", "", "BINT......."},           // 6
    {"kursiroda", "", "KUR........"},             // 7
    {"bulanmadu", "", "bula........"},            // 8
    {"esteh", "", "esteh"},                       // 9
    {"lumbalumba", "", "lum........"},            // 10
    {"pesawatterbang", "", "pesa........"},       // 11
    {"keretaapi", "", "KER......."},              // 12
    {"patahhati", "", "pat........"},             // 13
    {"tandatanya", "", "tan........"},            // 14
    {"ulartangga", "", "ula........"},            // 15
    {"rumahsakit", "", "ruma........"},           // 16
    {"bolalampu", "", "bol......."},              // 17
    {"manusiasalju", "", "manu..........."},      // 18
    {"buahbibir", "", "bua......."},              // 19
    {"sikatgigi", "", "sika......."},             // 20
    {"rumahsakit", "", "ruma........"},           // 21
    {"kambinghitam", "", "kamb........"},         // 22
    {"tenismeja", "", "ten........"},             // 23
    {"tangankanan", "", "tan............."},      // 24
    {"layanglayang", "", "lay......."},           // 25
    {"rumahhantu", "", "rum......."},             // 26
    {"buayadarat", "", "Buay......."},            // 27
    {"kapalselam", "", "kap......."},             // 28
    {"bungamatahari", "", "bung......."},         // 29
    {"otakudang", "", "otak......."},             // 30
    {"tandaseru", "", "tand......."},             // 31
    {"sepaturoda", "", "sepa......."},            // 32
    {"burunghantu", "", "buru........."},         // 33
    {"kueulangtahun", "", "kueul.........."},     // 34
    {"buahhati", "", "buah......."},              // 35
    {"lidahbuaya", "", "lid............."},       // 36
    {"bulanpurnama", "", "bula......."},          // 37
    {"jamdinding", "", "jam.........."},          // 38
    {"ikanbakar", "", "ika........"},             // 39
    {"saranglabalaba", "", "sar........"},        // 40
    {"naikdaun", "", "nai......."},               // 41
    {"kacamatahitam", "", "kaca......."},         // 42
    {"beruangmadu", "", "beru......."},           // 43
    {"airmancur", "", "Airm......"},              // 44
    {"lampumerah", "", "lamp......."},            // 45
    {"kakitangan", "", "kaki......."},            // 46
    {"sepedamotor", "", "sep.........."},         // 47
    {"putrisalju", "", "putr......."},            // 48
    {"bungatidur", "", "bung......."},            // 49
    {"perahulayar", "", "per........"},           // 50
    {"telurmatasapi", "", "telur......."},        // 51
    {"darahbiru", "", "dara........"},            // 52
    {"pohonkelapa", "", "poho......."},           // 53
    {"cucimata", "", "cuc......."},               // 54
    {"keringatdingin", "", "ker........"},        // 55
    {"bawangmerah", "", "bawa....."},             // 56
    {"bianglala", "", "bian......."},             // 57
    {"buahtangan", "", "buah........"},           // 58
    {"piringterbang", "", "pir........"},         // 59
    {"jagungbakar", "", "jag......."},            // 60
    {"naikdarah", "", "nai......."},              // 61
    {"kalajengking", "", "kalaj........"},        // 62
    {"tempattidur", "", "Temp........"},          // 63
    {"angkatkaki", "", "angk......."},            // 64
    {"bintangfilm", "", "bin......."},            // 65
    {"matahariterbit", "", "mataha......."},      // 66
    {"darahdaging", "", "dara........"},          // 67
    {"payungpantai", "", "payun........"},        // 68
    {"ikanbadut", "", "ika........"},             // 69
    {"mulutmanis", "", "mulu........"},           // 70
    {"bulutangkis", "", "bulu........"},          // 71
    {"bonekaberuang", "", "bone........"},        // 72
    {"asamgaram", "", "asam........"},            // 73
    {"jantunghati", "", "jan........"},           // 74
    {"tongkatsihir", "", "ton......."},           // 75
    {"kakigunung", "", "kak......."},             // 76
    {"susucokelat", "", "sus........"},           // 77
    {"telepongenggam", "", "tele......."},        // 78
    {"bungabank", "", "bun........"},             // 79
    {"sarungtangan", "", "sar........"},          // 80
    {"jalantikus", "", "Jala........"},           // 81
    {"istanapasir", "", "ista........"},          // 82
    {"apiunggun", "", "api............"},         // 83
    {"kacamatarenang", "", "kaca......."},        // 84
    {"tangandingin", "", "tang......"},           // 85
    {"polisitidur", "", "pol......."},            // 86
    {"kentanggoreng", "", "kent........"},        // 87
    {"sepedagunung", "", "sep......"},            // 88
    {"mukatembok", "", "muka......."},            // 89
    {"daunpintu", "", "daun......."},             // 90
    {"papanluncur", "", "pap......."},            // 91
    {"anakbawang", "", "anak......."},            // 92
    {"matakeranjang", "", "mata........"},        // 93
    {"benangmerah", "", "bena........"},          // 94
    {"bintangjatuh", "", "bint........"},         // 95
    {"kayumanis", "", "kayu........"},            // 96
    {"pompabensin", "", "pomp........"},          // 97
    {"tanggaberjalan", "", "Tang........"},       // 98
    {"batanghidung", "", "batan......."},         // 99
    {"dauntelinga", "", "daun........"},          // 100
    {"kabellistrik", "", "kabe......."},          // 101
    {"bajaklaut", "", "baja........"},            // 102
    {"turuntangan", "", "tu......."},             // 103
    {"gelembungsabun", "", "gel....."},           // 104
    {"kursipanas", "", "kurs........."},          // 105
    {"beruangkutub", "", "berua......."},         // 106
    {"komidiputar", "", "komi............"},      // 107
    {"kabarangin", "", "kaba........"},           // 108
    {"merpatiputih", "", "merp........"},         // 109
    {"guntingkuku", "", "gun........"},           // 110
    {"keretagantung", "", "keret........."},      // 111
    {"anakpanah", "", "anak......."},             // 112
    {"gitarlistrik", "", "gitar........"},        // 113
    {"saputangan", "", "sapu........"},           // 114
    {"rambutkeriting", "", "ram........."},       // 115
    {"jarumsuntik", "", "jaru........"},          // 116
    {"bintangkelas", "", "Bint........"},         // 117
    {"pisanggoreng", "", "pisa........"},         // 118
    {"lubanghidung", "", "luba........."},        // 119
    {"putriduyung", "", "put........"},           // 120
    {"tempatsampah", "", "temp......"},           // 121
    {"malumalukucing", "", "maluma..........."},  // 122
    {"kacapembesar", "", "kacap........"},        // 123
    {"sarangburung", "", "sara......."},          // 124
    {"benderaputih", "", "ben......."},           // 125
    {"anjingpolisi", "", "anjin......."},         // 126
    {"kacangpolong", "", "kaca........"},         // 127
    {"pintudarurat", "", "pin........"},          // 128
    {"lampubelajar", "", "lampu......."},         // 129
};

// Each answer as its words, a space between them: where the board leaves a gap. The letters are the
// answer's own, in order; a word written as one in Indonesian (matahari, kacamata, saputangan) stays
// whole, and so does lumbalumba, whose halves are no words of their own.
const char* const kLevelWords[kLevelCount] = {
    "matahari",         "kuda laut",       "sepak bola",       "kacamata",        "es krim",          // 0
    "kaus kaki",        "bintang laut",    "kursi roda",       "bulan madu",      "es teh",           // 5
    "lumbalumba",       "pesawat terbang", "kereta api",       "patah hati",      "tanda tanya",      // 10
    "ular tangga",      "rumah sakit",     "bola lampu",       "manusia salju",   "buah bibir",       // 15
    "sikat gigi",       "rumah sakit",     "kambing hitam",    "tenis meja",      "tangan kanan",     // 20
    "layang layang",    "rumah hantu",     "buaya darat",      "kapal selam",     "bunga matahari",   // 25
    "otak udang",       "tanda seru",      "sepatu roda",      "burung hantu",    "kue ulang tahun",  // 30
    "buah hati",        "lidah buaya",     "bulan purnama",    "jam dinding",     "ikan bakar",       // 35
    "sarang laba laba", "naik daun",       "kacamata hitam",   "beruang madu",    "air mancur",       // 40
    "lampu merah",      "kaki tangan",     "sepeda motor",     "putri salju",     "bunga tidur",      // 45
    "perahu layar",     "telur mata sapi", "darah biru",       "pohon kelapa",    "cuci mata",        // 50
    "keringat dingin",  "bawang merah",    "bianglala",        "buah tangan",     "piring terbang",   // 55
    "jagung bakar",     "naik darah",      "kalajengking",     "tempat tidur",    "angkat kaki",      // 60
    "bintang film",     "matahari terbit", "darah daging",     "payung pantai",   "ikan badut",       // 65
    "mulut manis",      "bulu tangkis",    "boneka beruang",   "asam garam",      "jantung hati",     // 70
    "tongkat sihir",    "kaki gunung",     "susu cokelat",     "telepon genggam", "bunga bank",       // 75
    "sarung tangan",    "jalan tikus",     "istana pasir",     "api unggun",      "kacamata renang",  // 80
    "tangan dingin",    "polisi tidur",    "kentang goreng",   "sepeda gunung",   "muka tembok",      // 85
    "daun pintu",       "papan luncur",    "anak bawang",      "mata keranjang",  "benang merah",     // 90
    "bintang jatuh",    "kayu manis",      "pompa bensin",     "tangga berjalan", "batang hidung",    // 95
    "daun telinga",     "kabel listrik",   "bajak laut",       "turun tangan",    "gelembung sabun",  // 100
    "kursi panas",      "beruang kutub",   "komidi putar",     "kabar angin",     "merpati putih",    // 105
    "gunting kuku",     "kereta gantung",  "anak panah",       "gitar listrik",   "saputangan",       // 110
    "rambut keriting",  "jarum suntik",    "bintang kelas",    "pisang goreng",   "lubang hidung",    // 115
    "putri duyung",     "tempat sampah",   "malu malu kucing", "kaca pembesar",   "sarang burung",    // 120
    "bendera putih",    "anjing polisi",   "kacang polong",    "pintu darurat",   "lampu belajar",    // 125
};

std::string DB_query(LevelRecord& rec, double cat, double lvl) {
  rec.catid = cat;
  rec.lvlid = lvl;
  rec.rval.clear();
  rec.soal.clear();
  rec.bantuan.clear();
  rec.ket.clear();
  if (cat != 0) return rec.rval;
  const bool in_table = lvl >= 0 && lvl < kLevelCount && std::floor(lvl) == lvl;
  if (!in_table) {
    rec.rval = "wrong id";
    return rec.rval;
  }
  const LevelEntry& e = kLevels[static_cast<int>(lvl)];
  rec.rval = e.rval;
  rec.soal = e.soal;
  rec.bantuan = e.bantuan;
  return rec.rval;
}

std::vector<int> answer_breaks(double cat, double lvl) {
  std::vector<int> breaks;
  if (cat != 0 || !(lvl >= 0 && lvl < kLevelCount && std::floor(lvl) == lvl)) return breaks;
  int letters = 0;
  for (const char* c = kLevelWords[static_cast<int>(lvl)]; *c; ++c) {
    if (*c == ' ')
      breaks.push_back(letters);
    else
      ++letters;
  }
  return breaks;
}

}  // namespace rebusan

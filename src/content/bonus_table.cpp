// bonus_table.cpp: four survey questions per bonus level; the first tier that lists an answer scores it.
#include "content/bonus_table.h"

#include <algorithm>

namespace rebusan {

namespace {

// A question's tiers hold the answers most people give first and then the next most common ones.
// Two-word answers are listed with and without their space, since players type both.
// Level 129 is the last level the game sends to the bonus round; it gets a table of its own (with the
// scores of levels 39 to 119) so that the round there can be passed.
const std::vector<BonusTable>& tables() {
  static const std::vector<BonusTable> kTables = {
      {4,
       {{
           {"Sebutkan hewan yang hidup di sawah", {{100, {"KATAK", "KODOK"}}, {30, {"BELUT", "KERBAU"}}}},
           {"Sebutkan buah yang berwarna kuning", {{50, {"PISANG", "NANAS", "NENAS", "MANGGA", "LEMON"}}}},
           {"Sebutkan benda yang ada di dapur", {{100, {"KOMPOR", "PANCI"}}, {70, {"WAJAN", "PISAU"}}}},
           {"Sebutkan hal yang dilakukan saat hujan",
            {{100, {"BERTEDUH", "TIDUR"}}, {40, {"MAIN HUJAN", "MAINHUJAN", "PAKAI PAYUNG"}}}},
       }}},
      {9,
       {{
           {"Sebutkan alat tulis", {{100, {"PENSIL", "PULPEN", "BOLPOIN", "PENGHAPUS"}}}},
           {"Sebutkan minuman saat sarapan", {{100, {"TEH", "KOPI", "SUSU"}}}},
           {"Sebutkan olahraga yang memakai bola",
            {{100, {"SEPAK BOLA", "SEPAKBOLA"}}, {34, {"BASKET", "VOLI", "FUTSAL"}}}},
           {"Sebutkan hewan yang bisa terbang", {{107, {"BURUNG", "ELANG"}}, {27, {"KUPU KUPU", "KUPUKUPU", "LEBAH"}}}},
       }}},
      {14,
       {{
           {"Sebutkan benda yang ada di kamar mandi",
            {{100, {"SABUN", "GAYUNG"}}, {28, {"SIKAT GIGI", "SIKATGIGI", "HANDUK"}}}},
           {"Sebutkan buah yang rasanya asam",
            {{100, {"JERUK", "LEMON", "JERUK NIPIS", "JERUKNIPIS", "ASAM"}}, {90, {"KEDONDONG"}}}},
           {"Sebutkan kendaraan beroda dua",
            {{100, {"SEPEDA", "MOTOR", "SEPEDA MOTOR", "SEPEDAMOTOR"}}, {34, {"SKUTER"}}}},
           {"Sebutkan hewan yang hidup di laut",
            {{100, {"IKAN", "HIU", "PAUS", "GURITA"}}, {27, {"LUMBA LUMBA", "LUMBALUMBA"}}}},
       }}},
      {19,
       {{
           {"Sebutkan hewan peliharaan di rumah", {{100, {"KUCING", "ANJING"}}, {28, {"IKAN", "BURUNG", "KELINCI"}}}},
           {"Sebutkan sayuran yang berwarna hijau",
            {{100, {"BAYAM", "KANGKUNG", "SAWI", "BROKOLI", "SELADA"}}, {40, {"BUNCIS"}}}},
           {"Sebutkan alat musik", {{100, {"GITAR", "PIANO", "DRUM", "SERULING"}}, {34, {"BIOLA"}}}},
           {"Sebutkan benda yang dibawa ke sekolah",
            {{100, {"TAS", "BUKU", "PENSIL", "BEKAL"}}, {27, {"BOTOL MINUM", "BOTOLMINUM"}}}},
       }}},
      {24,
       {{
           {"Sebutkan hal yang dilakukan setelah bangun tidur",
            {{80, {"MANDI", "MINUM"}}, {28, {"CUCI MUKA", "CUCIMUKA", "SARAPAN"}}}},
           {"Sebutkan masakan dari telur",
            {{80, {"TELUR DADAR", "TELURDADAR", "TELUR CEPLOK", "TELURCEPLOK", "OMELET"}}, {30, {"MARTABAK"}}}},
           {"Sebutkan benda yang bentuknya bulat", {{80, {"BOLA", "KELERENG", "GUNDU", "JERUK"}}, {34, {"PIRING"}}}},
           {"Sebutkan pekerjaan yang memakai seragam",
            {{80, {"POLISI", "TENTARA", "DOKTER", "PERAWAT"}}, {27, {"PILOT", "SATPAM"}}}},
       }}},
      {29,
       {{
           {"Sebutkan sesuatu yang ada di langit", {{80, {"MATAHARI", "BULAN"}}, {28, {"BINTANG", "AWAN", "PELANGI"}}}},
           {"Sebutkan minuman dingin", {{80, {"ES TEH", "ESTEH", "ES JERUK", "ESJERUK", "JUS"}}, {80, {"SIRUP"}}}},
           {"Sebutkan benda yang ada di meja makan", {{80, {"PIRING", "SENDOK", "GELAS", "GARPU"}}, {34, {"MANGKUK"}}}},
           {"Sebutkan sesuatu yang berwarna merah",
            {{80, {"APEL", "CABAI", "CABE", "TOMAT"}}, {27, {"STROBERI", "MAWAR"}}}},
       }}},
      {34,
       {{
           {"Sebutkan tempat untuk berlibur",
            {{80, {"PANTAI", "GUNUNG"}}, {28, {"KEBUN BINATANG", "KEBUNBINATANG", "TAMAN"}}}},
           {"Sebutkan hewan yang bertelur", {{80, {"AYAM", "BEBEK", "BURUNG", "PENYU", "ULAR"}}, {80, {"BUAYA"}}}},
           {"Sebutkan alat untuk membersihkan rumah",
            {{80, {"SAPU", "PEL", "KAIN PEL", "KAINPEL"}}, {34, {"KEMOCENG"}}}},
           {"Sebutkan benda yang memakai listrik",
            {{80, {"TV", "TELEVISI", "KULKAS", "LAMPU"}}, {27, {"KIPAS ANGIN", "KIPASANGIN"}}}},
       }}},
      {39,
       {{
           {"Sebutkan hewan yang badannya besar", {{36, {"GAJAH", "PAUS"}}, {28, {"BADAK", "KUDA NIL", "KUDANIL"}}}},
           {"Sebutkan hewan yang pandai berenang",
            {{38, {"BEBEK", "ANGSA", "KATAK", "PENYU", "BUAYA"}}, {100, {"IKAN"}}}},
           {"Sebutkan sesuatu yang rasanya manis", {{40, {"GULA", "PERMEN", "COKELAT", "COKLAT"}}, {34, {"MADU"}}}},
           {"Sebutkan kendaraan umum", {{37, {"BUS", "BIS", "KERETA", "ANGKOT"}}, {27, {"OJEK", "TAKSI"}}}},
       }}},
      {44,
       {{
           {"Sebutkan hewan yang hidup di hutan", {{36, {"HARIMAU", "MONYET"}}, {28, {"ULAR", "BURUNG", "RUSA"}}}},
           {"Sebutkan benda yang ada di kelas",
            {{38, {"KURSI", "PAPAN TULIS", "PAPANTULIS", "SPIDOL", "KAPUR"}}, {100, {"MEJA"}}}},
           {"Sebutkan makanan yang digoreng",
            {{40, {"TEMPE", "TAHU", "PISANG GORENG", "PISANGGORENG"}}, {34, {"KERUPUK"}}}},
           {"Sebutkan benda yang dipakai di kepala",
            {{37, {"TOPI", "HELM", "BANDO", "MAHKOTA"}}, {27, {"JEPIT RAMBUT", "JEPITRAMBUT"}}}},
       }}},
      {49,
       {{
           {"Sebutkan bumbu dapur", {{36, {"BAWANG", "GARAM"}}, {28, {"MERICA", "LADA", "KUNYIT"}}}},
           {"Sebutkan bagian dari wajah", {{38, {"HIDUNG", "MULUT", "PIPI", "ALIS", "BIBIR"}}, {100, {"MATA"}}}},
           {"Sebutkan permainan anak",
            {{40, {"PETAK UMPET", "PETAKUMPET", "LAYANG LAYANG", "LAYANGLAYANG"}}, {34, {"KELERENG"}}}},
           {"Sebutkan benda yang ada di ruang tamu",
            {{37, {"SOFA", "KURSI", "MEJA", "TV"}}, {27, {"VAS BUNGA", "VASBUNGA"}}}},
       }}},
      {54,
       {{
           {"Sebutkan ikan yang enak dimakan", {{36, {"LELE", "NILA"}}, {28, {"GURAME", "BANDENG", "MUJAIR"}}}},
           {"Sebutkan kendaraan di udara",
            {{38, {"HELIKOPTER", "BALON UDARA", "BALONUDARA", "JET", "ROKET"}}, {100, {"PESAWAT"}}}},
           {"Sebutkan benda yang tajam", {{40, {"PISAU", "GUNTING", "JARUM", "SILET"}}, {34, {"PAKU"}}}},
           {"Sebutkan olahraga air", {{37, {"RENANG", "BERENANG", "SELANCAR", "DAYUNG"}}, {27, {"MENYELAM", "SELAM"}}}},
       }}},
      {59,
       {{
           {"Sebutkan pekerjaan di rumah sakit", {{36, {"DOKTER", "PERAWAT"}}, {28, {"SUSTER", "BIDAN", "SATPAM"}}}},
           {"Sebutkan hewan ternak", {{38, {"KAMBING", "AYAM", "KERBAU", "DOMBA", "BEBEK"}}, {100, {"SAPI"}}}},
           {"Sebutkan sesuatu yang dingin", {{40, {"ES", "ES BATU", "ESBATU", "SALJU"}}, {34, {"KULKAS"}}}},
           {"Sebutkan isi dompet", {{37, {"UANG", "KARTU", "KTP", "FOTO"}}, {27, {"KUNCI", "STRUK"}}}},
       }}},
      {64,
       {{
           {"Sebutkan makanan berkuah", {{36, {"BAKSO", "SOTO"}}, {28, {"SOP", "SUP", "SAYUR"}}}},
           {"Sebutkan hewan melata", {{38, {"CICAK", "KADAL", "BUAYA", "BIAWAK", "TOKEK"}}, {100, {"ULAR"}}}},
           {"Sebutkan benda yang ada di pantai", {{40, {"PASIR", "OMBAK", "KERANG", "PAYUNG"}}, {34, {"PERAHU"}}}},
           {"Sebutkan barang yang dibeli di apotek",
            {{37, {"OBAT", "VITAMIN", "PLESTER", "MASKER"}}, {27, {"MINYAK KAYU PUTIH", "MINYAKKAYUPUTIH"}}}},
       }}},
      {69,
       {{
           {"Sebutkan hewan yang tampil di sirkus", {{36, {"GAJAH", "SINGA"}}, {28, {"MONYET", "KUDA", "BERUANG"}}}},
           {"Sebutkan benda yang dipakai saat tidur",
            {{38, {"GULING", "SELIMUT", "KASUR", "PIAMA", "PIYAMA"}}, {100, {"BANTAL"}}}},
           {"Sebutkan makanan dari beras",
            {{40, {"NASI GORENG", "NASIGORENG", "BUBUR", "KETUPAT"}}, {34, {"LONTONG"}}}},
           {"Sebutkan benda yang ada di jalan raya",
            {{37, {"LAMPU MERAH", "LAMPUMERAH", "MOBIL", "MOTOR"}}, {27, {"POLISI", "RAMBU"}}}},
       }}},
      {74,
       {{
           {"Sebutkan sesuatu yang panas", {{36, {"API", "MATAHARI"}}, {28, {"KOMPOR", "SETRIKA", "OVEN"}}}},
           {"Sebutkan hewan yang pandai memanjat pohon",
            {{38, {"TUPAI", "KUCING", "ULAR", "KOALA", "BERUANG"}}, {100, {"MONYET"}}}},
           {"Sebutkan alat pertukangan", {{40, {"PALU", "GERGAJI", "OBENG", "PAKU"}}, {34, {"BOR"}}}},
           {"Sebutkan jenis bunga",
            {{37, {"MAWAR", "MELATI", "ANGGREK", "TULIP"}}, {27, {"MATAHARI", "BUNGA MATAHARI"}}}},
       }}},
      {79,
       {{
           {"Sebutkan kegiatan di pantai",
            {{36, {"BERENANG", "BERJEMUR"}}, {28, {"MAIN PASIR", "MAINPASIR", "SELANCAR"}}}},
           {"Sebutkan benda yang dipakai di kaki",
            {{38, {"SANDAL", "SENDAL", "KAUS KAKI", "KAUSKAKI", "SELOP"}}, {100, {"SEPATU"}}}},
           {"Sebutkan hewan yang kakinya banyak",
            {{40, {"LABA LABA", "LABALABA", "KAKI SERIBU", "KAKISERIBU"}}, {34, {"KELABANG"}}}},
           {"Sebutkan mainan anak", {{37, {"BONEKA", "ROBOT", "BOLA", "YOYO"}}, {27, {"MOBILAN", "MOBIL MOBILAN"}}}},
       }}},
      {84,
       {{
           {"Sebutkan kebiasaan sebelum tidur",
            {{36, {"SIKAT GIGI", "SIKATGIGI"}}, {28, {"CUCI KAKI", "CUCIKAKI", "MEMBACA"}}}},
           {"Sebutkan hewan yang bisa ditunggangi",
            {{38, {"GAJAH", "UNTA", "KERBAU", "SAPI", "KELEDAI"}}, {100, {"KUDA"}}}},
           {"Sebutkan sayuran yang tumbuh di dalam tanah",
            {{40, {"WORTEL", "KENTANG", "LOBAK", "UBI"}}, {34, {"SINGKONG"}}}},
           {"Sebutkan perhiasan", {{37, {"CINCIN", "KALUNG", "GELANG", "ANTING"}}, {27, {"BROS", "GIWANG"}}}},
       }}},
      {89,
       {{
           {"Sebutkan kegiatan saat libur sekolah",
            {{36, {"LIBURAN", "BERMAIN"}}, {28, {"TIDUR", "JALAN JALAN", "JALANJALAN"}}}},
           {"Sebutkan nama burung", {{38, {"ELANG", "BEO", "KAKATUA", "NURI", "PIPIT"}}, {100, {"MERPATI"}}}},
           {"Sebutkan makanan cepat saji",
            {{40, {"BURGER", "PIZZA", "KENTANG GORENG", "KENTANGGORENG"}}, {34, {"SOSIS"}}}},
           {"Sebutkan benda yang ada di taman",
            {{37, {"BUNGA", "POHON", "AYUNAN", "RUMPUT"}}, {27, {"BANGKU", "KOLAM"}}}},
       }}},
      {94,
       {{
           {"Sebutkan benda di meja belajar", {{36, {"BUKU", "LAMPU"}}, {28, {"PENSIL", "JAM", "LAPTOP"}}}},
           {"Sebutkan hewan yang aktif di malam hari",
            {{38, {"BURUNG HANTU", "BURUNGHANTU", "TIKUS", "KUCING", "NYAMUK"}}, {100, {"KELELAWAR"}}}},
           {"Sebutkan perlengkapan berkemah", {{40, {"TENDA", "SENTER", "API UNGGUN", "APIUNGGUN"}}, {34, {"KOMPAS"}}}},
           {"Sebutkan buah yang dikupas sebelum dimakan",
            {{37, {"PISANG", "JERUK", "MANGGA", "NANAS"}}, {27, {"RAMBUTAN", "DURIAN"}}}},
       }}},
      {99,
       {{
           {"Sebutkan tempat di sekolah", {{36, {"KELAS", "KANTIN"}}, {28, {"PERPUSTAKAAN", "LAPANGAN", "TOILET"}}}},
           {"Sebutkan benda penunjuk waktu",
            {{38, {"ARLOJI", "JAM TANGAN", "JAMTANGAN", "KALENDER", "JAM DINDING"}}, {100, {"JAM"}}}},
           {"Sebutkan sesuatu yang berwarna putih", {{40, {"SUSU", "AWAN", "SALJU", "KAPAS"}}, {34, {"NASI"}}}},
           {"Sebutkan alat untuk berkomunikasi",
            {{37, {"HP", "PONSEL", "TELEPON", "HANDPHONE"}}, {27, {"SURAT", "EMAIL"}}}},
       }}},
      {104,
       {{
           {"Sebutkan hewan yang hidup di kutub",
            {{36, {"PENGUIN", "PINGUIN"}}, {28, {"BERUANG KUTUB", "BERUANGKUTUB", "ANJING LAUT"}}}},
           {"Sebutkan makanan pokok", {{38, {"JAGUNG", "SAGU", "UBI", "SINGKONG", "KENTANG"}}, {100, {"NASI"}}}},
           {"Sebutkan benda untuk menerangi", {{40, {"LAMPU", "SENTER", "LILIN", "OBOR"}}, {34, {"PELITA"}}}},
           {"Sebutkan hal yang dilakukan saat sakit",
            {{37, {"MINUM OBAT", "MINUMOBAT", "ISTIRAHAT", "TIDUR"}}, {27, {"KE DOKTER", "KEDOKTER"}}}},
       }}},
      {109,
       {{
           {"Sebutkan benda yang sering hilang",
            {{36, {"KUNCI", "PULPEN"}}, {28, {"KAUS KAKI", "KAUSKAKI", "DOMPET"}}}},
           {"Sebutkan hewan yang tubuhnya bergaris",
            {{38, {"HARIMAU", "MACAN", "LEBAH", "TUPAI", "KUCING"}}, {100, {"ZEBRA"}}}},
           {"Sebutkan hal yang ada di pesta ulang tahun", {{40, {"KUE", "BALON", "LILIN", "KADO"}}, {34, {"TOPI"}}}},
           {"Sebutkan keadaan cuaca", {{37, {"HUJAN", "CERAH", "PANAS", "MENDUNG"}}, {27, {"BERAWAN", "BERANGIN"}}}},
       }}},
      {114,
       {{
           {"Sebutkan buah yang bijinya banyak", {{36, {"SEMANGKA", "PEPAYA"}}, {28, {"JAMBU", "DELIMA", "MARKISA"}}}},
           {"Sebutkan kendaraan di laut",
            {{38, {"PERAHU", "SAMPAN", "RAKIT", "KAPAL SELAM", "KAPALSELAM"}}, {100, {"KAPAL"}}}},
           {"Sebutkan alat olahraga", {{40, {"RAKET", "BOLA", "KOK", "NET"}}, {34, {"SEPATU"}}}},
           {"Sebutkan hewan kecil di dalam rumah",
            {{37, {"SEMUT", "NYAMUK", "CICAK", "LALAT"}}, {27, {"KECOAK", "TIKUS"}}}},
       }}},
      {119,
       {{
           {"Sebutkan hal yang dilakukan sambil menunggu",
            {{36, {"MAIN HP", "MAINHP"}}, {28, {"MELAMUN", "MEMBACA", "TIDUR"}}}},
           {"Sebutkan bagian dari pohon", {{38, {"BATANG", "AKAR", "RANTING", "BUAH", "DAHAN"}}, {100, {"DAUN"}}}},
           {"Sebutkan barang untuk mencuci baju",
            {{40, {"SABUN", "DETERJEN", "MESIN CUCI", "MESINCUCI"}}, {34, {"EMBER"}}}},
           {"Sebutkan hewan yang jalannya lambat",
            {{37, {"KURA KURA", "KURAKURA", "SIPUT", "KEONG"}}, {27, {"KUKANG", "BEKICOT"}}}},
       }}},
      {124,
       {{
           {"Sebutkan alat untuk makan", {{33, {"SENDOK", "GARPU"}}, {28, {"SUMPIT", "PISAU", "TANGAN"}}}},
           {"Sebutkan yang dipakai saat hujan",
            {{30, {"JAS HUJAN", "JASHUJAN", "MANTEL", "JAKET", "SEPATU BOT"}}, {100, {"PAYUNG"}}}},
           {"Sebutkan benda yang berbentuk kotak", {{40, {"KARDUS", "KOTAK", "LEMARI", "BUKU"}}, {34, {"DADU"}}}},
           {"Sebutkan hewan pemakan rumput", {{37, {"SAPI", "KAMBING", "KUDA", "DOMBA"}}, {27, {"KERBAU", "KELINCI"}}}},
       }}},
      // Our own table for the last bonus level, so that it can be passed.
      {129,
       {{
           {"Sebutkan tempat berbelanja", {{36, {"PASAR", "MAL"}}, {28, {"SWALAYAN", "TOKO", "WARUNG"}}}},
           {"Sebutkan planet di tata surya",
            {{38, {"MARS", "JUPITER", "SATURNUS", "VENUS", "MERKURIUS"}}, {100, {"BUMI"}}}},
           {"Sebutkan buah yang enak dijus", {{40, {"JERUK", "ALPUKAT", "MANGGA", "JAMBU"}}, {34, {"SIRSAK"}}}},
           {"Sebutkan cita-cita anak", {{37, {"DOKTER", "GURU", "POLISI", "PILOT"}}, {27, {"ASTRONOT", "INSINYUR"}}}},
       }}},
  };
  return kTables;
}

const BonusQuestion* question(double level, int q) {
  const BonusTable* table = bonus_table(level);
  if (!table || q < 1 || q > 4) return nullptr;
  return &table->questions[static_cast<size_t>(q - 1)];
}

}  // namespace

const BonusTable* bonus_table(double level) {
  for (const BonusTable& t : tables())
    if (t.level == level) return &t;
  return nullptr;
}

std::optional<double> bonus_score(const BonusQuestion& q, const std::string& answer) {
  for (const BonusTier& tier : q.tiers)
    if (std::find(tier.answers.begin(), tier.answers.end(), answer) != tier.answers.end()) return tier.score;
  return std::nullopt;
}

std::optional<double> bonus_lookup(double cat, double level, int q, const std::string& answer) {
  if (cat != 0) return std::nullopt;
  const BonusQuestion* bq = question(level, q);
  if (!bq) return std::nullopt;
  return bonus_score(*bq, answer);
}

const std::string& bonus_question(double level, int q) {
  static const std::string none;
  const BonusQuestion* bq = question(level, q);
  return bq ? bq->text : none;
}

bool bonus_has_table(double level) { return bonus_table(level) != nullptr; }

std::string bonus_top_answer(double level, int q) {
  const BonusQuestion* bq = question(level, q);
  if (!bq) return "";
  const BonusTier* best = nullptr;
  for (const BonusTier& tier : bq->tiers)
    if (!best || tier.score > best->score) best = &tier;
  return best ? best->answers.front() : "";
}

}  // namespace rebusan

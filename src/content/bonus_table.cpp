// bonus_table.cpp: four survey questions per bonus level; the first tier that lists an answer scores it.
#include "content/bonus_table.h"

#include <algorithm>

namespace rebusan {

namespace {

// A question's tiers hold the answers most people give first and then the next most common ones,
// five at most a tier. A tier keeps its free places for the answers players really type: the usual
// word, its common second spelling (KAUS KAKI and KAOS KAKI), and a two-word answer with and without
// its space where people write both (SEPAK BOLA, SEPAKBOLA). Variants of one answer share its tier,
// and a listed answer that extends another scores at least as much, so typing on never costs points.
// Level 129 is the last level the game sends to the bonus round; it gets a table of its own (with the
// scores of levels 39 to 119) so that the round there can be passed.
const std::vector<BonusTable>& tables() {
  static const std::vector<BonusTable> kTables = {
      {4,
       {{
           {"Sebutkan hewan yang hidup di sawah",
            {{100, {"KATAK", "KODOK", "KERBAU", "BELUT", "TIKUS"}},
             {30, {"KEONG", "SIPUT", "BEBEK", "ULAR", "BURUNG"}}}},
           {"Sebutkan buah yang berwarna kuning", {{50, {"PISANG", "MANGGA", "NANAS", "NANGKA", "LEMON"}}}},
           {"Sebutkan benda yang ada di dapur",
            {{100, {"KOMPOR", "PANCI", "WAJAN", "PENGGORENGAN", "PISAU"}},
             {70, {"PIRING", "SENDOK", "KULKAS", "GELAS", "SPATULA"}}}},
           {"Sebutkan hal yang dilakukan saat hujan",
            {{100, {"BERTEDUH", "TIDUR", "PAKAI PAYUNG", "ANGKAT JEMURAN", "MINUM TEH"}},
             {40, {"MAIN HUJAN", "MAINHUJAN", "HUJAN HUJANAN", "MANDI HUJAN", "SELIMUTAN"}}}},
       }}},
      {9,
       {{
           {"Sebutkan alat tulis", {{100, {"PENSIL", "PULPEN", "BOLPOIN", "PENGHAPUS", "PENGGARIS"}}}},
           {"Sebutkan minuman yang biasa diminum saat sarapan", {{100, {"TEH", "KOPI", "SUSU", "AIR PUTIH", "JUS"}}}},
           {"Sebutkan olahraga yang memakai bola",
            {{100, {"SEPAK BOLA", "SEPAKBOLA", "FUTSAL", "BASKET", "BOLA BASKET"}},
             {34, {"VOLI", "BOLA VOLI", "TENIS", "GOLF", "KASTI"}}}},
           {"Sebutkan hewan yang bisa terbang",
            {{107, {"BURUNG", "KUPU KUPU", "KUPUKUPU", "KELELAWAR", "ELANG"}},
             {27, {"LEBAH", "NYAMUK", "LALAT", "CAPUNG", "MERPATI"}}}},
       }}},
      {14,
       {{
           {"Sebutkan benda yang ada di kamar mandi",
            {{100, {"SABUN", "GAYUNG", "SAMPO", "SHAMPO", "EMBER"}},
             {28, {"SIKAT GIGI", "SIKATGIGI", "HANDUK", "ODOL", "PASTA GIGI"}}}},
           {"Sebutkan buah yang rasanya asam",
            {{100, {"JERUK", "LEMON", "JERUK NIPIS", "ASAM", "MANGGA MUDA"}},
             {90, {"KEDONDONG", "STROBERI", "BELIMBING WULUH", "BELIMBINGWULUH", "MARKISA"}}}},
           {"Sebutkan kendaraan beroda dua",
            {{100, {"SEPEDA", "MOTOR", "SEPEDA MOTOR", "SEPEDAMOTOR", "SEPEDA LISTRIK"}},
             {34, {"SKUTER", "VESPA", "OTOPET", "OJEK"}}}},
           {"Sebutkan hewan yang hidup di laut",
            {{100, {"IKAN", "HIU", "PAUS", "GURITA", "CUMI CUMI"}},
             {27, {"LUMBA LUMBA", "LUMBALUMBA", "KEPITING", "UBUR UBUR", "BINTANG LAUT"}}}},
       }}},
      {19,
       {{
           {"Sebutkan hewan yang dipelihara di rumah",
            {{100, {"KUCING", "ANJING", "KELINCI"}}, {28, {"IKAN", "BURUNG", "HAMSTER", "AYAM", "KURA KURA"}}}},
           {"Sebutkan sayuran yang berwarna hijau",
            {{100, {"BAYAM", "KANGKUNG", "SAWI", "BROKOLI", "SELADA"}},
             {40, {"BUNCIS", "KACANG PANJANG", "TIMUN", "MENTIMUN", "PARE"}}}},
           {"Sebutkan alat musik",
            {{100, {"GITAR", "PIANO", "DRUM", "SERULING", "SULING"}},
             {34, {"BIOLA", "ANGKLUNG", "GENDANG", "KENDANG", "TEROMPET"}}}},
           {"Sebutkan benda yang dibawa ke sekolah",
            {{100, {"TAS", "BUKU", "PENSIL", "BEKAL", "PULPEN"}},
             {27, {"BOTOL MINUM", "TEMPAT PENSIL", "KOTAK PENSIL", "UANG JAJAN", "PENGHAPUS"}}}},
       }}},
      {24,
       {{
           {"Sebutkan hal yang dilakukan setelah bangun tidur",
            {{80, {"MANDI", "CUCI MUKA", "SIKAT GIGI", "MINUM", "SARAPAN"}},
             {28, {"RAPIKAN KASUR", "BERESKAN KASUR", "OLAHRAGA", "MAIN HP", "MENGGELIAT"}}}},
           {"Sebutkan masakan dari telur",
            {{80, {"TELUR DADAR", "DADAR", "TELUR CEPLOK", "TELUR REBUS", "TELUR MATA SAPI"}},
             {30, {"OMELET", "MARTABAK", "TELUR BALADO", "ORAK ARIK", "TELUR ASIN"}}}},
           {"Sebutkan benda yang bentuknya bulat",
            {{80, {"BOLA", "KELERENG", "GUNDU", "JERUK", "BUMI"}},
             {34, {"PIRING", "RODA", "KOIN", "UANG LOGAM", "BULAN"}}}},
           {"Sebutkan pekerjaan yang memakai seragam",
            {{80, {"POLISI", "TENTARA", "DOKTER", "PERAWAT", "SUSTER"}},
             {27, {"PILOT", "SATPAM", "GURU", "PRAMUGARI", "PEMADAM KEBAKARAN"}}}},
       }}},
      {29,
       {{
           {"Sebutkan sesuatu yang ada di langit",
            {{80, {"MATAHARI", "BULAN", "BINTANG", "AWAN"}},
             {28, {"PELANGI", "BURUNG", "PESAWAT", "LAYANGAN", "LAYANG LAYANG"}}}},
           {"Sebutkan minuman dingin",
            {{80, {"ES TEH", "ESTEH", "ES JERUK", "JUS", "ES CAMPUR"}},
             {80, {"SIRUP", "ES SIRUP", "ES KELAPA", "ES BUAH", "ES CENDOL"}}}},
           {"Sebutkan benda yang ada di meja makan",
            {{80, {"PIRING", "SENDOK", "GARPU", "GELAS", "NASI"}},
             {34, {"MANGKUK", "MANGKOK", "TAPLAK", "TUDUNG SAJI", "TISU"}}}},
           {"Sebutkan sesuatu yang berwarna merah",
            {{80, {"APEL", "CABAI", "CABE", "TOMAT", "DARAH"}},
             {27, {"STROBERI", "STRAWBERRY", "MAWAR", "SEMANGKA", "LAMPU MERAH"}}}},
       }}},
      {34,
       {{
           {"Sebutkan tempat untuk berlibur",
            {{80, {"PANTAI", "GUNUNG", "KEBUN BINATANG", "KEBUNBINATANG", "DANAU"}},
             {28, {"TAMAN", "MAL", "MALL", "AIR TERJUN", "BALI"}}}},
           {"Sebutkan hewan yang bertelur",
            {{80, {"AYAM", "BEBEK", "BURUNG", "PENYU", "ULAR"}},
             {80, {"BUAYA", "IKAN", "KURA KURA", "KURAKURA", "PUYUH"}}}},
           {"Sebutkan alat untuk membersihkan rumah",
            {{80, {"SAPU", "PEL", "KAIN PEL", "ALAT PEL", "LAP"}},
             {34, {"KEMOCENG", "VACUUM", "PENYEDOT DEBU", "SIKAT", "PENGKI"}}}},
           {"Sebutkan benda yang memakai listrik",
            {{80, {"TV", "TELEVISI", "KULKAS", "LAMPU", "KIPAS ANGIN"}},
             {27, {"AC", "SETRIKA", "MESIN CUCI", "KOMPUTER", "RICE COOKER"}}}},
       }}},
      {39,
       {{
           {"Sebutkan hewan yang badannya besar",
            {{36, {"GAJAH", "PAUS", "JERAPAH", "DINOSAURUS"}},
             {28, {"BADAK", "KUDA NIL", "KUDANIL", "BERUANG", "UNTA"}}}},
           {"Sebutkan hewan yang pandai berenang",
            {{38, {"BEBEK", "LUMBA LUMBA", "KATAK", "PENYU", "BUAYA"}}, {100, {"IKAN"}}}},
           {"Sebutkan sesuatu yang rasanya manis",
            {{40, {"GULA", "PERMEN", "COKELAT", "COKLAT", "MADU"}},
             {34, {"KUE", "ES KRIM", "ESKRIM", "SIRUP", "TEH MANIS"}}}},
           {"Sebutkan kendaraan umum",
            {{37, {"BUS", "BIS", "KERETA", "ANGKOT", "TAKSI"}}, {27, {"OJEK", "BECAK", "PESAWAT", "KAPAL"}}}},
       }}},
      {44,
       {{
           {"Sebutkan hewan yang hidup di hutan",
            {{36, {"HARIMAU", "MACAN", "MONYET", "KERA", "SINGA"}},
             {28, {"ULAR", "BURUNG", "RUSA", "GAJAH", "ORANG UTAN"}}}},
           {"Sebutkan benda yang ada di kelas",
            {{38, {"KURSI", "PAPAN TULIS", "SPIDOL", "KAPUR", "BUKU"}}, {100, {"MEJA"}}}},
           {"Sebutkan makanan yang digoreng",
            {{40, {"TEMPE", "TAHU", "PISANG GORENG", "AYAM GORENG", "BAKWAN"}},
             {34, {"KERUPUK", "IKAN", "TELUR", "KENTANG GORENG", "NASI GORENG"}}}},
           {"Sebutkan benda yang dipakai di kepala",
            {{37, {"TOPI", "HELM", "KERUDUNG", "JILBAB", "BANDO"}},
             {27, {"MAHKOTA", "JEPIT RAMBUT", "IKAT RAMBUT", "KACAMATA", "PECI"}}}},
       }}},
      {49,
       {{
           {"Sebutkan bumbu dapur",
            {{36, {"BAWANG", "GARAM", "GULA", "CABAI", "CABE"}},
             {28, {"MERICA", "LADA", "KUNYIT", "JAHE", "KETUMBAR"}}}},
           {"Sebutkan bagian dari wajah", {{38, {"HIDUNG", "MULUT", "PIPI", "ALIS", "BIBIR"}}, {100, {"MATA"}}}},
           {"Sebutkan permainan anak",
            {{40, {"PETAK UMPET", "PETAKUMPET", "LAYANG LAYANG", "LAYANGAN", "LOMPAT TALI"}},
             {34, {"KELERENG", "CONGKLAK", "GOBAK SODOR", "ENGKLEK", "ULAR TANGGA"}}}},
           {"Sebutkan benda yang ada di ruang tamu",
            {{37, {"SOFA", "KURSI", "MEJA", "TV", "TELEVISI"}},
             {27, {"VAS BUNGA", "KARPET", "JAM DINDING", "LEMARI", "FOTO"}}}},
       }}},
      {54,
       {{
           {"Sebutkan ikan yang enak dimakan",
            {{36, {"LELE", "NILA", "GURAME", "GURAMI", "TONGKOL"}},
             {28, {"BANDENG", "MUJAIR", "TUNA", "KAKAP", "SALMON"}}}},
           {"Sebutkan kendaraan udara",
            {{38, {"HELIKOPTER", "BALON UDARA", "BALONUDARA", "JET", "ROKET"}},
             {100, {"PESAWAT", "PESAWAT TERBANG", "PESAWATTERBANG"}}}},
           {"Sebutkan benda yang tajam",
            {{40, {"PISAU", "GUNTING", "JARUM", "SILET", "PAKU"}},
             {34, {"GOLOK", "PEDANG", "KAPAK", "CUTTER", "DURI"}}}},
           {"Sebutkan olahraga air",
            {{37, {"RENANG", "BERENANG", "SELANCAR", "DAYUNG", "MENDAYUNG"}},
             {27, {"MENYELAM", "SELAM", "POLO AIR", "KANO", "ARUNG JERAM"}}}},
       }}},
      {59,
       {{
           {"Sebutkan pekerjaan di rumah sakit",
            {{36, {"DOKTER", "PERAWAT", "SUSTER"}},
             {28, {"BIDAN", "APOTEKER", "SATPAM", "CLEANING SERVICE", "RESEPSIONIS"}}}},
           {"Sebutkan hewan ternak", {{38, {"KAMBING", "AYAM", "KERBAU", "DOMBA", "BEBEK"}}, {100, {"SAPI"}}}},
           {"Sebutkan sesuatu yang dingin",
            {{40, {"ES", "ES BATU", "SALJU", "ES KRIM", "ESKRIM"}},
             {34, {"KULKAS", "AC", "AIR DINGIN", "FREEZER", "KUTUB"}}}},
           {"Sebutkan isi dompet",
            {{37, {"UANG", "KARTU", "KTP", "SIM", "FOTO"}}, {27, {"STRUK", "KOIN", "RECEH", "STNK", "ATM"}}}},
       }}},
      {64,
       {{
           {"Sebutkan makanan berkuah",
            {{36, {"BAKSO", "SOTO", "MIE AYAM", "MI AYAM", "MIE KUAH"}},
             {28, {"SOP", "SUP", "SAYUR", "RAWON", "GULAI"}}}},
           {"Sebutkan hewan melata", {{38, {"CICAK", "KADAL", "BUAYA", "KOMODO", "BIAWAK"}}, {100, {"ULAR"}}}},
           {"Sebutkan benda yang ada di pantai",
            {{40, {"PASIR", "OMBAK", "KERANG", "PAYUNG", "LAUT"}},
             {34, {"PERAHU", "KAPAL", "POHON KELAPA", "KELAPA", "KARANG"}}}},
           {"Sebutkan barang yang dibeli di apotek",
            {{37, {"OBAT", "VITAMIN", "PLESTER", "MASKER", "SALEP"}},
             {27, {"MINYAK KAYU PUTIH", "MINYAK ANGIN", "PERBAN", "KAPAS", "TERMOMETER"}}}},
       }}},
      {69,
       {{
           {"Sebutkan hewan yang tampil di sirkus",
            {{36, {"GAJAH", "SINGA", "HARIMAU", "MACAN"}},
             {28, {"MONYET", "KUDA", "BERUANG", "ANJING LAUT", "LUMBA LUMBA"}}}},
           {"Sebutkan benda yang dipakai saat tidur",
            {{38, {"GULING", "SELIMUT", "KASUR", "PIAMA", "PIYAMA"}}, {100, {"BANTAL"}}}},
           {"Sebutkan makanan dari beras",
            {{40, {"NASI", "NASI GORENG", "NASIGORENG", "BUBUR", "KETUPAT"}},
             {34, {"LONTONG", "AREM AREM", "RENGGINANG", "LEMPER", "KUE BERAS"}}}},
           {"Sebutkan benda yang ada di jalan raya",
            {{37, {"MOBIL", "MOTOR", "LAMPU MERAH", "LAMPUMERAH", "BUS"}},
             {27, {"RAMBU", "ZEBRA CROSS", "TRUK", "POLISI", "ASPAL"}}}},
       }}},
      {74,
       {{
           {"Sebutkan sesuatu yang panas",
            {{36, {"API", "MATAHARI", "AIR PANAS", "AIR MENDIDIH", "KOMPOR"}},
             {28, {"SETRIKA", "OVEN", "LAVA", "KNALPOT", "KOPI"}}}},
           {"Sebutkan hewan yang pandai memanjat pohon",
            {{38, {"TUPAI", "KUCING", "ORANG UTAN", "KOALA", "ULAR"}}, {100, {"MONYET", "KERA"}}}},
           {"Sebutkan alat pertukangan",
            {{40, {"PALU", "GERGAJI", "OBENG", "PAKU", "TANG"}},
             {34, {"BOR", "METERAN", "PAHAT", "KUNCI INGGRIS", "AMPLAS"}}}},
           {"Sebutkan jenis bunga",
            {{37, {"MAWAR", "MELATI", "ANGGREK", "MATAHARI", "BUNGA MATAHARI"}},
             {27, {"TULIP", "KAMBOJA", "LILI", "TERATAI", "SAKURA"}}}},
       }}},
      {79,
       {{
           {"Sebutkan kegiatan di pantai",
            {{36, {"BERENANG", "RENANG", "BERJEMUR", "MAIN PASIR", "MAIN AIR"}},
             {28, {"SELANCAR", "BERSELANCAR", "MENYELAM", "FOTO FOTO", "CARI KERANG"}}}},
           {"Sebutkan benda yang dipakai di kaki",
            {{38, {"SANDAL", "SENDAL", "KAUS KAKI", "KAOS KAKI", "SELOP"}}, {100, {"SEPATU"}}}},
           {"Sebutkan hewan yang kakinya banyak",
            {{40, {"LABA LABA", "LABALABA", "KAKI SERIBU", "KELABANG", "LIPAN"}},
             {34, {"GURITA", "KEPITING", "CUMI CUMI", "KALAJENGKING", "UDANG"}}}},
           {"Sebutkan mainan anak",
            {{37, {"BONEKA", "MOBIL MOBILAN", "MOBILMOBILAN", "MOBILAN", "ROBOT"}},
             {27, {"BOLA", "YOYO", "LEGO", "GASING", "PUZZLE"}}}},
       }}},
      {84,
       {{
           {"Sebutkan kebiasaan sebelum tidur",
            {{36, {"SIKAT GIGI", "SIKATGIGI", "GOSOK GIGI", "CUCI KAKI", "BERDOA"}},
             {28, {"CUCI MUKA", "MEMBACA", "BACA BUKU", "MAIN HP", "MINUM SUSU"}}}},
           {"Sebutkan hewan yang bisa ditunggangi",
            {{38, {"GAJAH", "UNTA", "KERBAU", "SAPI", "KELEDAI"}}, {100, {"KUDA"}}}},
           {"Sebutkan sayuran yang tumbuh di dalam tanah",
            {{40, {"WORTEL", "KENTANG", "UBI", "SINGKONG", "LOBAK"}},
             {34, {"BAWANG", "BIT", "TALAS", "KUNYIT", "JAHE"}}}},
           {"Sebutkan jenis perhiasan",
            {{37, {"CINCIN", "KALUNG", "GELANG", "ANTING"}}, {27, {"BROS", "GIWANG", "EMAS", "LIONTIN", "MAHKOTA"}}}},
       }}},
      {89,
       {{
           {"Sebutkan kegiatan saat libur sekolah",
            {{36, {"LIBURAN", "BERLIBUR", "JALAN JALAN", "JALANJALAN", "REKREASI"}},
             {28, {"TIDUR", "BERMAIN", "MAIN", "MUDIK", "PULANG KAMPUNG"}}}},
           {"Sebutkan jenis burung",
            {{38, {"ELANG", "BEO", "KAKATUA", "NURI", "PIPIT"}},
             {100, {"MERPATI", "DARA", "BURUNG DARA", "BURUNGDARA"}}}},
           {"Sebutkan makanan cepat saji",
            {{40, {"BURGER", "PIZZA", "KENTANG GORENG", "AYAM GORENG", "FRIED CHICKEN"}},
             {34, {"SOSIS", "HOT DOG", "NUGGET", "MI INSTAN", "MIE INSTAN"}}}},
           {"Sebutkan benda yang ada di taman",
            {{37, {"BUNGA", "POHON", "RUMPUT", "BANGKU", "KURSI"}},
             {27, {"AYUNAN", "KOLAM", "AIR MANCUR", "PEROSOTAN", "TEMPAT SAMPAH"}}}},
       }}},
      {94,
       {{
           {"Sebutkan benda yang ada di meja belajar",
            {{36, {"BUKU", "LAMPU", "PENSIL", "PULPEN", "BOLPOIN"}},
             {28, {"LAPTOP", "KOMPUTER", "JAM", "TEMPAT PENSIL", "PENGGARIS"}}}},
           {"Sebutkan hewan yang aktif di malam hari",
            {{38, {"BURUNG HANTU", "TIKUS", "NYAMUK", "KUCING", "JANGKRIK"}}, {100, {"KELELAWAR", "KALONG"}}}},
           {"Sebutkan perlengkapan berkemah",
            {{40, {"TENDA", "SENTER", "API UNGGUN", "SLEEPING BAG", "KANTONG TIDUR"}},
             {34, {"KOMPAS", "MATRAS", "RANSEL", "TALI", "KOREK API"}}}},
           {"Sebutkan buah yang dikupas sebelum dimakan",
            {{37, {"PISANG", "JERUK", "MANGGA", "NANAS", "SALAK"}},
             {27, {"RAMBUTAN", "DURIAN", "MANGGIS", "PEPAYA", "LENGKENG"}}}},
       }}},
      {99,
       {{
           {"Sebutkan tempat yang ada di sekolah",
            {{36, {"KELAS", "RUANG KELAS", "KANTIN", "PERPUSTAKAAN", "PERPUS"}},
             {28, {"LAPANGAN", "TOILET", "WC", "UKS", "RUANG GURU"}}}},
           // Every kind of jam is the top answer: typing on from JAM must not lose its points.
           {"Sebutkan benda penunjuk waktu",
            {{38, {"KALENDER", "HP", "STOPWATCH", "TIMER"}},
             {100, {"JAM", "JAM TANGAN", "JAM DINDING", "JAM WEKER", "ARLOJI"}}}},
           {"Sebutkan sesuatu yang berwarna putih",
            {{40, {"SUSU", "AWAN", "SALJU", "KAPAS", "KERTAS"}}, {34, {"NASI", "GIGI", "GARAM", "TISU", "GULA"}}}},
           {"Sebutkan alat untuk berkomunikasi",
            {{37, {"HP", "HAPE", "HANDPHONE", "TELEPON", "TELPON"}},
             {27, {"SURAT", "EMAIL", "RADIO", "WALKIE TALKIE", "KOMPUTER"}}}},
       }}},
      {104,
       {{
           {"Sebutkan hewan yang hidup di kutub",
            {{36, {"PENGUIN", "PINGUIN", "BERUANG KUTUB", "BERUANGKUTUB", "BERUANG ES"}},
             {28, {"ANJING LAUT", "SINGA LAUT", "WALRUS", "RUSA KUTUB", "PAUS"}}}},
           {"Sebutkan makanan pokok",
            {{38, {"JAGUNG", "SAGU", "UBI", "SINGKONG", "KENTANG"}}, {100, {"NASI", "BERAS"}}}},
           {"Sebutkan benda untuk penerangan",
            {{40, {"LAMPU", "SENTER", "LILIN", "OBOR", "PELITA"}},
             {34, {"LENTERA", "PETROMAKS", "KOREK API", "HP", "MATAHARI"}}}},
           {"Sebutkan hal yang dilakukan saat sakit",
            {{37, {"MINUM OBAT", "ISTIRAHAT", "TIDUR", "BEROBAT", "MINUM VITAMIN"}},
             {27, {"KE DOKTER", "KEDOKTER", "PERIKSA", "KE RUMAH SAKIT", "MAKAN BUBUR"}}}},
       }}},
      {109,
       {{
           {"Sebutkan benda yang sering hilang",
            {{36, {"KUNCI", "PULPEN", "HP", "DOMPET", "SANDAL"}},
             {28, {"KAUS KAKI", "KAOS KAKI", "REMOT", "REMOTE", "PAYUNG"}}}},
           {"Sebutkan hewan yang tubuhnya bergaris",
            {{38, {"HARIMAU", "MACAN", "LEBAH", "TUPAI", "KUCING"}}, {100, {"ZEBRA"}}}},
           {"Sebutkan benda yang ada di pesta ulang tahun",
            {{40, {"KUE", "BALON", "LILIN", "KADO", "HADIAH"}},
             {34, {"TOPI", "TEROMPET", "PERMEN", "HIASAN", "PITA"}}}},
           {"Sebutkan keadaan cuaca",
            {{37, {"HUJAN", "CERAH", "PANAS", "MENDUNG", "BERAWAN"}},
             {27, {"BERANGIN", "BADAI", "GERIMIS", "DINGIN", "PETIR"}}}},
       }}},
      {114,
       {{
           {"Sebutkan buah yang bijinya banyak",
            {{36, {"SEMANGKA", "PEPAYA", "JAMBU", "BUAH NAGA", "BUAHNAGA"}},
             {28, {"DELIMA", "MARKISA", "SIRSAK", "SRIKAYA", "MELON"}}}},
           // A submarine is a kind of KAPAL: typing on from KAPAL must not lose its points.
           {"Sebutkan kendaraan laut",
            {{38, {"PERAHU", "SAMPAN", "RAKIT", "SPEEDBOAT", "FERI"}},
             {100, {"KAPAL", "KAPAL LAUT", "KAPALLAUT", "KAPAL SELAM", "KAPALSELAM"}}}},
           {"Sebutkan alat olahraga",
            {{40, {"BOLA", "RAKET", "KOK", "NET", "SHUTTLECOCK"}},
             {34, {"SEPATU", "BARBEL", "DUMBEL", "MATRAS", "GAWANG"}}}},
           {"Sebutkan hewan kecil yang ada di rumah",
            {{37, {"SEMUT", "NYAMUK", "CICAK", "CECAK", "LALAT"}},
             {27, {"KECOAK", "KECOA", "TIKUS", "LABA LABA", "RAYAP"}}}},
       }}},
      {119,
       {{
           {"Sebutkan hal yang dilakukan sambil menunggu",
            {{36, {"MAIN HP", "MAINHP", "MAIN HAPE", "MELAMUN", "BENGONG"}},
             {28, {"MEMBACA", "TIDUR", "NGOBROL", "DENGAR MUSIK", "MAIN GAME"}}}},
           {"Sebutkan bagian dari pohon", {{38, {"BATANG", "AKAR", "RANTING", "BUAH", "DAHAN"}}, {100, {"DAUN"}}}},
           {"Sebutkan barang untuk mencuci baju",
            {{40, {"SABUN", "DETERJEN", "DETERGEN", "MESIN CUCI", "MESINCUCI"}},
             {34, {"EMBER", "SIKAT", "PEWANGI", "PELEMBUT", "AIR"}}}},
           {"Sebutkan hewan yang jalannya lambat",
            {{37, {"KURA KURA", "KURAKURA", "SIPUT", "KEONG", "BEKICOT"}},
             {27, {"KUKANG", "PENYU", "ULAT", "CACING"}}}},
       }}},
      {124,
       {{
           {"Sebutkan alat untuk makan",
            {{33, {"SENDOK", "GARPU", "TANGAN", "PIRING"}}, {28, {"SUMPIT", "PISAU", "MANGKUK", "GELAS", "SEDOTAN"}}}},
           {"Sebutkan benda yang dipakai saat hujan",
            {{30, {"JAS HUJAN", "JASHUJAN", "MANTEL", "JAKET", "SEPATU BOT"}}, {100, {"PAYUNG"}}}},
           {"Sebutkan benda yang berbentuk kotak",
            {{40, {"KARDUS", "LEMARI", "BUKU", "TV", "TELEVISI"}},
             {34, {"DADU", "MEJA", "KULKAS", "RUBIK", "BATU BATA"}}}},
           {"Sebutkan hewan pemakan rumput",
            {{37, {"SAPI", "KAMBING", "KUDA", "DOMBA", "KERBAU"}},
             {27, {"KELINCI", "ZEBRA", "RUSA", "GAJAH", "KIJANG"}}}},
       }}},
      // Our own table for the last bonus level, so that it can be passed.
      {129,
       {{
           {"Sebutkan tempat untuk berbelanja",
            {{36, {"PASAR", "MAL", "MALL", "SUPERMARKET", "TOKO"}},
             {28, {"SWALAYAN", "WARUNG", "MINIMARKET", "TOSERBA", "KIOS"}}}},
           {"Sebutkan planet di tata surya",
            {{38, {"MARS", "JUPITER", "SATURNUS", "VENUS", "MERKURIUS"}}, {100, {"BUMI"}}}},
           {"Sebutkan buah yang enak dibuat jus",
            {{40, {"JERUK", "ALPUKAT", "MANGGA", "JAMBU", "APEL"}},
             {34, {"SIRSAK", "STROBERI", "SEMANGKA", "MELON", "BUAH NAGA"}}}},
           {"Sebutkan cita-cita anak",
            {{37, {"DOKTER", "GURU", "POLISI", "PILOT", "TENTARA"}},
             {27, {"ASTRONOT", "INSINYUR", "PRESIDEN", "PEMAIN BOLA", "ARTIS"}}}},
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

std::vector<std::string> bonus_top_answers(double level, int q, size_t most) {
  std::vector<std::string> out;
  const BonusQuestion* bq = question(level, q);
  if (!bq) return out;
  const BonusTier* best = nullptr;
  for (const BonusTier& tier : bq->tiers)
    if (!best || tier.score > best->score) best = &tier;
  if (!best) return out;
  auto joined = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  std::vector<std::string> seen;
  for (const std::string& a : best->answers) {
    if (out.size() >= most) break;
    if (std::find(seen.begin(), seen.end(), joined(a)) != seen.end()) continue;
    seen.push_back(joined(a));
    out.push_back(a);
  }
  return out;
}

}  // namespace rebusan

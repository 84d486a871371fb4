// bonus_table.cpp: four survey questions per bonus level; the first tier that lists an answer scores it.
#include "content/bonus_table.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "content/bonus_words.h"

namespace rebusan {

namespace {

// A question's tiers hold the answers most people give first and then the next most common ones.
// A tier holds up to ten answers (our own rule; the first tables had five at most), so that it has room
// for the forms players really type: the usual word and its second spelling (KAUS KAKI, KAOS KAKI),
// the more specific form (TEH MANIS beside TEH), the everyday short and slang forms (HP, DUIT, BASO,
// MICIN), at every level alike. Variants of one answer share its tier, and a listed answer that extends
// another scores at least as much, so typing on never costs points. Other forms of a listed answer are
// not listed here: an answer of several words is also taken run together (SIKATGIGI), and the regional,
// English and spoken forms of its words come from one dictionary (content/bonus_words.cpp). The lookup
// stays exact over the listed answers and those forms.
// Level 129 is the last level the game sends to the bonus round; it gets a table of its own (with the
// scores of levels 39 to 119) so that the round there can be passed.
const std::vector<BonusTable>& tables() {
  static const std::vector<BonusTable> kTables = {
      {4,
       {{
           {"Sebutkan hewan yang hidup di sawah",
            {{100, {"KATAK", "KODOK", "KERBAU", "BELUT", "TIKUS", "TIKUS SAWAH"}},
             {30, {"KEONG", "SIPUT", "BEBEK", "ITIK", "ULAR", "BURUNG", "SAPI", "BELALANG", "CAPUNG", "KEPITING"}}}},
           {"Sebutkan buah yang berwarna kuning",
            {{50,
              {"PISANG", "MANGGA", "NANAS", "NENAS", "NANGKA", "LEMON", "BELIMBING", "DURIAN", "PEPAYA", "JERUK"}}}},
           {"Sebutkan benda yang ada di dapur",
            {{100, {"KOMPOR", "KOMPOR GAS", "PANCI", "WAJAN", "PENGGORENGAN", "KUALI", "PISAU", "TALENAN", "COBEK"}},
             {70,
              {"PIRING", "SENDOK", "GELAS", "KULKAS", "SPATULA", "SUTIL", "MAGIC COM", "RICE COOKER", "TOPLES",
               "OVEN"}}}},
           {"Sebutkan hal yang dilakukan saat hujan",
            {{100, {"BERTEDUH", "NEDUH", "TIDUR", "REBAHAN", "PAKAI PAYUNG", "ANGKAT JEMURAN", "MINUM TEH"}},
             {40,
              {"MAIN HUJAN", "MANDI HUJAN", "HUJAN HUJANAN", "MAIN HP", "SELIMUTAN", "NGOPI", "MINUM KOPI", "NGEMIL",
               "MAKAN MIE", "NONTON TV"}}}},
       }}},
      {9,
       {{
           {"Sebutkan alat tulis",
            {{100,
              {"PENSIL", "PULPEN", "BOLPOIN", "BOLPEN", "PENA", "PENGHAPUS", "PENGGARIS", "SPIDOL", "RAUTAN",
               "TIPEX"}}}},
           {"Sebutkan minuman yang biasa diminum saat sarapan",
            {{100, {"TEH", "TEH MANIS", "KOPI", "SUSU", "AIR PUTIH", "AIR", "JUS", "JAMU"}}}},
           {"Sebutkan olahraga yang memakai bola",
            {{100, {"SEPAK BOLA", "FUTSAL", "BASKET", "BOLA BASKET", "VOLI", "VOLLY", "BOLA VOLI"}},
             {34,
              {"TENIS", "TENIS MEJA", "PINGPONG", "GOLF", "KASTI", "BOLA", "SEPAK TAKRAW", "BOWLING", "RUGBI",
               "BISBOL"}}}},
           {"Sebutkan hewan yang bisa terbang",
            {{107, {"BURUNG", "KUPU KUPU", "KELELAWAR", "KALONG", "ELANG", "BURUNG HANTU"}},
             {27,
              {"LEBAH", "TAWON", "NYAMUK", "LALAT", "CAPUNG", "MERPATI", "KUMBANG", "BELALANG", "GAGAK", "LARON"}}}},
       }}},
      {14,
       {{
           {"Sebutkan benda yang ada di kamar mandi",
            {{100, {"SABUN", "SABUN MANDI", "SAMPO", "SHAMPO", "SHAMPOO", "GAYUNG", "EMBER", "BAK MANDI"}},
             {28, {"SIKAT GIGI", "PASTA GIGI", "ODOL", "HANDUK", "CERMIN", "KLOSET", "WC", "SHOWER", "KERAN"}}}},
           {"Sebutkan buah yang rasanya asam",
            {{100, {"JERUK", "JERUK NIPIS", "LEMON", "ASAM", "ASEM", "ASAM JAWA", "MANGGA MUDA"}},
             {90,
              {"KEDONDONG", "STROBERI", "STRAWBERRY", "BELIMBING", "BELIMBING WULUH", "MARKISA", "NANAS", "KIWI",
               "ANGGUR"}}}},
           {"Sebutkan kendaraan beroda dua",
            {{100, {"SEPEDA", "MOTOR", "SEPEDA MOTOR", "SEPEDA LISTRIK", "SEPEDA ONTEL", "ONTEL"}},
             {34, {"SKUTER", "SKUTER LISTRIK", "SCOOTER", "VESPA", "OTOPET", "OJEK", "OJOL", "MOGE"}}}},
           {"Sebutkan hewan yang hidup di laut",
            {{100, {"IKAN", "HIU", "PAUS", "GURITA", "CUMI", "CUMI CUMI", "LUMBA LUMBA"}},
             {27,
              {"KEPITING", "UDANG", "KERANG", "PENYU", "UBUR UBUR", "BINTANG LAUT", "KUDA LAUT", "PARI", "LOBSTER"}}}},
       }}},
      {19,
       {{
           {"Sebutkan hewan yang dipelihara di rumah",
            {{100, {"KUCING", "ANJING", "IKAN", "IKAN HIAS", "IKAN CUPANG", "CUPANG", "BURUNG", "AYAM"}},
             {28, {"KELINCI", "HAMSTER", "MARMUT", "KURA KURA", "BEBEK", "ITIK", "KAMBING", "SAPI", "MERPATI"}}}},
           {"Sebutkan sayuran yang berwarna hijau",
            {{100, {"BAYAM", "KANGKUNG", "SAWI", "SAWI HIJAU", "BROKOLI", "SELADA", "PAKCOY", "CAISIM", "KATUK"}},
             {40,
              {"BUNCIS", "KACANG PANJANG", "TIMUN", "MENTIMUN", "PARE", "DAUN SINGKONG", "KOL", "SELEDRI", "KAILAN",
               "GENJER"}}}},
           {"Sebutkan alat musik",
            {{100, {"GITAR", "PIANO", "DRUM", "TAMBUR", "SERULING", "SULING", "KEYBOARD", "KIBOR", "PIANIKA", "ORGAN"}},
             {34,
              {"BIOLA", "ANGKLUNG", "GENDANG", "TEROMPET", "GAMELAN", "HARMONIKA", "UKULELE", "REBANA", "GONG",
               "KECAPI"}}}},
           {"Sebutkan benda yang dibawa ke sekolah",
            {{100, {"TAS", "BUKU", "PENSIL", "PULPEN", "BOLPEN", "BOLPOIN", "BEKAL"}},
             {27,
              {"BOTOL MINUM", "TEMPAT PENSIL", "KOTAK PENSIL", "UANG JAJAN", "UANG", "PENGHAPUS", "SERAGAM", "SEPATU",
               "PENGGARIS"}}}},
       }}},
      {24,
       {{
           {"Sebutkan hal yang dilakukan setelah bangun tidur",
            {{80,
              {"MANDI", "CUCI MUKA", "SIKAT GIGI", "GOSOK GIGI", "MINUM", "SARAPAN", "BERDOA", "MINUM KOPI",
               "MINUM AIR", "MINUM TEH"}},
             {28,
              {"SHOLAT", "RAPIKAN KASUR", "OLAHRAGA", "MAIN HP", "MENGGELIAT", "SEMBAHYANG", "KE KAMAR MANDI", "CEK HP",
               "MENYAPU", "MASAK"}}}},
           {"Sebutkan masakan dari telur",
            {{80, {"TELUR DADAR", "DADAR", "TELUR CEPLOK", "CEPLOK", "TELUR REBUS", "TELUR MATA SAPI"}},
             {30,
              {"OMELET", "MARTABAK", "TELUR BALADO", "ORAK ARIK", "TELUR ASIN", "TELUR GORENG", "TELUR KECAP",
               "TELUR GULUNG", "TELUR PINDANG"}}}},
           {"Sebutkan benda yang bentuknya bulat",
            {{80, {"BOLA", "KELERENG", "GUNDU", "BALON", "JERUK", "BUMI", "GLOBE"}},
             {34, {"PIRING", "RODA", "KOIN", "UANG LOGAM", "BULAN", "JAM", "DONAT", "BAKSO", "MATAHARI", "CINCIN"}}}},
           {"Sebutkan pekerjaan yang memakai seragam",
            {{80, {"POLISI", "POLWAN", "TENTARA", "TNI", "SATPAM", "PERAWAT", "SUSTER", "DOKTER", "PILOT", "SECURITY"}},
             {27,
              {"GURU", "PRAMUGARI", "PEMADAM KEBAKARAN", "DAMKAR", "PNS", "HANSIP", "SATPOL PP", "KOKI", "OJOL",
               "TUKANG POS"}}}},
       }}},
      {29,
       {{
           {"Sebutkan sesuatu yang ada di langit",
            {{80, {"MATAHARI", "MENTARI", "BULAN", "BINTANG", "AWAN"}},
             {28,
              {"PELANGI", "BURUNG", "PESAWAT", "LAYANGAN", "LAYANG LAYANG", "HELIKOPTER", "PETIR", "KILAT", "SATELIT",
               "BALON UDARA"}}}},
           {"Sebutkan minuman dingin",
            {{80, {"ES TEH", "ES JERUK", "ES KOPI", "ES SIRUP", "JUS", "SODA", "ES SUSU", "ES COKLAT"}},
             {80,
              {"ES CAMPUR", "ES BUAH", "ES KELAPA", "ES CENDOL", "SIRUP", "BOBA", "ES DAWET", "ES DOGER",
               "ES TELER"}}}},
           {"Sebutkan benda yang ada di meja makan",
            {{80, {"PIRING", "SENDOK", "GARPU", "GELAS", "NASI", "LAUK", "LAUK PAUK", "SAYUR", "MAKANAN"}},
             {34,
              {"MANGKUK", "MANGKOK", "TUDUNG SAJI", "TAPLAK", "TISU", "TISSUE", "TEKO", "CANGKIR", "SAMBAL",
               "KERUPUK"}}}},
           {"Sebutkan sesuatu yang berwarna merah",
            {{80, {"APEL", "CABAI", "CABE", "CABAI MERAH", "CABE MERAH", "TOMAT", "DARAH"}},
             {27,
              {"STROBERI", "STRAWBERRY", "MAWAR", "SEMANGKA", "LAMPU MERAH", "BENDERA", "API", "LIPSTIK", "BIBIR",
               "CERI"}}}},
       }}},
      {34,
       {{
           {"Sebutkan tempat untuk berlibur",
            {{80, {"PANTAI", "GUNUNG", "KEBUN BINATANG", "DANAU", "BALI"}},
             {28,
              {"TAMAN", "MAL", "MALL", "AIR TERJUN", "MUSEUM", "KOLAM RENANG", "KAMPUNG", "JOGJA", "LAUT",
               "LUAR NEGERI"}}}},
           {"Sebutkan hewan yang bertelur",
            {{80, {"AYAM", "BEBEK", "ITIK", "BURUNG", "PENYU", "ULAR", "ANGSA", "ENTOK", "KATAK", "KODOK"}},
             {80, {"BUAYA", "IKAN", "KURA KURA", "PUYUH", "CICAK", "CECAK", "KADAL", "KOMODO", "TOKEK"}}}},
           {"Sebutkan alat untuk membersihkan rumah",
            {{80, {"SAPU", "SAPU LIDI", "PEL", "KAIN PEL", "ALAT PEL", "LAP", "MOP"}},
             {34,
              {"KEMOCENG", "VACUUM", "VACUUM CLEANER", "PENYEDOT DEBU", "SIKAT", "PENGKI", "SEROKAN", "EMBER", "SABUN",
               "TEMPAT SAMPAH"}}}},
           {"Sebutkan benda yang memakai listrik",
            {{80, {"TV", "TELEVISI", "KULKAS", "LAMPU", "KIPAS ANGIN", "KIPAS", "SETRIKA", "SETERIKA", "AC"}},
             {27,
              {"MESIN CUCI", "KOMPUTER", "LAPTOP", "HP", "RICE COOKER", "MAGIC COM", "RADIO", "MICROWAVE", "DISPENSER",
               "BLENDER"}}}},
       }}},
      {39,
       {{
           {"Sebutkan hewan yang badannya besar",
            {{36, {"GAJAH", "PAUS", "IKAN PAUS", "JERAPAH", "DINOSAURUS", "DINO"}},
             {28, {"BADAK", "KUDA NIL", "BERUANG", "UNTA", "ONTA", "SAPI", "KERBAU", "GORILA", "HIU", "KOMODO"}}}},
           {"Sebutkan hewan yang pandai berenang",
            {{38, {"BEBEK", "ITIK", "LUMBA LUMBA", "KATAK", "KODOK", "PENYU", "BUAYA", "ANGSA", "HIU", "PAUS"}},
             {100, {"IKAN"}}}},
           {"Sebutkan sesuatu yang rasanya manis",
            {{40, {"GULA", "PERMEN", "COKELAT", "COKLAT", "MADU", "KUE", "ES KRIM", "MARTABAK MANIS"}},
             {34, {"SIRUP", "TEH MANIS", "DONAT", "KOLAK", "DODOL", "BUAH", "SUSU", "BOLU", "KURMA", "TEBU"}}}},
           {"Sebutkan kendaraan umum",
            {{37, {"BUS", "BIS", "BUS KOTA", "KERETA", "KERETA API", "ANGKOT", "TAKSI", "KRL", "DAMRI"}},
             {27, {"OJEK", "OJOL", "GOJEK", "BECAK", "PESAWAT", "KAPAL", "MRT", "BAJAJ", "DELMAN", "LRT"}}}},
       }}},
      {44,
       {{
           {"Sebutkan hewan yang hidup di hutan",
            {{36, {"HARIMAU", "MACAN", "MONYET", "KERA", "ORANG UTAN", "GAJAH"}},
             {28, {"ULAR", "BURUNG", "RUSA", "BERUANG", "BABI HUTAN", "KIJANG", "KANCIL", "BADAK", "TUPAI"}}}},
           {"Sebutkan benda yang ada di kelas",
            {{38,
              {"KURSI", "BANGKU", "PAPAN TULIS", "SPIDOL", "KAPUR", "PENGHAPUS", "BUKU", "LEMARI", "KAPUR TULIS",
               "PROYEKTOR"}},
             {100, {"MEJA"}}}},
           {"Sebutkan makanan yang digoreng",
            {{40, {"TEMPE", "TAHU", "GORENGAN", "PISANG GORENG", "AYAM GORENG", "AYAM", "BAKWAN", "MENDOAN"}},
             {34,
              {"KERUPUK", "IKAN", "IKAN GORENG", "TELUR", "KENTANG GORENG", "NASI GORENG", "NUGGET", "PEYEK",
               "PERKEDEL"}}}},
           {"Sebutkan benda yang dipakai di kepala",
            {{37, {"TOPI", "HELM", "KERUDUNG", "JILBAB", "HIJAB", "BANDO", "PECI", "KOPIAH", "SONGKOK", "CAPING"}},
             {27,
              {"MAHKOTA", "JEPIT RAMBUT", "IKAT RAMBUT", "KACAMATA", "KUPLUK", "HEADSET", "HEADPHONE", "BLANGKON"}}}},
       }}},
      {49,
       {{
           {"Sebutkan bumbu dapur",
            {{36,
              {"BAWANG", "BAWANG MERAH", "BAWANG PUTIH", "GARAM", "MERICA", "LADA", "CABAI", "CABE", "KECAP",
               "TERASI"}},
             {28, {"GULA", "MICIN", "MSG", "KUNYIT", "JAHE", "KETUMBAR", "LENGKUAS", "LAOS", "KEMIRI", "SEREH"}}}},
           {"Sebutkan bagian dari wajah",
            {{38, {"HIDUNG", "MULUT", "PIPI", "ALIS", "BIBIR", "DAHI", "JIDAT", "KENING", "DAGU", "TELINGA"}},
             {100, {"MATA"}}}},
           {"Sebutkan permainan anak",
            {{40, {"PETAK UMPET", "LAYANG LAYANG", "LAYANGAN", "LOMPAT TALI", "KEJAR KEJARAN", "SEPAK BOLA"}},
             {34,
              {"KELERENG", "CONGKLAK", "GOBAK SODOR", "ENGKLEK", "ULAR TANGGA", "GASING", "BENTENGAN", "EGRANG",
               "BOLA BEKEL", "KASTI"}}}},
           {"Sebutkan benda yang ada di ruang tamu",
            {{37, {"SOFA", "KURSI", "KURSI TAMU", "MEJA", "MEJA TAMU", "TV", "TELEVISI"}},
             {27,
              {"VAS", "VAS BUNGA", "KARPET", "JAM DINDING", "LEMARI", "FOTO", "LUKISAN", "GORDEN", "TIKAR",
               "AKUARIUM"}}}},
       }}},
      {54,
       {{
           {"Sebutkan ikan yang enak dimakan",
            {{36, {"LELE", "IKAN LELE", "NILA", "IKAN NILA", "GURAME", "GURAMI", "TONGKOL", "BANDENG"}},
             {28, {"MUJAIR", "TUNA", "KAKAP", "SALMON", "BAWAL", "PATIN", "KEMBUNG", "TERI", "IKAN MAS", "CAKALANG"}}}},
           {"Sebutkan kendaraan udara",
            {{38, {"HELIKOPTER", "HELI", "BALON UDARA", "ROKET", "DRONE", "PARALAYANG", "GANTOLE", "PARASUT"}},
             {100, {"PESAWAT", "PESAWAT TERBANG", "PESAWAT JET", "JET", "KAPAL TERBANG"}}}},
           {"Sebutkan benda yang tajam",
            {{40, {"PISAU", "GUNTING", "JARUM", "SILET", "PAKU", "CUTTER", "KATER"}},
             {34, {"GOLOK", "PARANG", "ARIT", "SABIT", "PEDANG", "KAPAK", "DURI", "GERGAJI", "TOMBAK", "KACA"}}}},
           {"Sebutkan olahraga air",
            {{37,
              {"RENANG", "BERENANG", "SELANCAR", "BERSELANCAR", "SURFING", "DAYUNG", "MENDAYUNG", "SELAM", "MENYELAM",
               "DIVING"}},
             {27, {"POLO AIR", "KANO", "KAYAK", "ARUNG JERAM", "RAFTING", "SNORKELING", "SKI AIR"}}}},
       }}},
      {59,
       {{
           {"Sebutkan pekerjaan di rumah sakit",
            {{36, {"DOKTER", "DOKTER GIGI", "PERAWAT", "SUSTER", "BIDAN", "MANTRI"}},
             {28,
              {"APOTEKER", "SATPAM", "CLEANING SERVICE", "RESEPSIONIS", "KASIR", "ADMIN", "ANALIS", "AHLI GIZI",
               "SOPIR AMBULANS"}}}},
           {"Sebutkan hewan ternak",
            {{38, {"KAMBING", "AYAM", "KERBAU", "DOMBA", "BEBEK", "ITIK", "KUDA", "KELINCI", "BABI", "ANGSA"}},
             {100, {"SAPI", "SAPI PERAH"}}}},
           {"Sebutkan sesuatu yang dingin",
            {{40, {"ES", "ES BATU", "ES KRIM", "ES TEH", "SALJU", "KULKAS", "AC"}},
             {34, {"AIR DINGIN", "AIR ES", "FREEZER", "KUTUB", "GUNUNG", "MALAM", "HUJAN", "ANGIN"}}}},
           {"Sebutkan isi dompet",
            {{37, {"UANG", "DUIT", "KARTU", "KARTU ATM", "ATM", "KARTU KREDIT", "KTP", "SIM", "KARTU NAMA"}},
             {27, {"FOTO", "STRUK", "NOTA", "BON", "KOIN", "RECEH", "STNK", "KUITANSI", "TIKET", "BPJS"}}}},
       }}},
      {64,
       {{
           {"Sebutkan makanan berkuah",
            {{36, {"BAKSO", "BASO", "SOTO", "MIE KUAH", "MIE AYAM", "MI AYAM", "INDOMIE"}},
             {28,
              {"SOP", "SUP", "SAYUR", "SAYUR ASEM", "RAWON", "GULAI", "OPOR", "SEBLAK", "TONGSENG", "SAYUR LODEH"}}}},
           {"Sebutkan hewan melata",
            {{38, {"CICAK", "CECAK", "KADAL", "BUAYA", "KOMODO", "BIAWAK", "TOKEK", "BUNGLON", "KURA KURA"}},
             {100, {"ULAR"}}}},
           {"Sebutkan benda yang ada di pantai",
            {{40, {"PASIR", "KERANG", "OMBAK", "LAUT", "PAYUNG", "POHON KELAPA", "KELAPA", "TIKAR", "KEPITING"}},
             {34, {"PERAHU", "KAPAL", "KARANG", "BATU KARANG", "BINTANG LAUT", "ISTANA PASIR", "PELAMPUNG"}}}},
           {"Sebutkan barang yang dibeli di apotek",
            {{37,
              {"OBAT", "OBAT BATUK", "VITAMIN", "PLESTER", "HANSAPLAST", "MASKER", "SALEP", "PARASETAMOL",
               "PARACETAMOL", "PIL"}},
             {27,
              {"MINYAK KAYU PUTIH", "MINYAK ANGIN", "BALSEM", "PERBAN", "KAPAS", "TERMOMETER", "BETADINE", "ALKOHOL",
               "KOYO", "MINYAK TELON"}}}},
       }}},
      {69,
       {{
           {"Sebutkan hewan yang tampil di sirkus",
            {{36, {"GAJAH", "SINGA", "HARIMAU", "MACAN", "LUMBA LUMBA"}},
             {28, {"MONYET", "KERA", "KUDA", "BERUANG", "ANJING LAUT", "ANJING", "BURUNG", "KUCING", "KAKATUA"}}}},
           {"Sebutkan benda yang dipakai saat tidur",
            {{38,
              {"GULING", "SELIMUT", "KASUR", "PIAMA", "PIYAMA", "BAJU TIDUR", "SARUNG", "DASTER", "KELAMBU", "TIKAR"}},
             {100, {"BANTAL"}}}},
           {"Sebutkan makanan dari beras",
            {{40, {"NASI", "NASI GORENG", "NASGOR", "NASI UDUK", "NASI KUNING", "BUBUR", "KETUPAT"}},
             {34,
              {"LONTONG", "AREM AREM", "RENGGINANG", "LEMPER", "BIHUN", "SERABI", "KUE BERAS", "KERUPUK", "KETAN",
               "TUMPENG"}}}},
           {"Sebutkan benda yang ada di jalan raya",
            {{37, {"MOBIL", "MOTOR", "BUS", "BIS", "TRUK", "SEPEDA", "LAMPU MERAH", "LAMPU LALU LINTAS", "ANGKOT"}},
             {27, {"RAMBU", "RAMBU LALU LINTAS", "ZEBRA CROSS", "ASPAL", "POLISI TIDUR", "TROTOAR", "HALTE"}}}},
       }}},
      {74,
       {{
           {"Sebutkan sesuatu yang panas",
            {{36, {"API", "MATAHARI", "AIR PANAS", "AIR MENDIDIH", "KOMPOR", "SETRIKA", "SETERIKA"}},
             {28, {"OVEN", "LAVA", "KNALPOT", "KOPI", "KOPI PANAS", "TEH PANAS", "GUNUNG BERAPI"}}}},
           {"Sebutkan hewan yang pandai memanjat pohon",
            {{38, {"TUPAI", "BAJING", "KUCING", "ORANG UTAN", "KOALA", "ULAR", "BERUANG", "SEMUT", "SIMPANSE"}},
             {100, {"MONYET", "KERA"}}}},
           {"Sebutkan alat pertukangan",
            {{40, {"PALU", "MARTIL", "GERGAJI", "OBENG", "PAKU", "TANG", "BOR", "BOR LISTRIK"}},
             {34,
              {"METERAN", "PAHAT", "AMPLAS", "KETAM", "SERUT", "KUNCI", "KUNCI INGGRIS", "SIKU", "CANGKUL",
               "LINGGIS"}}}},
           {"Sebutkan jenis bunga",
            {{37, {"MAWAR", "BUNGA MAWAR", "MELATI", "BUNGA MELATI", "ANGGREK", "MATAHARI", "BUNGA MATAHARI"}},
             {27,
              {"TULIP", "KAMBOJA", "LILI", "TERATAI", "SAKURA", "KENANGA", "RAFLESIA", "ANYELIR", "DAHLIA",
               "BUNGA SEPATU"}}}},
       }}},
      {79,
       {{
           {"Sebutkan kegiatan di pantai",
            {{36, {"BERENANG", "RENANG", "BERJEMUR", "MAIN PASIR", "MAIN AIR", "JALAN JALAN", "PIKNIK"}},
             {28,
              {"SELANCAR", "BERSELANCAR", "SURFING", "MENYELAM", "FOTO FOTO", "CARI KERANG", "MEMANCING", "MANCING",
               "NAIK PERAHU", "BUAT ISTANA PASIR"}}}},
           {"Sebutkan benda yang dipakai di kaki",
            {{38, {"SANDAL", "SENDAL", "SANDAL JEPIT", "KAUS KAKI", "KAOS KAKI", "SELOP", "GELANG KAKI"}},
             {100, {"SEPATU", "SNEAKERS", "SEPATU BOT"}}}},
           {"Sebutkan hewan yang kakinya banyak",
            {{40, {"LABA LABA", "KAKI SERIBU", "KELABANG", "LIPAN"}},
             {34, {"GURITA", "KEPITING", "CUMI", "CUMI CUMI", "KALAJENGKING", "UDANG", "LOBSTER", "SEMUT"}}}},
           {"Sebutkan mainan anak",
            {{37,
              {"BONEKA", "MOBIL MOBILAN", "MOBILAN", "ROBOT", "ROBOT ROBOTAN", "MASAK MASAKAN", "BARBIE", "MOBIL REMOT",
               "PISTOL PISTOLAN"}},
             {27, {"BOLA", "YOYO", "LEGO", "GASING", "PUZZLE", "LAYANGAN", "KELERENG", "BALON", "RUBIK", "SLIME"}}}},
       }}},
      {84,
       {{
           {"Sebutkan kebiasaan sebelum tidur",
            {{36, {"SIKAT GIGI", "GOSOK GIGI", "CUCI KAKI", "BERDOA", "MATIKAN LAMPU", "MANDI"}},
             {28,
              {"CUCI MUKA", "MEMBACA", "BACA BUKU", "MAIN HP", "MINUM SUSU", "SHOLAT", "SEMBAHYANG", "MINUM AIR",
               "CUCI TANGAN"}}}},
           {"Sebutkan hewan yang bisa ditunggangi",
            {{38, {"GAJAH", "UNTA", "ONTA", "KERBAU", "SAPI", "KELEDAI", "BURUNG UNTA", "BANTENG"}},
             {100, {"KUDA", "KUDA PONI"}}}},
           {"Sebutkan sayuran yang tumbuh di dalam tanah",
            {{40, {"WORTEL", "KENTANG", "UBI", "UBI JALAR", "UBI KAYU", "SINGKONG", "KETELA", "LOBAK"}},
             {34, {"BIT", "TALAS", "BENGKUANG", "KACANG TANAH", "BAWANG", "BAWANG MERAH", "BAWANG PUTIH"}}}},
           {"Sebutkan jenis perhiasan",
            {{37, {"CINCIN", "KALUNG", "GELANG", "ANTING", "ANTING ANTING", "CINCIN EMAS", "KALUNG EMAS"}},
             {27, {"BROS", "GIWANG", "EMAS", "LIONTIN", "MAHKOTA", "BERLIAN", "MUTIARA", "PERAK", "INTAN", "TIARA"}}}},
       }}},
      {89,
       {{
           {"Sebutkan kegiatan saat libur sekolah",
            {{36, {"LIBURAN", "BERLIBUR", "JALAN JALAN", "REKREASI", "PIKNIK", "WISATA", "MUDIK", "PULANG KAMPUNG"}},
             {28, {"TIDUR", "BERMAIN", "MAIN", "MAIN GAME", "MAIN HP", "REBAHAN", "NONTON TV"}}}},
           {"Sebutkan jenis burung",
            {{38, {"ELANG", "BEO", "KAKATUA", "NURI", "PIPIT", "GAGAK", "KENARI", "JALAK", "PERKUTUT", "MERAK"}},
             {100, {"MERPATI", "BURUNG MERPATI", "DARA", "BURUNG DARA"}}}},
           {"Sebutkan makanan cepat saji",
            {{40, {"BURGER", "HAMBURGER", "PIZZA", "KENTANG GORENG", "AYAM GORENG", "FRIED CHICKEN", "KFC"}},
             {34, {"SOSIS", "HOT DOG", "NUGGET", "MI INSTAN", "MIE INSTAN", "SPAGETI", "KEBAB"}}}},
           {"Sebutkan benda yang ada di taman",
            {{37, {"BUNGA", "POHON", "RUMPUT", "TANAMAN", "BANGKU", "BANGKU TAMAN", "KURSI", "KURSI TAMAN"}},
             {27, {"AYUNAN", "KOLAM", "AIR MANCUR", "PEROSOTAN", "TEMPAT SAMPAH", "JUNGKAT JUNGKIT", "PATUNG"}}}},
       }}},
      {94,
       {{
           {"Sebutkan benda yang ada di meja belajar",
            {{36, {"BUKU", "BUKU TULIS", "LAMPU", "LAMPU BELAJAR", "PENSIL", "PULPEN", "BOLPEN", "BOLPOIN"}},
             {28, {"LAPTOP", "KOMPUTER", "JAM", "TEMPAT PENSIL", "KOTAK PENSIL", "PENGGARIS", "PENGHAPUS", "RAUTAN"}}}},
           {"Sebutkan hewan yang aktif di malam hari",
            {{38, {"BURUNG HANTU", "TIKUS", "NYAMUK", "KUCING", "JANGKRIK", "KUNANG KUNANG", "CICAK", "CECAK"}},
             {100, {"KELELAWAR", "KALONG"}}}},
           {"Sebutkan perlengkapan berkemah",
            {{40, {"TENDA", "SENTER", "API UNGGUN", "SLEEPING BAG", "KANTONG TIDUR", "MATRAS", "TIKAR"}},
             {34, {"KOMPAS", "RANSEL", "TAS", "TALI", "KOREK", "KOREK API", "KOMPOR", "PISAU", "SELIMUT"}}}},
           {"Sebutkan buah yang dikupas sebelum dimakan",
            {{37, {"PISANG", "JERUK", "MANGGA", "NANAS", "NENAS", "SALAK", "PEPAYA"}},
             {27,
              {"RAMBUTAN", "DURIAN", "MANGGIS", "LENGKENG", "KELENGKENG", "ALPUKAT", "ALPOKAT", "DUKU", "LANGSAT"}}}},
       }}},
      {99,
       {{
           {"Sebutkan tempat yang ada di sekolah",
            {{36, {"KELAS", "RUANG KELAS", "KANTIN", "PERPUSTAKAAN", "PERPUS", "LAPANGAN", "TOILET", "WC"}},
             {28,
              {"UKS", "RUANG GURU", "KANTOR GURU", "MUSHOLA", "MUSALA", "LAB", "LABORATORIUM", "AULA", "PARKIRAN",
               "KOPERASI"}}}},
           // Every kind of jam is the top answer: typing on from JAM must not lose its points.
           {"Sebutkan benda penunjuk waktu",
            {{38, {"KALENDER", "HP", "HANDPHONE", "STOPWATCH", "TIMER", "SMARTWATCH", "WEKER", "MATAHARI"}},
             {100, {"JAM", "JAM TANGAN", "JAM DINDING", "JAM WEKER", "JAM PASIR", "ARLOJI"}}}},
           {"Sebutkan sesuatu yang berwarna putih",
            {{40, {"SUSU", "AWAN", "SALJU", "KAPAS", "KERTAS", "NASI", "GIGI", "TELUR"}},
             {34, {"GARAM", "GULA", "TISU", "TISSUE", "TEPUNG", "UBAN", "BERAS", "KAPUR", "PUTIH TELUR"}}}},
           {"Sebutkan alat untuk berkomunikasi",
            {{37, {"HP", "HAPE", "HANDPHONE", "PONSEL", "SMARTPHONE", "TELEPON", "TELPON", "TELEPON GENGGAM"}},
             {27, {"SURAT", "EMAIL", "RADIO", "WALKIE TALKIE", "HT", "KOMPUTER", "LAPTOP", "WHATSAPP", "WA"}}}},
       }}},
      {104,
       {{
           {"Sebutkan hewan yang hidup di kutub",
            {{36, {"PENGUIN", "PINGUIN", "BERUANG", "BERUANG KUTUB", "BERUANG ES", "BERUANG PUTIH"}},
             {28, {"ANJING LAUT", "SINGA LAUT", "WALRUS", "RUSA KUTUB", "PAUS", "RUBAH KUTUB"}}}},
           {"Sebutkan makanan pokok",
            {{38, {"JAGUNG", "SAGU", "UBI", "SINGKONG", "KENTANG", "ROTI", "MIE", "GANDUM", "TALAS", "PAPEDA"}},
             {100, {"NASI", "NASI PUTIH", "BERAS"}}}},
           {"Sebutkan benda untuk penerangan",
            {{40, {"LAMPU", "LAMPU MINYAK", "SENTER", "LILIN", "OBOR", "PELITA", "BOHLAM", "NEON", "LAMPION"}},
             {34, {"LENTERA", "PETROMAKS", "PETROMAX", "KOREK API", "KOREK", "HP", "MATAHARI", "API", "BULAN"}}}},
           {"Sebutkan hal yang dilakukan saat sakit",
            {{37,
              {"MINUM OBAT", "ISTIRAHAT", "BERISTIRAHAT", "TIDUR", "TIDURAN", "REBAHAN", "BEROBAT", "MINUM VITAMIN"}},
             {27,
              {"KE DOKTER", "PERIKSA", "KE RUMAH SAKIT", "KEROKAN", "MAKAN BUBUR", "IZIN", "PIJAT", "MINUM JAMU",
               "KE PUSKESMAS"}}}},
       }}},
      {109,
       {{
           {"Sebutkan benda yang sering hilang",
            {{36, {"KUNCI", "KUNCI MOTOR", "PULPEN", "BOLPEN", "HP", "DOMPET", "SANDAL", "SENDAL", "KACAMATA"}},
             {28,
              {"KAUS KAKI", "KAOS KAKI", "REMOT", "REMOTE", "PAYUNG", "PENGHAPUS", "PENSIL", "CHARGER", "ANTING",
               "IKAT RAMBUT"}}}},
           {"Sebutkan hewan yang tubuhnya bergaris",
            {{38, {"HARIMAU", "MACAN", "LEBAH", "TAWON", "TUPAI", "KUCING", "ULAR", "IKAN BADUT", "NEMO"}},
             {100, {"ZEBRA", "KUDA ZEBRA"}}}},
           {"Sebutkan benda yang ada di pesta ulang tahun",
            {{40, {"KUE", "KUE ULTAH", "KUE ULANG TAHUN", "KUE TART", "BALON", "LILIN", "KADO"}},
             {34, {"HADIAH", "TOPI", "TOPI ULTAH", "TEROMPET", "PERMEN", "HIASAN", "PITA", "BADUT", "TUMPENG"}}}},
           {"Sebutkan keadaan cuaca",
            {{37, {"HUJAN", "HUJAN DERAS", "CERAH", "CERAH BERAWAN", "PANAS", "TERIK", "MENDUNG", "BERAWAN"}},
             {27,
              {"BERANGIN", "ANGIN", "BADAI", "GERIMIS", "DINGIN", "PETIR", "SALJU", "KABUT", "BERKABUT", "LEMBAP"}}}},
       }}},
      {114,
       {{
           {"Sebutkan buah yang bijinya banyak",
            {{36, {"SEMANGKA", "PEPAYA", "JAMBU", "JAMBU BIJI", "BUAH NAGA", "SIRSAK"}},
             {28,
              {"DELIMA", "MARKISA", "SRIKAYA", "MELON", "KIWI", "STROBERI", "NANGKA", "DURIAN", "SALAK", "ANGGUR"}}}},
           // Every kind of kapal is the top answer: typing on from KAPAL must not lose its points.
           {"Sebutkan kendaraan laut",
            {{38, {"PERAHU", "PERAHU LAYAR", "SAMPAN", "RAKIT", "SPEEDBOAT", "KANO", "JET SKI", "YACHT"}},
             {100, {"KAPAL", "KAPAL LAUT", "KAPAL SELAM", "KAPAL FERI", "FERI", "FERRY"}}}},
           {"Sebutkan alat olahraga",
            {{40, {"BOLA", "RAKET", "KOK", "SHUTTLECOCK", "NET", "JARING", "PEMUKUL"}},
             {34,
              {"SEPATU", "BARBEL", "DUMBEL", "DUMBBELL", "MATRAS", "GAWANG", "SKIPPING", "TALI", "STIK",
               "TREADMILL"}}}},
           {"Sebutkan hewan kecil yang ada di rumah",
            {{37, {"SEMUT", "NYAMUK", "CICAK", "CECAK", "LALAT", "KECOA", "KECOAK"}},
             {27,
              {"TIKUS", "LABA LABA", "RAYAP", "KUTU", "JANGKRIK", "NGENGAT", "TOKEK", "KUMBANG", "ULAT", "LARON"}}}},
       }}},
      {119,
       {{
           {"Sebutkan hal yang dilakukan sambil menunggu",
            {{36, {"MAIN HP", "MAIN HAPE", "BERMAIN HP", "MELAMUN", "NGELAMUN", "BENGONG"}},
             {28,
              {"MEMBACA", "BACA BUKU", "TIDUR", "NGOBROL", "MENGOBROL", "DENGAR MUSIK", "MAIN GAME", "NGEMIL",
               "NGOPI"}}}},
           {"Sebutkan bagian dari pohon",
            {{38, {"BATANG", "AKAR", "RANTING", "BUAH", "DAHAN", "CABANG", "BUNGA", "KULIT KAYU", "BIJI"}},
             {100, {"DAUN"}}}},
           {"Sebutkan barang untuk mencuci baju",
            {{40, {"SABUN", "SABUN CUCI", "SABUN COLEK", "DETERJEN", "DETERGEN", "MESIN CUCI", "RINSO"}},
             {34,
              {"EMBER", "SIKAT", "PEWANGI", "PELEMBUT", "SOFTENER", "PEMUTIH", "AIR", "BASKOM", "JEMURAN",
               "KERANJANG"}}}},
           {"Sebutkan hewan yang jalannya lambat",
            {{37, {"KURA KURA", "SIPUT", "KEONG", "BEKICOT"}},
             {27, {"KUKANG", "SLOTH", "PENYU", "ULAT", "CACING", "BUNGLON", "LINTAH", "KOALA", "KUSKUS"}}}},
       }}},
      {124,
       {{
           {"Sebutkan alat untuk makan",
            {{33, {"SENDOK", "SENDOK GARPU", "GARPU", "PIRING", "TANGAN"}},
             {28,
              {"SUMPIT", "PISAU", "MANGKUK", "MANGKOK", "GELAS", "CANGKIR", "SEDOTAN", "CENTONG", "NAMPAN", "TISU"}}}},
           {"Sebutkan benda yang dipakai saat hujan",
            {{30, {"JAS HUJAN", "MANTEL", "JAKET", "SEPATU BOT", "SEPATU BOOT", "PONCO", "CAPING", "DAUN PISANG"}},
             {100, {"PAYUNG"}}}},
           {"Sebutkan benda yang berbentuk kotak",
            {{40, {"KARDUS", "LEMARI", "BUKU", "TV", "TELEVISI", "KADO", "KOTAK PENSIL", "KOTAK MAKAN"}},
             {34, {"DADU", "MEJA", "KULKAS", "RUBIK", "BATA", "BATU BATA", "KOPER", "HP", "LAPTOP"}}}},
           {"Sebutkan hewan pemakan rumput",
            {{37, {"SAPI", "KAMBING", "KUDA", "DOMBA", "BIRI BIRI", "KERBAU"}},
             {27, {"KELINCI", "ZEBRA", "RUSA", "GAJAH", "KIJANG", "JERAPAH", "BADAK", "UNTA", "ONTA", "MARMUT"}}}},
       }}},
      // Our own table for the last bonus level, so that it can be passed.
      {129,
       {{
           {"Sebutkan tempat untuk berbelanja",
            {{36, {"PASAR", "PASAR SWALAYAN", "SWALAYAN", "PASAR TRADISIONAL", "MAL", "MALL", "SUPERMARKET", "TOKO"}},
             {28,
              {"WARUNG", "MINIMARKET", "INDOMARET", "ALFAMART", "TOSERBA", "KIOS", "OLSHOP", "ONLINE SHOP",
               "SHOPEE"}}}},
           {"Sebutkan planet di tata surya",
            {{38, {"MARS", "JUPITER", "YUPITER", "SATURNUS", "VENUS", "MERKURIUS", "URANUS", "NEPTUNUS"}},
             {100, {"BUMI"}}}},
           {"Sebutkan buah yang enak dibuat jus",
            {{40, {"JERUK", "ALPUKAT", "ALPOKAT", "MANGGA", "JAMBU", "JAMBU BIJI", "JAMBU MERAH", "APEL"}},
             {34, {"SIRSAK", "STROBERI", "STRAWBERRY", "SEMANGKA", "MELON", "BUAH NAGA", "TOMAT", "WORTEL", "NANAS"}}}},
           {"Sebutkan cita-cita anak",
            {{37, {"DOKTER", "DOKTER GIGI", "GURU", "POLISI", "POLWAN", "PILOT", "TENTARA", "PERAWAT", "ASTRONOT"}},
             {27,
              {"INSINYUR", "PRESIDEN", "PEMAIN BOLA", "ARTIS", "YOUTUBER", "PENYANYI", "ATLET", "PNS", "PENGUSAHA",
               "PETANI"}}}},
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

namespace {

// Every text a question takes, with what it is taken as: the listed answers first, in tier order, so a
// listed answer is never taken as another; then their other forms, the first tier's first.
using TakenAs = std::unordered_map<std::string, BonusMatch>;

TakenAs taken_as(const BonusQuestion& q) {
  TakenAs out;
  for (const BonusTier& tier : q.tiers)
    for (const std::string& a : tier.answers) out.emplace(a, BonusMatch{double(tier.score), a});
  for (const BonusTier& tier : q.tiers)
    for (const std::string& a : tier.answers)
      visit_typed_forms(a, [&](const std::string& text) { out.emplace(text, BonusMatch{double(tier.score), a}); });
  return out;
}

std::optional<BonusMatch> found(const TakenAs& all, const std::string& typed) {
  const auto it = all.find(typed);
  if (it == all.end()) return std::nullopt;
  return it->second;
}

}  // namespace

std::optional<BonusMatch> bonus_match(const BonusQuestion& q, const std::string& typed) {
  return found(taken_as(q), typed);
}

std::optional<double> bonus_score(const BonusQuestion& q, const std::string& typed) {
  const auto m = bonus_match(q, typed);
  return m ? std::optional<double>(m->score) : std::nullopt;
}

std::optional<BonusMatch> bonus_take(double cat, double level, int q, const std::string& typed) {
  if (cat != 0) return std::nullopt;
  const BonusQuestion* bq = question(level, q);
  if (!bq) return std::nullopt;
  // The round asks every frame: each question's forms are laid out once, on first use.
  static std::unordered_map<const BonusQuestion*, TakenAs> cache;
  auto it = cache.find(bq);
  if (it == cache.end()) it = cache.emplace(bq, taken_as(*bq)).first;
  return found(it->second, typed);
}

std::optional<double> bonus_lookup(double cat, double level, int q, const std::string& typed) {
  const auto m = bonus_take(cat, level, q, typed);
  return m ? std::optional<double>(m->score) : std::nullopt;
}

std::string bonus_seen(const std::string& typed) {
  std::string out;
  for (char c : typed)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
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

namespace {

// The letters of an answer as they sound: no spaces, Y read as I, a doubled letter as one (FERRY and FERI,
// PIYAMA and PIAMA, SHAMPOO and SHAMPO come out alike).
std::string sounded(const std::string& answer) {
  std::string out;
  for (char c : answer) {
    if (c == ' ') continue;
    if (c == 'Y') c = 'I';
    if (out.empty() || out.back() != c) out += c;
  }
  return out;
}

// Other names players give one thing in a top tier: a synonym, a slang or a short form, the name first.
const std::vector<std::vector<std::string>> kOtherNames = {
    {"KATAK", "KODOK"},
    {"PULPEN", "BOLPEN", "BOLPOIN", "PENA"},
    {"BERTEDUH", "NEDUH"},
    {"CABAI", "CABE"},
    {"TELEVISI", "TV"},
    {"HP", "HAPE", "HANDPHONE", "PONSEL"},
    {"BURGER", "HAMBURGER"},
    {"LAYANG LAYANG", "LAYANGAN"},
    {"PALU", "MARTIL"},
    {"HARIMAU", "MACAN"},
    {"PERAWAT", "SUSTER"},
    {"UANG", "DUIT"},
    {"MATAHARI", "MENTARI"},
    {"KELERENG", "GUNDU"},
    {"BEBEK", "ITIK"},
    {"MONYET", "KERA"},
    {"KELELAWAR", "KALONG"},
    {"POLISI", "POLWAN"},
    {"SIKAT GIGI", "GOSOK GIGI"},
    {"LIBURAN", "LIBUR", "BERLIBUR"},
    {"KEONG", "SIPUT"},
    {"PESAWAT", "KAPAL TERBANG"},
    {"MELAMUN", "NGELAMUN"},
};

// The words of an answer as sounded, each put by its first listed name; the whole answer as one word
// when it is a listed name itself (LAYANGAN as LAYANGLAYANG).
std::vector<std::string> named_words(const std::string& answer) {
  auto first_name = [](const std::string& text) {
    const std::string heard = sounded(text);
    for (const std::vector<std::string>& names : kOtherNames)
      for (const std::string& n : names)
        if (sounded(n) == heard) return sounded(names.front());
    return heard;
  };
  const std::string whole = first_name(answer);
  if (whole != sounded(answer)) return {whole};
  std::vector<std::string> out;
  std::string word;
  std::istringstream words(answer);
  while (words >> word) out.push_back(first_name(word));
  return out;
}

std::string spaced(const std::vector<std::string>& words) {
  std::string out = " ";
  for (const std::string& w : words) out += w + " ";
  return out;
}

bool vowel(char c) { return std::string_view("AIUEO").find(c) != std::string_view::npos; }

// Whether two run-together spellings are one word: alike, the verb with its BER- (BERENANG beside
// RENANG), one vowel changed (BIS beside BUS, NENAS beside NANAS), one letter changed in a word of five
// or more (KENDANG beside GENDANG; PALU and PAKU stay apart), or one letter more (BAKSO beside BASO,
// SHAMPO beside SAMPO).
bool spelt_alike(const std::string& x, const std::string& y) {
  const std::string& s = x.size() <= y.size() ? x : y;
  const std::string& l = x.size() <= y.size() ? y : x;
  if (s == l) return true;
  for (const char* pre : {"BER", "BE"})
    if (l == pre + s) return true;
  if (s.size() < 3 || l.size() - s.size() > 1) return false;
  size_t i = 0;
  while (i < s.size() && s[i] == l[i]) ++i;
  if (s.size() == l.size()) {  // so i < s.size(), as s != l
    const bool swap_ok = (vowel(s[i]) && vowel(l[i])) || s.size() >= 5;
    return swap_ok && s.compare(i + 1, std::string::npos, l, i + 1, std::string::npos) == 0;
  }
  return s.compare(i, std::string::npos, l, i + 1, std::string::npos) == 0;
}

// One thing named two ways: spelt alike as sounded (SIKATGIGI and FERRY beside SIKAT GIGI and FERI) or
// once every word is put by its first name (KODOK beside KATAK, MAIN HAPE beside MAIN HP).
bool named_alike(const std::string& a, const std::string& b) {
  if (spelt_alike(sounded(a), sounded(b))) return true;
  auto named = [](const std::string& answer) {
    std::string out;
    for (const std::string& w : named_words(answer)) out += w;
    return out;
  };
  return spelt_alike(named(a), named(b));
}

// Whether the longer of the two only adds words to the shorter, as typed or by first names: SABUN MANDI
// beside SABUN, TELUR DADAR beside DADAR, CABE MERAH beside CABAI.
bool adds_words(const std::string& a, const std::string& b) {
  const std::string& s = a.size() <= b.size() ? a : b;
  const std::string& l = a.size() <= b.size() ? b : a;
  if ((" " + l + " ").find(" " + s + " ") != std::string::npos) return true;
  if (named_words(s).empty()) return false;  // an empty answer holds no word to add to
  const std::string ns = spaced(named_words(s)), nl = spaced(named_words(l));
  return ns.size() <= nl.size() ? nl.find(ns) != std::string::npos : ns.find(nl) != std::string::npos;
}

}  // namespace

bool bonus_same_thing(const std::string& a, const std::string& b) { return named_alike(a, b) || adds_words(a, b); }

std::vector<std::string> bonus_distinct_answers(const std::vector<std::string>& answers, size_t most) {
  std::vector<std::string> out;
  for (auto a = answers.begin(); a != answers.end() && out.size() < most; ++a) {
    // Another name or spelling of any answer before it, taken or not (SHAMPOO after SHAMPO after SAMPO),
    // is left out; words added or dropped only count against what was taken, so GARPU still follows
    // SENDOK past SENDOK GARPU.
    const bool renamed = std::any_of(answers.begin(), a, [&](const std::string& t) { return named_alike(t, *a); });
    const bool taken = std::any_of(out.begin(), out.end(), [&](const std::string& t) { return adds_words(t, *a); });
    if (!renamed && !taken) out.push_back(*a);
  }
  return out;
}

std::vector<std::string> bonus_top_answers(double level, int q, size_t most) {
  const BonusQuestion* bq = question(level, q);
  if (!bq) return {};
  const BonusTier* best = nullptr;
  for (const BonusTier& tier : bq->tiers)
    if (!best || tier.score > best->score) best = &tier;
  if (!best) return {};
  return bonus_distinct_answers(best->answers, most);
}

}  // namespace rebusan

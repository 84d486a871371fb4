// settings.cpp: what the framing screens say, in Indonesian. The code passes these on unchanged.
// Names in messages hold together with no-break spaces (\u00a0), so a narrow box never splits a game's
// title or the studio's name over two lines.
#include "content/settings.h"

namespace rebusan::settings {

const char* const kAdGameId = "rebusan-offline";
const char* const kStoreLink = "https://play.google.com/store/apps/details?id=id.studiorebusan.rebusan";
const char* const kOtherGameTitle = "Coba juga: Kuis\u00a0Kilat\u00a0Nusantara!";
const char* const kOtherGameLink = "https://play.google.com/store/apps/details?id=id.studiorebusan.kuiskilat";
const char* const kOtherGames1 =
    "Game seru dari Studio\u00a0Rebusan tersedia di toko aplikasi:#"
    "Kuis\u00a0Kilat\u00a0Nusantara\u00a0- Studio\u00a0Rebusan#"
    "Tebak\u00a0Kata\u00a0Bergambar\u00a0- Studio\u00a0Rebusan#"
    "Sambung\u00a0Kata\u00a0Ceria\u00a0- Studio\u00a0Rebusan#"
    "Teka-Teki\u00a0Silang\u00a0Santai\u00a0- Studio\u00a0Rebusan";
const char* const kOtherGames2 =
    "Game seru lainnya dari Studio\u00a0Rebusan juga tersedia di toko aplikasi:#"
    "Cari\u00a0Kata\u00a0Pintar\u00a0- Studio\u00a0Rebusan#"
    "Tebak\u00a0Lagu\u00a0Anak\u00a0- Studio\u00a0Rebusan#"
    "Hitung\u00a0Cepat\u00a0- Studio\u00a0Rebusan#"
    "Peribahasa\u00a0Asyik\u00a0- Studio\u00a0Rebusan";
const char* const kShareMessage = "Share keseruannya ke temen2 mu";
const char* const kTitle = "REBUSAN";
const char* const kSubtitle = "Tebak Gambar Kata";
const char* const kDescription =
    "Rebusan 2026 adalah permainan tebak#gambar offline yang seru dan santai.|"
    "Isinya tebak gambar plesetan, tebak#gambar ilusi, dan tebak gambar biasa.|"
    "Ketuk huruf di bawah gambar untuk#menyusun jawabannya.|"
    "Setiap level yang selesai memberi 5 koin.#Pakai 10 koin untuk satu huruf petunjuk.|"
    "Yang membuatnya seru dan berbeda:#babak bonus di setiap lima level!|"
    "Jawab soal survei sebelum waktu habis.#Kumpulkan minimal 100 poin untuk lulus!|"
    "Selamat bermain!";
const char* const kDescriptionMouse =
    "Rebusan 2026 adalah permainan tebak#gambar offline yang seru dan santai.|"
    "Isinya tebak gambar plesetan, tebak#gambar ilusi, dan tebak gambar biasa.|"
    "Klik huruf di bawah gambar, atau ketik#hurufnya, untuk menyusun jawabannya.|"
    "Setiap level yang selesai memberi 5 koin.#Pakai 10 koin untuk satu huruf petunjuk.|"
    "Yang membuatnya seru dan berbeda:#babak bonus di setiap lima level!|"
    "Jawab soal survei sebelum waktu habis.#Kumpulkan minimal 100 poin untuk lulus!|"
    "Selamat bermain!";
// Under the screen's heading, Kebijakan Privasi. Broken by hand for the 44 px text face within 920 px,
// so both platforms lay it out alike.
const char* const kPrivacy =
    "REBUSAN: TEBAK GAMBAR KATA#"
    "#"
    "PENDAHULUAN#"
    "Rebusan adalah permainan kuis gratis#"
    "bergenre trivia buatan Studio Rebusan.#"
    "Kebijakan ini menjelaskan bagaimana#"
    "informasi pribadi yang diberikan di dalam#"
    "permainan dikumpulkan dan digunakan.#"
    "#"
    "INFORMASI YANG DIKUMPULKAN#"
    "Tidak ada. Rebusan tidak mengumpulkan#"
    "dan tidak menggunakan identitas pribadi#"
    "apa pun. Kemajuan permainan hanya#"
    "disimpan di perangkat Anda.#"
    "#"
    "PERSETUJUAN#"
    "Dengan memainkan Rebusan, Anda#"
    "menyetujui kebijakan privasi ini beserta#"
    "ketentuannya.#"
    "#"
    "PERUBAHAN KEBIJAKAN#"
    "Kebijakan ini dapat berubah sewaktu-waktu.#"
    "Jika Anda tidak setuju, mohon jangan#"
    "memainkan Rebusan. Dengan tetap bermain#"
    "setelah ada perubahan, Anda dianggap#"
    "menerima perubahan tersebut. Terakhir#"
    "diperbarui: 22 Desember 2026.#"
    "#"
    "Kebijakan ini disusun oleh Studio Rebusan.#"
    "https://play.google.com/store/apps/#"
    "details?id=id.studiorebusan.rebusan";
const char* const kCredits =
    "Studio Rebusan#"
    "Rebusan | Bandung | 2026#"
    "Dibuat dengan C++ dan SDL2, gambar Twemoji (CC-BY 4.0)";
const char* const kContinueHint = "Sentuh layar untuk lanjut";
const char* const kContinueHintMouse = "Klik untuk lanjut";
const char* const kHowToTitle = "Cara Bermain";
const char* const kPrivacyHeading = "Kebijakan Privasi";
const char* const kQuizButton = "Kuis Lawan Waktu";
const char* const kOtherGameCaption = "Coba juga!";
const char* const kOtherGamesCaption1 = "Game seru lain";
const char* const kOtherGamesCaption2 = "Lebih banyak game";

}  // namespace rebusan::settings

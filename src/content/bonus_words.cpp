// bonus_words.cpp: each entry names a listed answer and the forms players type for it.
#include "content/bonus_words.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace rebusan {

namespace {

struct Entry {
  const char* answer;
  std::vector<const char*> forms;
  // Kinds and brands of the answer (TUNA for IKAN): taken for the answer itself, but never put in place of its
  // word inside another answer (IKAN HIAS is no TUNA HIAS).
  std::vector<const char*> kinds = {};
};

// An entry's answer is listed in a bonus question or a quiz step; each form really means it, for
// players of some part of the country or of some age. Where a form names a thing in one place and
// another thing elsewhere, it is listed under each, and the tables keep the two in one tier of any
// question that lists both.
const std::vector<Entry>& entries() {
  static const std::vector<Entry> kEntries = {
      // Where a form comes from: Su Sundanese, Jw Javanese, Md Medan, Mk Makassar and Bugis, Bt Betawi and
      // Jakarta, En English, sp a spoken spelling, br a brand name players use for the thing, + the answer's
      // longer name or a kind of it.

      // ---- animals
      // Su, Su, Mk, En, sp
      {"KUCING",
       {"UCING", "MEONG", "PUSI", "CAT", "KUCENG", "PUS", "KITTEN", "KUCING PERSIA", "KUCING ANGGORA", "KUCING KAMPUNG",
        "KUCING BELANG", "KUCING LORENG", "KUCING HUTAN", "TABBY CAT"},
       {"PERSIA", "ANGGORA"}},
      {"ANJING", {"GUGUK", "DOG", "KONGKONG", "PUPPY", "SEGAWON"}},  // a child's word, En; SEGAWON Jw
      // Jw, Su, Mk, Mk sp, En; TUING TUING Mk
      {"IKAN",
       {"IWAK",      "LAUK",         "JUKU",          "IKANG",      "FISH",        "IKAN BADUT",
        "IKAN MAS",  "IKAN TERBANG", "TUING TUING",   "IKAN ASIN",  "IKAN GORENG", "LELE GORENG",
        "IKAN TUNA", "IKAN TONGKOL", "IKAN CAKALANG", "IKAN KAKAP", "IKAN KERAPU", "IKAN TENGGIRI",
        "IKAN TERI", "IKAN KEMBUNG", "IKAN BAWAL",    "IKAN SALMON"},
       {"NEMO", "TUNA", "TONGKOL", "CAKALANG", "KAKAP", "KERAPU", "TENGGIRI", "TERI", "KEMBUNG", "LELE", "NILA",
        "MUJAIR", "GURAME", "BANDENG", "BAWAL", "SALMON"}},
      // EMPRIT, BETET Jw
      {"BURUNG",
       {"MANUK", "BURONG", "JANGANG JANGANG", "BIRD", "EMPRIT", "BURUNG PIPIT", "BURUNG GEREJA", "BURUNG CAMAR",
        "BURUNG BEO", "BURUNG NURI", "BETET", "LOVEBIRD", "PARROT", "SPARROW", "BURUNG UNTA"},
       {"PIPIT", "WALET", "CAMAR", "PERKUTUT", "MURAI", "KENARI", "JALAK", "BEO", "NURI", "KAKATUA", "ELANG",
        "RANGKONG", "ENGGANG"}},
      {"AYAM",
       {"PITIK", "HAYAM", "JANGANG", "AYAM KAMPUNG", "AYAM JAGO", "CHICKEN", "AYAM POTONG", "AYAM PETELUR",
        "AYAM BROILER", "AYAM BANGKOK"}},
      // WEDUS ETAWA Jw
      {"KAMBING", {"WEDUS", "EMBE", "BEMBE", "KAMBENG", "GOAT", "EMBEK", "KAMBING ETAWA", "WEDUS ETAWA", "GOATS"}},
      {"SAPI", {"LEMBU", "COW", "SAPI POTONG", "SAPI BALI", "SAPI LEMBU", "COWS", "CATTLE"}},
      {"KERBAU", {"KEBO", "MUNDING", "TEDONG", "HORBO", "BUFFALO", "KERBO", "WATER BUFFALO"}},  // KERBO sp
      {"KATAK", {"BANGKONG", "KONGKANG", "FROG", "KODOK", "KINTEL", "TOAD"}},                   // KINTEL Jw
      {"BELUT", {"WELUT", "LINDUNG", "EEL"}},
      {"TIKUS", {"BEURIT", "BALAWO", "CURUT", "MOUSE", "RAT", "WIROK", "MICE"}},  // WIROK Jw
      {"KEONG", {"TUTUT", "SNAIL", "SIPUT", "KEYONG", "KEONG MAS", "SNAILS"}},    // KEYONG Jw sp
      {"SIPUT", {"SNAIL", "SIPUT SAWAH", "SIPUT LAUT", "SIPUT TELANJANG", "SNAILS", "SLUG", "KEONG"}, {"BEKICOT"}},
      {"BEBEK", {"DUCK", "ITIK", "MERI"}},  // MERI Jw
      {"ENTOK", {"MENTOK", "ENTOG", "ENTHOK", "MENTHOK"}},
      {"ULAR",
       {"ULO", "ORAY", "ULA", "SNAKE", "ULAR SAWAH", "ULAR SAWA", "ULAR PITON", "PYTHON", "ULAR KOBRA", "COBRA",
        "KING COBRA", "ULAR BELANG", "ULAR WELANG", "ULAR LAUT"},
       {"SAWA", "PITON", "KOBRA", "ANACONDA", "ANAKONDA"}},
      {"BELALANG", {"WALANG", "SIMEUT", "BALALANG", "GRASSHOPPER", "GRASSHOPPERS"}},
      {"CAPUNG", {"KINJENG", "PAPATONG", "DRAGONFLY"}},
      {"CACING", {"WORM"}},
      {"GAJAH", {"ELEPHANT", "GAJAH SUMATERA"}},
      {"HARIMAU",
       {"MAUNG", "RIMAU", "MACAN LORENG", "TIGER", "HARIMAU SUMATERA", "HARIMAU SUMATRA", "HARIMAU PUTIH",
        "MACAN PUTIH"}},
      {"SINGA", {"LION"}},
      // KETHEK Jw
      {"MONYET", {"KETEK", "MONKEY", "LUTUNG", "BERUK", "KETHEK", "GIBBON", "TOPENG MONYET"}, {"OWA", "SIAMANG"}},
      {"BERUANG", {"BEAR", "BIRUANG", "BERUANG MADU", "SUN BEAR", "BERUANG KUTUB", "POLAR BEAR"}},  // BIRUANG Su sp
      {"BERUANG KUTUB", {"POLAR BEAR", "BERUANG SALJU"}},
      {"JERAPAH", {"GIRAFFE", "GIRAFE"}},
      {"KUDA", {"JARAN", "JARANG", "HORSE", "KUDA PONI", "PONY", "HORSES"}},
      {"KUDA PONI", {"PONY", "PONI"}},
      {"KELINCI", {"TERWELU", "RABBIT", "BUNNY"}},
      {"KURA KURA", {"BULUS", "TURTLE", "TORTOISE", "KUYA", "KURA KURA DARAT", "KURA KURA AIR", "LABI LABI"}},
      {"PENYU", {"SEA TURTLE", "KURA KURA LAUT", "PENYU HIJAU"}},
      {"LUMBA LUMBA", {"DOLPHIN"}},
      {"PAUS",
       {"IKAN PAUS", "WHALE", "PAUS ORCA", "PAUS BIRU", "PAUS PEMBUNUH", "KILLER WHALE", "BLUE WHALE"},
       {"ORCA"}},
      {"HIU", {"IKAN HIU", "SHARK"}},
      {"GURITA", {"OCTOPUS"}},
      {"CUMI", {"SOTONG", "SQUID"}},
      {"KEPITING", {"KEUYEUP", "YUYU", "KETAM", "RAJUNGAN", "CRAB", "KEPITING BAKAU"}},
      {"UDANG", {"URANG", "HURANG", "DOANG", "SHRIMP", "PRAWN"}},
      {"UBUR UBUR", {"JELLYFISH"}},
      {"BINTANG LAUT", {"STARFISH"}},
      {"KUDA LAUT", {"SEAHORSE"}},
      {"MERPATI", {"DORO", "PIGEON", "DOVE", "BURUNG DARA", "BURUNG MERPATI"}, {"DARA"}},
      {"ELANG", {"RAJAWALI", "EAGLE", "HAWK"}},
      {"BURUNG HANTU", {"OWL"}},
      {"KELELAWAR", {"LOWO", "CODOT", "BAT"}},
      {"KUPU KUPU", {"KUPU", "BUTTERFLY"}},
      {"LEBAH", {"NYIRUAN", "BEE"}},
      {"NYAMUK", {"LEMUT", "REUNGIT", "MOSQUITO", "NYAMUK DBD", "NYAMUK AEDES", "MOSQUITOES"}},
      {"LALAT", {"LALER", "LANGAU", "FLY", "LALAT BUAH", "FLIES", "HOUSEFLY"}},
      // SEMUT IRENG, SEMUT ABANG Jw
      {"SEMUT",
       {"SIREUM", "ANT", "SEMUT MERAH", "SEMUT HITAM", "SEMUT API", "SEMUT RANGRANG", "SEMUT IRENG", "SEMUT ABANG",
        "ANTS"}},
      {"KECOA", {"CORO", "LIPAS", "COCKROACH", "ROACH", "COCKROACHES"}},
      {"CICAK", {"GECKO", "CAKCAK", "CECAK", "HOUSE GECKO"}},  // CECAK sp
      {"KADAL", {"LIZARD"}},
      {"BUAYA", {"CROCODILE", "BOYO", "BAYA"}},  // BOYO, BAYA Jw
      {"RUSA", {"MENJANGAN", "DEER", "UNCAL"}},
      {"BABI", {"PIG"}},
      {"BABI HUTAN", {"CELENG", "BAGONG", "WILD BOAR"}},
      {"TUPAI", {"SQUIRREL", "BAJING"}},
      {"DOMBA", {"SHEEP", "WEDUS GEMBEL", "BIRI BIRI", "DOMBA GARUT", "LAMB"}},  // WEDUS GEMBEL Jw
      {"ANGSA", {"GOOSE", "SWAN", "SOANG", "BANYAK"}},                           // SOANG Su; BANYAK Jw
      {"KELEDAI", {"DONKEY", "MULE"}, {"BAGAL"}},
      {"UNTA", {"CAMEL", "ONTA"}},  // ONTA sp
      {"BADAK", {"RHINO"}},
      {"KUDA NIL", {"HIPPO"}},
      {"GORILA", {"GORILLA"}},
      {"DINOSAURUS", {"DINOSAUR", "T REX"}, {"DINO", "TREX", "BRONTOSAURUS"}},
      {"BUNGLON", {"CHAMELEON"}},
      {"LABA LABA", {"LANCAH", "SPIDER"}, {"TARANTULA"}},
      {"KAKI SERIBU", {"LUWING", "KELUWING", "MILLIPEDE", "MILLIPEDES"}},
      {"KELABANG", {"CENTIPEDE"}},
      {"ULAT", {"ULER", "HILEUD", "CATERPILLAR"}},
      {"LINTAH", {"PACET", "LEECH"}},
      {"RAYAP", {"TERMITE", "ANAI ANAI", "TERMITES"}},  // ANAI ANAI Md
      {"KUTU", {"TUMA", "KUTU RAMBUT", "KUTU BUSUK", "KUTU KASUR", "LICE", "FLEA", "BED BUG"}, {"KEPINDING"}},
      {"JANGKRIK", {"GANGSIR", "CRICKET"}},
      {"NGENGAT", {"MOTH"}},
      {"KUMBANG", {"BEETLE"}},
      {"KUNANG KUNANG", {"FIREFLY"}, {"KUNANG"}},
      {"IKAN BADUT", {"CLOWNFISH"}},
      {"SIMPANSE", {"CHIMPANZEE"}},
      {"ANJING LAUT", {"SEAL", "SINGA LAUT"}},
      {"SINGA LAUT", {"SEA LION"}},
      {"RUSA KUTUB", {"REINDEER", "CARIBOU"}},
      {"RUBAH KUTUB", {"ARCTIC FOX"}},
      {"PUYUH", {"QUAIL", "GEMAK", "BURUNG PUYUH"}},
      {"SAPI PERAH", {"DAIRY COW"}},
      {"KUKANG", {"MALU MALU", "SLOW LORIS", "LORIS"}},

      // ---- fruit and vegetables
      {"PISANG", {"GEDANG", "CAU", "UNTI", "LOKA", "BANANA"}},                // Jw (and Su for PEPAYA), Su, Mk, Mk, En
      {"MANGGA", {"PELEM", "POH", "TAIPA", "MANGO", "KUINI", "JUS MANGGA"}},  // KUINI Md Mk
      {"NANAS", {"GANAS", "PINEAPPLE", "NENAS", "JUS NANAS"}},                // NENAS sp
      {"NANGKA", {"PANASA", "JACKFRUIT", "NONGKO"}},                          // NONGKO Jw
      {"BELIMBING", {"BLIMBING", "STARFRUIT"}},
      {"DURIAN", {"DUREN"}},
      {"PEPAYA", {"KATES", "GEDANG", "PAPAYA", "JUS PEPAYA"}},
      {"JERUK", {"LEMO", "LIMAU", "ORANGE", "JUS JERUK", "JERUK PERAS", "JERUK MEDAN"}},  // JERUK MEDAN Md
      {"JERUK NIPIS", {"LIME"}},
      {"APEL", {"APPLE", "JUS APEL"}},
      {"ANGGUR", {"GRAPE", "GRAPES"}},
      {"SEMANGKA", {"SEMONGKO", "SAMANGKA", "WATERMELON", "SEMANGKA MERAH", "SEMANGKA KUNING", "JUS SEMANGKA"}},
      {"MANGGIS", {"MANGOSTEEN"}},
      {"LENGKENG", {"LONGAN"}},
      {"ALPUKAT", {"APOKAT", "ADPOKAT", "AVOCADO", "ALPOKAT", "ALPUKAT KOCOK", "JUS ALPUKAT"}},  // ALPOKAT sp
      {"JAMBU", {"GUAVA", "JAMBU MERAH", "PINK GUAVA", "JUS JAMBU"}},
      {"JAMBU BIJI", {"JAMBU KLUTUK", "JAMBU BATU", "JAMBU KELUTUK", "JAMBU MERAH"}},  // JAMBU KELUTUK Md
      {"BUAH NAGA", {"DRAGON FRUIT", "JUS BUAH NAGA"}},
      {"SIRSAK", {"NANGKA BELANDA", "SIRSAT", "SOURSOP", "NANGKA WALANDA", "JUS SIRSAK"}},  // NANGKA WALANDA Su
      {"DELIMA", {"POMEGRANATE"}},
      {"MARKISA", {"PASSION FRUIT", "JUS MARKISA"}},
      {"ASAM", {"TAMARIND", "ASEM"}},  // ASEM sp
      {"ASEM", {"ASAM"}},
      {"KELAPA", {"KLAPA", "KALAPA", "NYIUR", "DEGAN", "COCONUT", "KALUKU", "AIR KELAPA", "KELAPA MUDA"}},
      {"TOMAT", {"TOMATO", "JUS TOMAT"}},
      {"WORTEL", {"CARROT", "CARROTS", "JUS WORTEL"}},
      {"BAYAM", {"BAYEM", "SPINACH"}},
      {"KANGKUNG", {"KANGKONG"}},
      {"BROKOLI", {"BROCCOLI"}},
      {"SELADA", {"SLADA", "LETTUCE"}},
      {"PAKCOY", {"PAKCHOY", "BOK CHOY"}},
      {"KACANG PANJANG", {"LANJARAN", "KACANG LANJARAN"}},  // KACANG LANJARAN Jw
      {"TIMUN", {"KETIMUN", "BONTENG", "CUCUMBER", "MENTIMUN"}},
      {"PARE", {"PARIA"}},
      // GODONG TELO, DAUN TELO Jw; PUCUK UBI Md
      {"DAUN SINGKONG", {"DAUN UBI", "GODONG TELO", "DAUN TELO", "PUCUK UBI"}},
      {"KOL", {"KUBIS", "CABBAGE", "KOBIS"}},  // KOBIS Jw
      {"SELEDRI", {"SLEDRI", "CELERY"}},
      // TELO POHUNG, POHUNG, PUHUNG, TELA, GATOT, OYEK, NASI TIWUL Jw; UBI KAYU Md; KASOAMI Mk
      {"SINGKONG",
       {"POHONG", "SAMPEU", "KASPE", "CASSAVA", "TIWUL", "GAPLEK", "KETELA POHON", "TELO POHUNG", "POHUNG", "PUHUNG",
        "UBI KAYU", "TELA", "GATOT", "OYEK", "NASI TIWUL", "KASOAMI"}},
      // TELA Jw; BOLED, HUI BOLED Su
      {"UBI", {"TELO", "HUI", "LAME", "GEMBILI", "UWI", "TELA", "BOLED", "HUI BOLED", "UBI JALAR", "YAM"}},
      // BOLED, HUI BOLED, UBI CILEMBU, CILEMBU Su; TELO RAMBAT, TELO UNGU Jw; UBI RAMBAT Md
      {"UBI JALAR",
       {"SWEET POTATO", "BOLED", "HUI BOLED", "UBI CILEMBU", "CILEMBU", "KETELA RAMBAT", "TELO RAMBAT", "UBI UNGU",
        "TELO UNGU", "UBI MANIS", "UBI RAMBAT"}},
      {"KENTANG", {"POTATO", "POTATOES"}},
      {"JAGUNG", {"JAGONG", "BATARA", "CORN", "NASI JAGUNG"}},
      {"BAWANG", {"ONION", "BAWANG BOMBAY"}},
      // BAWANG BEUREUM Su; BAWANG ABANG Jw
      {"BAWANG MERAH", {"BRAMBANG", "SHALLOT", "BAWANG BEUREUM", "BAWANG ABANG", "RED ONION"}},
      {"BAWANG PUTIH", {"GARLIC", "BAWANG BODAS"}},  // BAWANG BODAS Su
      {"LOBAK", {"RADISH", "LOBAK PUTIH", "DAIKON"}},
      {"TALAS", {"KELADI", "TARO", "TALEUS", "TALES", "KIMPUL", "BENTUL"}},  // KIMPUL, BENTUL Jw
      {"BENGKUANG", {"BENGKOANG", "BESUSU", "BANGKUANG", "JICAMA"}},         // BANGKUANG sp
      {"KACANG TANAH", {"SUUK", "PEANUT", "PEANUTS"}},
      {"BUAH",
       {"WOH", "BUAH BUAHAN", "FRUIT"},
       {"PISANG", "MANGGA", "SEMANGKA", "APEL", "ANGGUR", "DURIAN", "RAMBUTAN", "SAWO", "MELON", "PEPAYA", "NANGKA",
        "KELENGKENG", "SALAK", "SRIKAYA", "LECI", "MANGGIS"}},

      // ---- what is eaten and drunk
      {"GARAM", {"UYAH", "SALT"}},
      // GULO Jw sp; GULA KAWUNG Su; GULA KLAPA Jw
      {"GULA",
       {"SUGAR", "GULA JAWA", "GULA AREN", "GULA MERAH", "GULA BEUREUM", "GULO", "GULA KAWUNG", "GULA KLAPA",
        "GULA KELAPA", "GULA PASIR", "GULA BATU"}},
      {"MERICA", {"MRICA", "PEPPER", "LADA HITAM", "BLACK PEPPER"}},
      // Jw, Su, -, Md, En; CABE sp
      {"CABAI", {"LOMBOK", "CENGEK", "RAWIT", "LADA", "CHILI", "CHILLI", "CABE RAWIT", "CABAI RAWIT", "CABE"}},
      {"JAHE", {"JAE", "GINGER", "JAHE MERAH"}},
      {"KUNYIT", {"KUNIR", "KONENG", "TURMERIC"}},
      {"LENGKUAS", {"LAJA", "LAOS", "GALANGAL"}},  // LAOS Jw
      {"KEMIRI", {"MIRI", "CANDLENUT"}},
      {"SEREH", {"SEREI", "SERAI", "LEMONGRASS"}},
      // AJINOMOTO, MASAKO, ROYCO brand names
      {"MICIN", {"VETSIN", "MECIN", "MSG", "PENYEDAP RASA", "KALDU BUBUK"}, {"AJINOMOTO", "MASAKO", "ROYCO"}},
      {"SAMBAL", {"SAMBEL", "DABU DABU"}},
      // TEH ANGET Jw Bt sp; TEH HANEUT Su; TEH PAIT Su Bt; TEH TUBRUK, WEDANG Jw; TEH TARIK Md
      {"TEH",
       {"TEA", "ENTEH", "WEDANG TEH", "TEH HANGAT", "TEH ANGET", "TEH HANEUT", "TEH TAWAR", "TEH PAIT", "TEH TUBRUK",
        "TEH TARIK", "TEH SUSU", "TEH HIJAU", "GREEN TEA", "HOT TEA", "WEDANG"}},
      // KOPI ITEM Bt sp; KOPI IRENG, KOPI TUBRUK Jw
      {"KOPI",
       {"COFFEE", "KOPI SUSU", "WEDANG KOPI", "KOPI HITAM", "KOPI ITEM", "KOPI IRENG", "KOPI TUBRUK", "KOPI PAHIT",
        "LATTE", "CAPPUCCINO", "AMERICANO", "ESPRESSO"}},
      // SUSU ANGET Jw Bt sp
      {"SUSU", {"MILK", "SUSU COKLAT", "SUSU COKELAT", "SUSU HANGAT", "SUSU ANGET", "SUSU SAPI"}},
      // AIR ANGET Jw Bt sp; BANYU ANGET Jw; CAI HANEUT Su
      {"AIR PUTIH",
       {"AIR MINERAL", "AIR MINUM", "AQUA", "MINERAL WATER", "BANYU PUTIH", "CAI HERANG", "AIR HANGAT", "AIR ANGET",
        "BANYU ANGET", "CAI HANEUT"}},
      {"AIR", {"BANYU", "CAI", "TOYA", "WATER", "JENE"}},
      {"JUS", {"JUICE", "JUS BUAH", "SMOOTHIE", "JUS JERUK", "JUS ALPUKAT", "JUS MANGGA", "ORANGE JUICE", "SMOOTHIES"}},
      {"ES", {"ICE"}},
      {"ES BATU", {"ICE CUBE", "ICE CUBES"}},
      {"ES KRIM", {"ICE CREAM", "ES LILIN", "ES POTONG", "ES PUTER", "POPSICLE"}, {"GELATO"}},  // ES PUTER Jw
      // TEH DINGIN, TEH MANIS DINGIN Md
      {"ES TEH",
       {"TEH ES", "ES TEH MANIS", "ICED TEA", "THAI TEA", "TEH DINGIN", "TEH MANIS DINGIN", "LEMON TEA", "ES LEMON TEA",
        "ICED LEMON TEA"}},
      {"ES KELAPA", {"ES KELAPA MUDA"}},
      {"SIRUP", {"SYRUP"}},
      {"TELUR",
       {"TELOR", "ENDOG", "BAYAO", "EGG", "ENDOK", "ENDHOG", "TELUR GORENG", "TELUR DADAR", "TELUR CEPLOK", "EGGS"}},
      {"ORAK ARIK", {"TELUR ORAK ARIK", "SCRAMBLED EGG", "SCRAMBLED EGGS"}},
      {"TELUR CEPLOK", {"SUNNY SIDE UP", "FRIED EGG"}},
      {"NUGGET", {"NUGET", "NUGGETS", "CHICKEN NUGGET"}},
      {"MARTABAK", {"MARTABAK TELUR"}},
      {"KERUPUK", {"KRUPUK", "CRACKERS", "KARUPUK", "OPAK"}},                // OPAK Su Jw
      {"TEMPE", {"TEMPEH", "TEMPE GORENG", "TEMPE BACEM", "TEMPE KERING"}},  // TEMPE BACEM Jw
      // TAHU SUMEDANG Su; TAHU BACEM Jw
      {"TAHU", {"TOFU", "TAHU GORENG", "TAHU ISI", "GEHU", "TAHU SUMEDANG", "TAHU BULAT", "TAHU BACEM"}},
      {"BAKWAN", {"BALA BALA", "OTE OTE", "BAKWAN SAYUR", "BAKWAN UDANG"}},
      {"MENDOAN", {"TEMPE MENDOAN"}},
      // CIMOL, BASRENG Su; JALANGKOTE Mk
      {"GORENGAN",
       {"CIRENG", "COMRO", "MISRO", "CIMOL", "BASRENG", "PISANG MOLEN", "JALANGKOTE"},
       {"RISOL", "RISOLES", "LUMPIA", "PASTEL", "MOLEN"}},
      {"PISANG GORENG", {"PISGOR", "GORENG PISANG", "SANGGARA", "PISANG SANGGARA"}},  // SANGGARA, PISANG SANGGARA Mk
      // KFC, AYAM KFC brand names
      {"AYAM GORENG", {"AYAM GEPREK", "AYAM PENYET", "FRIED CHICKEN", "AYAM KFC"}, {"KFC"}},
      {"KENTANG GORENG", {"FRENCH FRIES", "FRIES"}},
      {"NASI GORENG", {"FRIED RICE"}},
      // NASI TIMBEL, TIMBEL, LIWET, NASI TUTUG ONCOM Su; NASI KUCING Jw
      {"NASI",
       {"SEGA",         "SEKUL",
        "SANGU",        "KANRE",
        "RICE",         "NASI LIWET",
        "SEGO",         "NASI PUTIH",
        "NASI TIMBEL",  "TIMBEL",
        "LIWET",        "NASI BAKAR",
        "NASI KEBULI",  "NASI TIM",
        "NASI PECEL",   "NASI CAMPUR",
        "NASI BUNGKUS", "NASI KUCING",
        "NASI MERAH",   "WHITE RICE",
        "BROWN RICE",   "NASI TUTUG ONCOM",
        "NASI BRIYANI"},
       {"ONIGIRI", "BIRYANI"}},
      {"NASI UDUK", {"NASI LEMAK"}},
      // JENANG, JENANG SUMSUM, JENANG ABANG, BUBUR ABANG Jw
      {"BUBUR",
       {"BUBUR AYAM", "BUBUR NASI", "PORRIDGE", "BUBUR SUMSUM", "JENANG", "JENANG SUMSUM", "CONGEE", "BUBUR MERAH",
        "JENANG ABANG", "BUBUR ABANG"}},
      {"KETUPAT", {"KUPAT", "KATUPA"}},  // KATUPA Mk
      {"LONTONG",
       {"BURASA", "BURAS", "LONTONG BALAP", "AREM AREM", "LONTONG MEDAN"}},  // AREM AREM Jw; LONTONG MEDAN Md
      {"BIHUN", {"MIHUN"}},
      {"SERABI", {"SURABI", "SRABI"}},
      // BASO sp; BASO CUANKI Su
      {"BAKSO",
       {"PENTOL", "MEATBALL", "MEATBALLS", "CUANKI", "BASO", "BASO CUANKI", "BAKSO MALANG", "BAKSO AYAM", "MIE BAKSO",
        "MEATBALL SOUP"}},
      // SOTO MEDAN Md; COTO MAKASSAR, PALLUBASA, PALLU BASA Mk
      {"SOTO",
       {"COTO", "SROTO", "SOTO AYAM", "SOTO BETAWI", "SOTO BANDUNG", "SOTO SAPI", "SOTO DAGING", "SOTO KUDUS",
        "SOTO LAMONGAN", "SOTO MEDAN", "COTO MAKASSAR", "PALLUBASA", "PALLU BASA", "NASI SOTO"}},
      {"MIE", {"MI", "BAKMI", "NOODLE", "NOODLES", "MIE INSTAN"}},
      // INDOMIE REBUS, INDOMIE KUAH brand names; LAKSA Md
      {"MIE KUAH",
       {"MIE REBUS", "MIE GODOG", "BAKMI GODOG", "MIE KOCOK", "MIE SOP", "INDOMIE REBUS", "INDOMIE KUAH", "BIHUN KUAH",
        "LAKSA", "KWETIAU KUAH"},
       {"RAMEN", "UDON", "PHO"}},
      // SUP sp; PALLUMARA, SOP SAUDARA, KONRO, PARENDE Mk; TIMLO Jw; PALUMARA Mk sp
      {"SOP",
       {"SOP AYAM",    "SOP IGA",      "SOP BUNTUT", "SAYUR SOP",     "SOP KONRO",   "SOUP",    "SUP",
        "SUP AYAM",    "CHICKEN SOUP", "SOP IKAN",   "PALLUMARA",     "SOP SAUDARA", "SOP UBI", "SOP KEPALA IKAN",
        "KONRO",       "SUP JAGUNG",   "CORN SOUP",  "CREAM SOUP",    "TOM YUM",     "TIMLO",   "SOP SUMSUM",
        "SHABU SHABU", "HOT POT",      "SUP KRIM",   "MUSHROOM SOUP", "PALUMARA",    "PARENDE"},
       {"SUKI", "SUKIYAKI"}},
      // KARE, TENGKLENG Jw
      {"GULAI", {"GULE", "KARI", "GULAI KAMBING", "GULAI AYAM", "GULAI IKAN", "KARE", "CURRY", "TENGKLENG"}},
      {"SAYUR LODEH", {"LODEH"}},
      // JANGAN Jw; LALAB Su
      {"SAYUR",
       {"SAYURAN", "VEGETABLE", "LALAP", "LALAPAN", "JANGAN", "LALAB", "SAYUR BAYAM", "SAYUR BENING", "SAYUR KANGKUNG",
        "SAYUR OYONG", "SAYUR LABU"}},
      {"MAKANAN", {"PANGANAN", "FOOD"}},
      {"ROTI", {"ROTI TAWAR", "BREAD"}},
      {"GANDUM", {"WHEAT"}},
      {"BERAS", {"WOS", "BEAS", "BERAS MERAH"}},
      // GULA GULA Md; ARUM MANIS Jw
      {"PERMEN",
       {"CANDY", "GULA GULA", "ARUM MANIS", "PERMEN KAPAS", "KEMBANG GULA", "LOLLIPOP", "PERMEN KARET"},
       {"GULALI", "LOLIPOP"}},
      {"COKELAT", {"CHOCOLATE"}},
      {"MADU", {"HONEY", "MINUM MADU"}},
      // KLEPON, GETUK, GETHUK, WAJIK, APEM, BAKPIA, JADAH, CENIL Jw; KELEPON, SURABI Su; BARONGKO, BAJE Mk; LAPPET Md;
      // GEMBLONG Su Jw
      {"KUE",
       {"KUEH",         "CAKE",       "COOKIES",   "BIKA AMBON", "KLEPON",     "KELEPON",  "ONDE ONDE", "GETUK",
        "GETHUK",       "WAJIK",      "KUE LAPIS", "APEM",       "KUE PUTU",   "BARONGKO", "LAPPET",    "BAKPIA",
        "DADAR GULUNG", "KUE KERING", "BROWNIES",  "CUPCAKE",    "CHEESECAKE", "PANCAKE",  "WAFFLE",    "SURABI",
        "JADAH",        "GEMBLONG",   "KUE CUCUR", "CENIL",      "BAJE",       "KUE BUGIS"},
       {"LAPIS", "PUTU", "LUPIS", "NAGASARI", "SERABI", "CUCUR"}},
      {"KUE ULANG TAHUN", {"BIRTHDAY CAKE"}},
      {"KUE TART", {"TART"}},
      {"BOLU", {"KUE BOLU", "BOLU MERANTI"}},
      {"DONAT", {"DONUT", "DOUGHNUT"}},
      {"SOSIS", {"SAUSAGE", "SOSIS GORENG"}},
      {"SPAGETI", {"SPAGHETTI", "SPAGETTI"}},

      // ---- the house and what is in it
      {"KOMPOR", {"TUNGKU", "HAWU", "ANGLO", "STOVE", "LUWENG"}},  // LUWENG Jw
      {"PANCI", {"DANDANG", "POT", "SEENG", "KENDIL"}, {"KUKUSAN"}},
      {"WAJAN", {"TEFLON", "WOK", "PAN", "KATEL"}},
      {"PISAU", {"LADING", "PESO", "PISO", "KNIFE", "PISAU DAPUR", "PISAU LIPAT"}},
      {"TALENAN", {"TELENAN", "CUTTING BOARD"}},
      {"COBEK", {"ULEKAN", "COET", "MUTU", "ULEG ULEG", "MUTHU"}},
      {"PIRING", {"PLATE"}},
      {"SENDOK", {"SPOON", "IRUS"}},
      {"GARPU", {"FORK", "FORKS"}},
      {"GELAS", {"GLASS"}},
      {"MANGKUK", {"BOWL", "MANGKOK"}},  // MANGKOK sp
      {"CANGKIR", {"CUP", "MUG"}},
      {"KULKAS", {"LEMARI ES", "FRIDGE", "REFRIGERATOR"}},
      {"FREEZER", {"FREZER"}},
      // MAGIC COM, MAGICOM brand names; MEJIKOM sp
      {"RICE COOKER", {"PENANAK NASI", "MAGIC JAR", "MAGIC COM", "MEJIKOM"}, {"MAGICOM"}},
      {"KIPAS ANGIN", {"FAN", "KIPAS"}},
      {"SETRIKA", {"SETLIKA", "STRIKA", "GOSOKAN", "IRON", "SETRIKAAN", "SETERIKA"}},  // SETERIKA sp
      {"LAMPU",
       {"LAMP", "LIGHT", "LAMPU EMERGENCY", "LAMPU CAS", "LAMPU DARURAT", "EMERGENCY LAMP", "LAMPU LED", "LED",
        "LAMPU BELAJAR", "LAMPU MEJA", "LAMPU KAMAR", "LAMPU HIAS", "LAMPU TIDUR", "LAMPS", "LIGHTS"}},
      {"TV", {"TIPI", "TIVI", "TELEVISION", "TELEVISI", "SMART TV"}},
      {"AC", {"PENDINGIN RUANGAN", "AIR CONDITIONER"}},
      {"MESIN CUCI", {"WASHING MACHINE"}},
      {"KOMPUTER", {"COMPUTER", "PC"}, {"LAPTOP"}},
      // HAPE sp; IPHONE a brand name
      {"HP",
       {"HENPON", "ANDROID", "HP ANDROID", "PHONE", "MOBILE PHONE", "HANDPHONE", "HAPE", "PONSEL", "SMARTPHONE",
        "CELLPHONE"},
       {"IPHONE"}},
      {"HAPE", {"HENPON"}},
      {"TELEPON", {"TELEPHONE", "TELEPON RUMAH", "TELEPON UMUM", "LANDLINE"}},
      // SAPU DUK Jw; SAPU SAWANG Jw Su
      {"SAPU", {"SAPU IJUK", "BROOM", "SAPU DUK", "SAPU SAWANG", "SAPU KASUR", "SAPU LANTAI"}},
      {"LAP", {"KAIN LAP", "SERBET", "GOMBAL", "CLOTH", "MICROFIBER"}},
      {"KEMOCENG", {"KEMONCENG", "SULAK", "DUSTER"}},
      {"VACUUM CLEANER", {"VAKUM", "VACUM", "PENYEDOT DEBU", "ROBOT VACUUM"}, {"VACUUM"}},  // VACUM sp
      {"EMBER", {"TIMBA", "BUCKET"}},
      {"SIKAT", {"BRUSH", "SIKAT BAJU"}},
      {"SABUN", {"SOAP", "SABUN CAIR", "SABUN BATANGAN", "SABUN BATANG", "BODY WASH"}},
      {"GAYUNG", {"CIDUK", "SIWUR"}},
      {"BAK MANDI", {"BAK", "BATHTUB", "JEDING", "KOLAH"}},
      {"HANDUK", {"ANDUK", "TOWEL"}},
      {"CERMIN", {"KACA", "MIRROR", "EUNTEUNG"}},
      {"KLOSET", {"CLOSET", "TOILET"}},
      {"WC", {"TOILET", "JAMBAN", "KAKUS", "KAMAR KECIL", "PAKIWAN"}},  // PAKIWAN Jw
      {"TOILET", {"KAMAR MANDI", "KAMAR KECIL", "RESTROOM", "BATHROOM"}},
      {"SHOWER", {"PANCURAN"}},
      {"SIKAT GIGI", {"TOOTHBRUSH", "SIKATAN", "SISIKAT"}},  // SIKATAN Jw; SISIKAT Su
      {"PASTA GIGI", {"TOOTHPASTE"}, {"ODOL"}},
      {"KASUR", {"SPRING BED", "TEMPAT TIDUR", "BED", "TILAM", "AMBEN", "MATTRESS"}, {"RANJANG", "DIPAN"}},  // AMBEN Jw
      {"BANTAL", {"PILLOW"}},
      {"SELIMUT", {"KEMUL", "SIMBUT", "BLANKET", "BEDCOVER", "BED COVER", "DUVET", "COMFORTER"}},
      {"SARUNG", {"SARONG", "LIPA", "LIPA SABBE"}, {"SARUNGAN"}},  // LIPA, LIPA SABBE Mk
      // PIYAMA sp; KLAMBI TURU Jw
      {"PIAMA", {"PAJAMAS", "PYJAMAS", "PIYAMA", "BAJU TIDUR", "KLAMBI TURU", "PAJAMA", "SLEEPWEAR"}},
      {"KELAMBU", {"MOSQUITO NET"}},
      {"KURSI", {"KORSI", "CHAIR", "LINCAK"}, {"BANGKU"}},  // LINCAK Jw
      {"MEJA", {"MEJO", "TABLE", "DESK"}},
      // LOMARI Su
      {"LEMARI", {"ALMARI", "LEMARI BAJU", "CUPBOARD", "WARDROBE", "LOMARI", "CABINET"}, {"BUFET", "BUFFET"}},
      {"KARPET", {"PERMADANI", "CARPET", "AMBAL", "RUG"}},  // AMBAL Su
      // JAM GANDUL Jw
      {"JAM", {"CLOCK", "JAM DINDING", "JAM DIGITAL", "JAM BANDUL", "JAM GANDUL", "JAM MATAHARI", "JAM ALARM"}},
      {"JAM TANGAN", {"WATCH", "WRISTWATCH"}},
      {"FOTO", {"POTO", "FOTO KELUARGA", "PHOTO", "BINGKAI FOTO", "FOTO PACAR", "PHOTO FRAME"}, {"PIGURA"}},
      {"LUKISAN", {"PAINTING"}},
      {"GORDEN", {"GORDIN", "HORDENG", "TIRAI", "CURTAIN", "KORDEN"}},
      {"VAS BUNGA", {"POT BUNGA", "VASE", "VAS", "VAS KEMBANG"}},  // VAS KEMBANG Jw Su
      {"TIKAR", {"KLASA", "SAMAK"}},
      {"KARDUS", {"DUS", "KOTAK KARDUS", "BOX", "BOKS", "KOTAK SEPATU", "CARDBOARD BOX"}, {"PAKET"}},  // BOKS sp
      {"DADU", {"DICE"}},
      {"BATA", {"BATA MERAH", "BRICK", "BATU BATA", "BOTO", "BOTO ABANG"}},  // BOTO, BOTO ABANG Jw
      {"KOPER", {"SUITCASE", "LUGGAGE"}},
      {"SUMPIT", {"CHOPSTICK", "CHOPSTICKS"}},
      {"SEDOTAN", {"STRAW"}},
      {"CENTONG", {"ENTONG", "CENTONG NASI", "SINDUK", "ENTHONG", "RICE PADDLE"}},
      {"NAMPAN", {"BAKI", "TRAY"}},
      {"TANGAN", {"HAND", "LEUNGEUN"}},

      // ---- school, work and money
      {"PENSIL", {"PENCIL", "POTLOT"}},
      {"PULPEN", {"BALPOIN", "PEN", "BOLPEN", "BOLPOIN", "PENA"}},
      {"PENGHAPUS", {"SETIP", "STIP", "ERASER"}},
      {"PENGGARIS", {"MISTAR", "RULER", "GARISAN"}},
      {"SPIDOL", {"MARKER"}},
      {"RAUTAN", {"SERUTAN", "PERAUT", "SHARPENER"}},
      {"TIPEX", {"TIP EX", "TIPEKS", "TIPE X", "CORRECTION PEN"}},  // TIPE X a brand name
      {"BUKU", {"BOOK", "BUKU TULIS", "BUKU PAKET", "BUKU PELAJARAN", "BUKU GAMBAR"}},
      {"TAS", {"TAS SEKOLAH", "BAG", "BACKPACK"}},
      {"BEKAL", {"KOTAK BEKAL", "SANGU", "KOTAK MAKAN", "TEMPAT MAKAN", "LUNCH BOX"}},
      {"BOTOL MINUM", {"TUMBLER", "TEMPAT MINUM", "BOTOL AIR", "BOTOL", "WATER BOTTLE"}},
      {"KOTAK MAKAN", {"LUNCH BOX", "TEMPAT MAKAN", "KOTAK BEKAL"}},
      {"KOTAK PENSIL", {"PENCIL CASE", "TEMPAT PENSIL"}},
      // DOI Mk; ARTOS Su
      {"UANG",
       {"DUIT", "DOKU", "FULUS", "HEPENG", "MONEY", "DOI", "ARTOS", "CASH", "UANG TUNAI", "UANG CASH", "UANG JAJAN"}},
      {"UANG JAJAN", {"POCKET MONEY", "UANG SAKU"}},
      {"PAPAN TULIS", {"WHITEBOARD", "BLACKBOARD", "BOARD"}},
      {"KAPUR", {"CHALK", "KAPUR TULIS"}},
      // PULISI Jw sp
      {"POLISI",
       {"POLANTAS", "POLIS", "POLICE", "PAK POLISI", "PULISI", "POLICEMAN", "POLICE OFFICER", "POLISI LALU LINTAS"},
       {"POLWAN"}},
      {"TENTARA",
       {"ABRI", "PRAJURIT", "TENTERA", "SOLDIER", "ARMY", "PAK TENTARA", "TNI AL", "TNI AD", "ANGKATAN LAUT"},
       {"TNI", "MARINIR"}},
      {"SATPAM", {"SEKURITI", "SECURITY"}},
      {"PERAWAT", {"JURU RAWAT", "NURSE", "MANTRI"}, {"SUSTER"}},
      {"DOKTER",
       {"DOKTOR", "DOCTOR", "DOKTER GIGI", "DOKTER UMUM", "DOKTER ANAK", "DOKTER BEDAH", "DOKTER SPESIALIS",
        "DOKTER HEWAN", "PAK DOKTER", "BU DOKTER"}},
      {"DOKTER GIGI", {"DENTIST"}},
      {"GURU", {"PAK GURU", "BU GURU", "CIKGU", "TEACHER"}},
      {"PRAMUGARI", {"PRAMUGARA", "STEWARDESS", "FLIGHT ATTENDANT", "CABIN CREW"}},
      {"PEMADAM KEBAKARAN", {"PEMADAM API", "FIREFIGHTER", "FIREMAN"}, {"DAMKAR"}},
      {"PNS", {"ASN", "PEGAWAI NEGERI", "PEGAWE", "CIVIL SERVANT"}},  // PEGAWE Jw
      {"HANSIP", {"LINMAS"}},
      {"KOKI", {"JURU MASAK", "TUKANG MASAK", "CHEF", "COOK"}},
      {"BIDAN", {"MIDWIFE", "BU BIDAN"}},
      {"APOTEKER", {"PHARMACIST"}},
      {"CLEANING SERVICE", {"PETUGAS KEBERSIHAN", "TUKANG SAPU"}},
      {"RESEPSIONIS", {"RECEPTIONIST"}},
      {"KASIR", {"CASHIER"}},
      {"ASTRONOT", {"ASTRONAUT"}},
      {"INSINYUR", {"ENGINEER", "SOFTWARE ENGINEER"}},
      {"PRESIDEN", {"PRESIDENT"}},
      {"PEMAIN BOLA", {"PESEPAK BOLA", "PEMAIN SEPAK BOLA", "FOOTBALLER", "FOOTBALL PLAYER", "SOCCER PLAYER"}},
      {"ARTIS", {"SELEBRITI", "AKTOR", "AKTRIS", "ACTOR", "ACTRESS"}},
      {"YOUTUBER",
       {"CONTENT CREATOR", "KONTEN KREATOR", "INFLUENCER", "TIKTOKER", "VLOGGER", "STREAMER"},
       {"SELEBGRAM"}},
      {"PENYANYI", {"SINGER", "IDOL"}},
      {"ATLET", {"ATLIT", "ATHLETE", "PEMAIN BASKET", "PEMAIN BADMINTON"}, {"PEMBALAP"}},
      // SUDAGAR Jw; TOKE Md
      {"PENGUSAHA",
       {"WIRAUSAHA", "PEBISNIS", "BUSINESSMAN", "SUDAGAR", "TOKE", "ENTREPRENEUR", "CEO"},
       {"WIRASWASTA", "PEDAGANG", "SAUDAGAR", "JURAGAN"}},
      // KARTU TANI Jw; KARTU NELAYAN Mk
      {"KARTU",
       {"CARD", "KARTU PELAJAR", "KARTU MAHASISWA", "KARTU TANI", "KARTU NELAYAN", "E MONEY", "KARTU E TOLL",
        "KARTU ASURANSI", "KARTU MEMBER", "CARDS"}},
      {"KARTU ATM", {"KARTU DEBIT", "DEBIT CARD", "ATM CARD"}},
      {"KARTU KREDIT", {"CREDIT CARD"}},
      {"KTP", {"E KTP", "ID CARD", "KARTU IDENTITAS"}},
      {"STRUK", {"RECEIPT", "RECEIPTS"}},
      {"RECEH", {"UANG RECEH"}},
      {"KUITANSI", {"KWITANSI"}},
      {"TIKET", {"KARCIS", "TICKET"}},
      {"KOIN", {"COIN", "UANG LOGAM", "UANG KOIN", "COINS"}},

      // ---- clothes and things worn
      {"SEPATU",
       {"SEPATU KETS", "KETS", "SHOES", "SAPATU", "SEPATU SEKOLAH", "SEPATU OLAHRAGA", "SEPATU BOLA", "SEPATU FUTSAL",
        "SEPATU LARI", "SEPATU KULIT", "SEPATU PANTOFEL", "SEPATU HAK", "HIGH HEELS", "HEELS", "SEPATU RODA",
        "RUNNING SHOES", "FLAT SHOES", "LOAFERS"},
       {"PANTOFEL"}},
      // SENDAL sp; SANDAL TEKLEK, TRUMPAH Jw; KELOM, KELOM GEULIS Su; CROCS a brand name
      {"SANDAL",
       {"TEKLEK", "SANDALS", "BAKIAK", "SENDAL", "SANDAL GUNUNG", "SANDAL TEKLEK", "KELOM", "KELOM GEULIS", "TRUMPAH",
        "SANDAL KAMAR", "SANDAL HOTEL"},
       {"CROCS"}},
      {"KAUS KAKI", {"SOCKS", "KAOS KAKI", "STOCKING"}},  // KAOS KAKI sp
      {"TOPI",
       {"HAT", "CAP", "TOPI ULTAH", "TOPI ULANG TAHUN", "PARTY HAT", "TOPI SEKOLAH", "TOPI BASEBALL", "BASEBALL CAP",
        "SNAPBACK", "BUCKET HAT", "TOPI RAJUT", "TOPI KOBOI"},
       {"BERET"}},
      {"HELM", {"HELMET"}},
      {"KERUDUNG", {"KUDUNG", "TIUNG", "KARUDUNG", "VEIL"}},  // KARUDUNG Su sp
      {"KACAMATA", {"KACA MATA", "GLASSES", "SUNGLASSES"}},
      // SWITER sp
      {"JAKET", {"JACKET", "HOODIE", "SWEATER", "SWITER", "CARDIGAN", "JAKET KULIT", "JAKET PARASUT", "WINDBREAKER"}},
      {"MANTEL", {"MANTOL"}},
      {"JAS HUJAN", {"RAINCOAT", "MANTEL HUJAN", "RAIN JACKET", "JAS HUJAN PONCO"}},
      {"SEPATU BOT", {"BOOTS", "SEPATU BOOT", "SEPATU KARET", "RAIN BOOTS"}},  // SEPATU BOOT sp
      {"PONCO", {"PONCHO"}},
      {"PAYUNG", {"UMBRELLA"}},
      {"CINCIN", {"ALI ALI", "RING", "CINCIN KAWIN", "CINCIN NIKAH", "CINCIN TUNANGAN", "WEDDING RING"}},
      {"KALUNG", {"NECKLACE", "KALUNG MUTIARA", "CHOKER"}},
      {"GELANG", {"BRACELET", "GELANG EMAS", "GELANG KAKI", "ANKLET"}},
      {"ANTING", {"SUWENG", "EARRING", "EARRINGS", "ANTING EMAS"}},
      {"EMAS", {"GOLD", "MAS", "LOGAM MULIA", "EMAS BATANGAN", "MAS MASAN"}},  // MAS MASAN Jw
      {"PERAK", {"SILVER"}},
      {"BERLIAN", {"DIAMOND", "DIAMONDS"}},
      {"MUTIARA", {"PEARL", "PEARLS", "KERANG MUTIARA"}},
      {"MAHKOTA", {"CROWN", "SIGER"}, {"TIARA"}},  // SIGER Su

      // ---- getting about
      {"SEPEDA",
       {"PIT", "KERETA ANGIN", "SAPEDA", "BICYCLE", "BIKE", "SEPEDA GUNUNG", "SEPEDA BALAP", "SEPEDA LIPAT",
        "SEPEDA MINI", "SEPEDA ANAK"},
       {"BMX"}},
      // Md: a motorbike is a kereta; KERETA MOTOR Md
      {"MOTOR",
       {"KERETA", "KRETA", "HONDA", "MOTORCYCLE", "MOTORBIKE", "MONTOR", "MOTOR BEBEK", "MOTOR MATIC", "KERETA MOTOR"},
       {"MATIC"}},
      {"MOGE", {"MOTOR GEDE", "BIG BIKE"}},
      {"MOBIL", {"OTO", "CAR", "CARS"}},
      // BIS sp
      {"BUS",
       {"BUSWAY", "TRANSJAKARTA", "METROMINI", "KOPAJA", "TJ", "BIS", "BUS SEKOLAH", "BUS DAMRI", "SUROBOYO BUS"}},
      // LYN Jw; JAKLINGKO, MIKROTRANS brand names
      {"ANGKOT",
       {"PETE PETE", "SUDAKO", "MIKROLET", "OPLET", "ANGKUTAN KOTA", "ANGDES", "COLT", "BEMO", "ELF", "LYN"},
       {"ANGKUDES", "JAKLINGKO", "MIKROTRANS"}},
      // BLUEBIRD, BLUE BIRD brand names
      {"TAKSI", {"TAXI", "TAKSI ONLINE", "GOCAR", "GRABCAR", "BLUE BIRD"}, {"BLUEBIRD"}},
      {"OJEK", {"RBT", "OJEG"}},
      {"OJOL", {"GRAB", "OJEK ONLINE", "GRAB BIKE"}, {"GOJEK", "MAXIM"}},  // GOJEK, MAXIM, GRAB BIKE brand names
      {"BECAK", {"BETOR", "BENTOR", "BECAK MOTOR"}},
      {"KERETA API", {"SEPUR", "TRAIN", "KERETA CEPAT", "KERETA BANDARA"}},
      {"KRL", {"COMMUTER LINE", "KERETA LISTRIK", "COMMUTER"}},
      {"PESAWAT",
       {"MONTOR MABUR", "KAPAL UDARA", "PLANE", "AIRPLANE", "AEROPLANE", "KAPAL TERBANG", "PESAWAT TEMPUR",
        "PESAWAT JET", "AIRCRAFT"},
       {"JET"}},
      // KAPAL BAGAN Mk
      {"KAPAL",
       {"PINISI", "KAPAL MOTOR", "KAPAL PESIAR", "SHIP", "CRUISE SHIP", "KAPAL LAUT", "KAPAL FERI", "FERRY",
        "KAPAL PELNI", "KAPAL NELAYAN", "KAPAL PERANG", "KAPAL TANKER", "KAPAL BARANG", "KAPAL KARGO", "KAPAL CEPAT",
        "KAPAL IKAN", "KAPAL KAYU", "KAPAL API", "KAPAL BAGAN"},
       {"FERI", "PELNI", "TONGKANG", "BAHTERA"}},
      // LOPI, JOLLORO, KATINTING, SANDEQ Mk; JUKUNG; PARAHU Su sp; PRAHU, PRAU Jw; SOLU Md
      {"PERAHU",
       {"LOPI", "JOLLORO", "KATINTING", "JUKUNG", "PERAHU MOTOR", "PERAHU NELAYAN", "BOAT", "PARAHU", "PRAHU", "PRAU",
        "PERAHU KARET", "PERAHU DAYUNG", "PERAHU KAYU", "PERAHU LAYAR", "SANDEQ", "SOLU", "FISHING BOAT", "LIFEBOAT",
        "RUBBER BOAT"},
       {"SAMPAN", "SEKOCI"}},
      {"SPEEDBOAT", {"SPEED", "SPEED BOAT"}},
      {"KAPAL SELAM", {"SUBMARINE"}},
      {"HELIKOPTER", {"HELICOPTER"}},
      {"ROKET", {"ROCKET"}},
      {"PARASUT", {"PARACHUTE"}},
      {"TRUK", {"TRONTON", "TRUCK"}},
      {"DELMAN", {"BENDI", "SADO", "KERETA KUDA", "ANDONG", "DOKAR"}},
      {"BAJAJ", {"BAJAY"}},
      {"LAMPU LALU LINTAS", {"TRAFFIC LIGHT", "BANGJO", "STOPAN", "LAMPU SETOPAN", "TRAFFIC LIGHTS"}},
      {"LAMPU MERAH", {"TRAFFIC LIGHT", "BANGJO", "STOPAN", "LAMPU SETOPAN", "RED LIGHT"}},
      {"RAMBU", {"PLANG"}},
      {"ZEBRA CROSS", {"PENYEBERANGAN", "PENYEBRANGAN", "ZEBRA CROSSING", "CROSSWALK"}},
      {"POLISI TIDUR", {"SPEED BUMP"}},
      {"TROTOAR", {"TROTOIR", "SIDEWALK"}},
      {"HALTE", {"SHELTER", "BUS STOP"}},

      // ---- places
      // BASISIR, PANGANDARAN Su; LOSARI Mk; PARANGTRITIS Jw
      {"PANTAI", {"PANTE", "BEACH", "PANTAI LOSARI", "BASISIR", "LOSARI", "PARANGTRITIS", "PANGANDARAN"}},
      {"GUNUNG", {"PUNCAK", "PEGUNUNGAN", "MOUNTAIN"}, {"BROMO"}},
      // KEBON BINATANG Su Jw sp; KBS Jw; RAGUNAN Bt
      {"KEBUN BINATANG", {"TAMAN SAFARI", "ZOO", "KEBON BINATANG", "KBS", "RAGUNAN"}},
      {"DANAU", {"TELAGA", "SITU", "RANU", "LAKE", "DANAU TOBA", "TOBA"}},  // TOBA Md
      // DUFAN Bt
      {"TAMAN",
       {"TAMAN KOTA", "PARK", "TAMAN HIBURAN", "TAMAN BERMAIN", "THEME PARK", "DUFAN", "PLAYGROUND", "TAMAN SEKOLAH"}},
      {"MUSEUM", {"MUSIUM"}},
      {"KOLAM RENANG", {"SWIMMING POOL", "WATERPARK", "WATER PARK", "POOL"}, {"WATERBOOM"}},
      {"AIR TERJUN", {"CURUG", "COBAN", "GROJOGAN", "WATERFALL"}},
      {"KAMPUNG", {"DESA", "KAMPUNG HALAMAN", "LEMBUR", "RUMAH NENEK", "RUMAH MBAH"}},  // RUMAH MBAH Jw
      {"JOGJA", {"YOGYA", "YOGYAKARTA", "JOGJAKARTA"}},
      {"KANTIN", {"CANTEEN", "WARUNG SEKOLAH", "CAFETERIA"}},
      {"PERPUSTAKAAN", {"LIBRARY"}},
      // LAPANG Su; LATAR Jw
      {"LAPANGAN",
       {"FIELD", "HALAMAN", "HALAMAN SEKOLAH", "LAPANG", "LATAR", "LAPANGAN BASKET", "LAPANGAN BOLA", "SPORTS FIELD"},
       {"PELATARAN"}},
      {"MUSHOLA",
       {"MUSHALA", "MUSHOLLA", "SURAU", "LANGGAR", "MUSALA", "TAJUG", "PRAYER ROOM"}},  // MUSALA sp; TAJUG Su
      {"AULA", {"HALL", "AUDITORIUM"}},
      // Md, Jw, Mk, En; PELELANGAN IKAN Mk; PASAR LEGI, PASAR PON, PASAR WAGE, PASAR KLIWON, PASAR PAHING, BERINGHARJO
      // Jw; TANAH ABANG Bt
      {"PASAR",
       {"PAJAK",
        "PEKEN",
        "PASA",
        "MARKET",
        "PASAR KAGET",
        "PASAR MALAM",
        "PASAR INDUK",
        "PASAR PAGI",
        "PASAR IKAN",
        "PELELANGAN IKAN",
        "PASAR HEWAN",
        "PASAR LEGI",
        "PASAR PON",
        "PASAR WAGE",
        "PASAR KLIWON",
        "PASAR PAHING",
        "TANAH ABANG",
        "BERINGHARJO",
        "TRADITIONAL MARKET",
        "NIGHT MARKET"}},
      // KEDAI SAMPAH Md; GADDE GADDE Mk
      {"WARUNG", {"KEDE", "KEDAI", "WARTEG", "WARUNG KELONTONG", "KEDAI SAMPAH", "GADDE GADDE"}},
      {"TOKO",
       {"TOKO KELONTONG", "SHOP", "STORE", "TOKO GROSIR", "TOKO EMAS", "TOKO BAJU", "TOKO BUKU", "TOKO MAINAN",
        "TOKO KUE", "TOKO ROTI", "TOKO SEPATU", "TOKO BANGUNAN", "TOKO OBAT", "BOUTIQUE"},
       {"GROSIR", "BUTIK", "DISTRO"}},
      // MINI MARKET sp; LAWSON, FAMILYMART, CIRCLE K, SEVEL brand names
      {"MINIMARKET", {"ALFAMIDI", "MINI MARKET", "CIRCLE K"}, {"LAWSON", "FAMILYMART", "SEVEL"}},
      // TIKTOK SHOP, BUKALAPAK, BLIBLI, ZALORA brand names
      {"OLSHOP",
       {"TOKOPEDIA", "LAZADA", "BELANJA ONLINE", "ONLINE SHOP", "TIKTOK SHOP", "MARKETPLACE"},
       {"BUKALAPAK", "BLIBLI", "ZALORA"}},

      // ---- what people do
      {"TIDUR", {"BOBO", "BOBOK", "TURU", "SARE", "MOLOR", "TIDUR SIANG", "SLEEP", "NAP"}},
      {"REBAHAN", {"LEYEH LEYEH", "GOLER GOLER", "GOLEKAN", "TIDURAN", "GLETAKAN"}},  // GLETAKAN Jw
      {"BERTEDUH", {"NGEYUP", "NGIUHAN"}},
      {"HUJAN", {"UJAN", "UDAN", "RAIN", "RAINY", "HUJAN ANGIN", "MUSIM HUJAN", "RENDENG"}},  // RENDENG Jw
      {"MINUM TEH", {"NGETEH", "MINUM WEDANG", "WEDANGAN"}},  // MINUM WEDANG, WEDANGAN Jw
      {"SHOLAT",
       {"SHALAT", "SOLAT", "SHOLAT SUBUH", "SHOLAT ISYA", "SALAT", "SUBUHAN", "SEMBAHYANG"},
       {"SUBUH", "ISYA", "ISYAAN"}},
      {"BERDOA", {"DOA", "PRAY", "NGADOA", "NDONGA", "DONGA"}, {"DZIKIR", "ZIKIR"}},  // NDONGA, DONGA Jw
      {"MANDI", {"ADUS", "IBAK", "MANDI PAGI", "SHOWER"}},
      {"CUCI MUKA", {"RAUP", "BASUH MUKA", "SIBEUNGEUT"}},
      {"SARAPAN", {"MAKAN PAGI", "NYARAP", "SASARAP", "SARAPAN PAGI", "BREAKFAST"}},
      {"OLAHRAGA", {"OLAH RAGA", "SENAM", "JOGGING", "LARI PAGI", "EXERCISE", "WORKOUT", "GYM"}, {"YOGA", "LARI"}},
      {"MENGGELIAT", {"NGULET", "PEREGANGAN", "STRETCHING"}},
      {"RAPIKAN KASUR", {"RAPIIN KASUR", "MERAPIKAN KASUR", "BERESKAN KASUR", "BERESIN KASUR"}},
      // MATEKNO LAMPU Jw
      {"MATIKAN LAMPU",
       {"MATIIN LAMPU", "MEMATIKAN LAMPU", "MATENI LAMPU", "PAREUMKEUN LAMPU", "MATEKNO LAMPU", "TURN OFF LIGHTS"}},
      // MACA Su Jw; MAOS Jw
      {"MEMBACA", {"BACA", "READING", "BACA BUKU", "MACA", "MAOS", "BACA KORAN", "BACA BERITA", "READ"}},
      {"BERENANG", {"NGOJAY", "NGLANGI", "SWIMMING", "MANDI LAUT"}},
      {"BERJEMUR", {"PANAS PANASAN", "SUNBATHING", "TANNING"}},
      {"PIKNIK", {"PICNIC", "BOTRAM"}},                                             // BOTRAM Su
      {"FOTO FOTO", {"SELFIE", "BERFOTO", "FOTOAN", "TAKE PHOTOS", "PHOTOSHOOT"}},  // FOTOAN Jw
      {"MEMANCING", {"FISHING", "MANCING", "MANCING IKAN"}},
      {"LIBURAN", {"HOLIDAY", "VACATION"}},
      {"PULANG KAMPUNG", {"BALIK KAMPUNG", "PULKAM"}},
      // NDELOK TV, NDELENG TV Jw; NEMPO TV Su
      {"NONTON TV", {"MENONTON TV", "LIHAT TV", "NDELOK TV", "NDELENG TV", "NEMPO TV", "WATCH TV", "WATCHING TV"}},
      // NGAWANGKONG Su; JAGONGAN, CANGKRUKAN Jw; NGEGOSIP Bt
      {"NGOBROL",
       {"NGERUMPI", "CERITA CERITA", "MENGOBROL", "KOMBUR", "CAKAP CAKAP", "CHATTING", "NGAWANGKONG", "JAGONGAN",
        "CANGKRUKAN", "NGEGOSIP", "CHITCHAT", "CHAT"},
       {"GOSIP", "BERCERITA"}},
      {"MELAMUN", {"NGALAMUN", "NGLAMUN", "DAYDREAMING"}},  // NGLAMUN Jw
      // MOBILE LEGEND, MOBILE LEGENDS, FREE FIRE brand names; MABAR Bt
      {"MAIN GAME",
       {"NGEGAME", "MAIN GIM", "GAME", "GAMING", "PLAY GAME", "MAIN ML", "MOBILE LEGEND", "MOBILE LEGENDS", "MABAR",
        "MAIN FF", "FREE FIRE", "MAIN PUBG"}},
      // DENGERIN LAGU Bt
      {"DENGAR MUSIK",
       {"DENGERIN MUSIK", "MENDENGARKAN MUSIK", "DENGAR LAGU", "LISTEN TO MUSIC", "DENGERIN LAGU",
        "LISTENING TO MUSIC"}},
      {"MINUM OBAT", {"MAKAN OBAT", "NGINUM OBAT", "TAKE MEDICINE", "MINUM PARASETAMOL", "MINUM OBAT SIRUP"}},
      {"ISTIRAHAT", {"REHAT", "REST", "REUREUH", "LEREN", "BED REST", "BEDREST"}},  // REUREUH Su; LEREN Jw
      // KA DOKTER Su; MENYANG DOKTER Jw
      {"KE DOKTER",
       {"PERGI KE DOKTER", "PERIKSA KE DOKTER", "KA DOKTER", "KE MANTRI", "KE BIDAN", "MENYANG DOKTER",
        "SEE A DOCTOR"}},
      {"KEROKAN", {"DIKEROK"}, {"KEROK", "DIKEROKAN", "KERIKAN", "DIKERIK"}},
      {"PIJAT", {"PIJIT", "URUT", "DIPIJAT", "MASSAGE", "PIJET", "DIPIJIT", "KE TUKANG PIJAT"}, {"DIURUT", "DIPIJET"}},
      // GAK SEKOLAH, NGGAK SEKOLAH Bt
      {"IZIN",
       {"IJIN", "IZIN SAKIT", "IJIN SAKIT", "TIDAK SEKOLAH", "GAK SEKOLAH", "NGGAK SEKOLAH", "TIDAK MASUK",
        "CUTI SAKIT", "SICK LEAVE"}},

      // ---- the body
      {"HIDUNG", {"IDUNG", "IRUNG", "NOSE"}},
      {"MULUT", {"MOUTH", "SUNGUT"}},  // SUNGUT Su
      {"PIPI", {"CHEEK", "CHEEKS"}},
      {"ALIS", {"EYEBROW", "EYEBROWS"}},
      {"BIBIR", {"LAMBE", "BIWIR", "LIPS"}},
      {"DAHI", {"BATHUK", "TARANG", "FOREHEAD", "JIDAT", "KENING"}},
      {"DAGU", {"CHIN"}},
      {"TELINGA", {"KUPING", "EAR", "CEULI", "EARS"}},
      {"MATA", {"MRIPAT", "EYE", "EYES", "PANON", "MOTO"}},  // MOTO Jw
      {"GIGI", {"UNTU", "TEETH", "TOOTH", "HUNTU"}},
      {"DARAH", {"GETIH", "BLOOD"}},

      // ---- the sky, the weather and the world outside
      {"MATAHARI", {"SRENGENGE", "PANONPOE", "SURYA", "SUN"}},
      {"BULAN", {"REMBULAN", "WULAN", "MOON", "BULAN PURNAMA"}},
      {"BINTANG", {"LINTANG", "BENTANG", "STAR", "BINTANG JATUH", "STARS"}},
      {"AWAN", {"MEGA", "CLOUD", "CLOUDS"}},
      {"PELANGI", {"BIANGLALA", "KATUMBIRI", "RAINBOW", "KLUWUNG"}},  // KLUWUNG Jw
      // GLUDUG Jw
      {"PETIR", {"GLEDEK", "GELEDEK", "BLEDEK", "GUNTUR", "HALILINTAR", "THUNDER", "LIGHTNING", "GELAP", "GLUDUG"}},
      {"KILAT", {"LIGHTNING"}},
      {"LAYANGAN", {"LAYANG LAYANG", "LANGLANGAN", "KITE"}},
      {"SATELIT", {"SATELLITE"}},
      {"API", {"GENI", "SEUNEU", "FIRE", "API UNGGUN", "BONFIRE"}},
      {"CERAH", {"TERANG", "SUNNY", "PADHANG", "CLEAR"}},                // PADHANG Jw
      {"PANAS", {"GERAH", "SUMUK", "HOT", "HAREUDANG", "PANAS TERIK"}},  // HAREUDANG Su
      {"MENDUNG", {"CLOUDY", "MENDHUNG", "OVERCAST"}},                   // MENDHUNG Jw sp
      {"BERAWAN", {"CLOUDY"}},
      // ANGIN GEDE Su Bt; ANGIN BANTER Jw; ANGIN BAHOROK Md
      {"ANGIN",
       {"ANGIN KENCANG", "WIND", "BERANGIN", "WINDY", "ANGIN GEDE", "ANGIN BESAR", "ANGIN BANTER", "ANGIN BAHOROK"}},
      {"BADAI",
       {"STORM", "THUNDERSTORM", "ANGIN TOPAN", "BADAI PETIR", "HUJAN PETIR", "TYPHOON", "HURRICANE"},
       {"TOPAN"}},
      {"GERIMIS", {"GRIMIS", "RINTIK RINTIK", "DRIZZLE", "RIRIWIS"}},
      {"DINGIN", {"ADEM", "TIIS", "COLD", "BEDIDING"}, {"SEJUK"}},  // BEDIDING Jw
      {"SALJU", {"SNOW"}},
      {"KABUT", {"FOG", "PEDHUT", "HALIMUN", "BERKABUT", "FOGGY", "KABUT ASAP", "HAZE", "MIST"}},
      {"LEMBAP", {"LEMBAB", "HUMID", "HUMIDITY"}},
      {"BUMI", {"EARTH", "PLANET BUMI"}},
      {"PASIR", {"WEDI", "KEUSIK", "SAND"}},
      {"KERANG", {"SHELL", "REMIS", "SEASHELL", "SEASHELLS"}},
      {"OMBAK", {"WAVE", "WAVES"}},
      {"LAUT", {"SEGARA", "SEA"}},
      {"KARANG", {"CORAL"}},
      {"ISTANA PASIR", {"SANDCASTLE"}},
      {"PELAMPUNG", {"BAN PELAMPUNG", "BUOY", "BAN RENANG", "LIFEBUOY"}},
      {"BUNGA", {"KEMBANG", "FLOWER"}},
      {"POHON", {"WIT", "TANGKAL", "TREE"}},
      {"RUMPUT", {"SUKET", "JUKUT", "GRASS"}},
      {"TANAMAN", {"PLANT"}},
      {"AYUNAN", {"SWING"}},
      {"KOLAM", {"POND"}},
      {"AIR MANCUR", {"FOUNTAIN"}},
      {"PEROSOTAN", {"PLOSOTAN", "SELOROTAN", "SLIDE"}},
      {"TEMPAT SAMPAH", {"TONG SAMPAH", "BAK SAMPAH", "TRASH CAN"}},
      {"JUNGKAT JUNGKIT", {"SEESAW"}},
      {"PATUNG", {"STATUE"}},
      {"MAWAR", {"ROSE", "BUNGA MAWAR", "ROSES"}},
      {"MELATI", {"JASMINE", "BUNGA MELATI", "MELATI PUTIH"}},
      {"ANGGREK", {"ORCHID", "BUNGA ANGGREK", "ANGGREK BULAN", "ORCHIDS"}},
      {"TERATAI", {"LOTUS", "BUNGA TERATAI", "TERATE"}},  // TERATE Su Jw
      {"RAFLESIA", {"RAFFLESIA", "BUNGA RAFLESIA", "BUNGA BANGKAI"}},
      {"BUNGA MATAHARI", {"SUNFLOWER"}},
      {"BENDERA", {"FLAG"}},
      {"LIPSTIK", {"GINCU", "LIPSTICK"}},

      // ---- play and sport
      {"BOLA", {"BAL", "BALL"}},
      {"KELERENG", {"NEKER", "KENEKER", "MARBLE", "GULI", "GUNDU", "KANEKER", "MARBLES"}},  // KANEKER Su
      {"BALON", {"BALLOON", "BALON HURUF", "BALON ANGKA", "BALLOONS"}},
      {"BONEKA", {"DOLL", "BONEKA BARBIE", "BONEKA BERUANG", "TEDDY BEAR", "DOLLS"}},
      {"RODA", {"BAN", "WHEEL"}},
      {"PETAK UMPET", {"DELIKAN", "HIDE AND SEEK", "JETUNGAN", "UCING SUMPUT"}},
      {"LOMPAT TALI", {"KARET", "LOMPAT KARET", "SAPINTRONG", "MAIN KARET", "JUMP ROPE"}},  // SAPINTRONG Su
      {"CONGKLAK", {"DAKON", "CONGKAK", "DHAKON"}},                                         // DHAKON Jw sp
      // GOBAG SODOR Jw sp; GOBAG Jw
      {"GOBAK SODOR", {"GALAH ASIN", "GALASIN", "GALAH PANJANG", "GOBAG SODOR", "GOBAG"}},
      {"ENGKLEK", {"SONDAH", "TAPLAK", "TENG TENG", "SUNDAMANDA", "HOPSCOTCH"}},                    // SUNDAMANDA Jw
      {"GASING", {"GANGSING", "PANGGAL", "SPINNING TOP"}},                                          // PANGGAL Su
      {"SEPAK BOLA", {"BAL BALAN", "MAIN BOLA", "BOLA KAKI", "FOOTBALL", "SOCCER", "BOLA SEPAK"}},  // BOLA SEPAK Md
      {"BASKET", {"BASKETBALL"}},
      {"VOLI", {"VOLLEY", "VOLLEYBALL"}, {"VOLLY"}},
      {"TENIS", {"TENNIS"}},
      {"TENIS MEJA", {"PING PONG", "TABLE TENNIS"}},
      {"SEPAK TAKRAW", {"TAKRAW", "SEPAK RAGA", "RAGA"}},  // SEPAK RAGA, RAGA Mk
      {"RENANG", {"SWIMMING", "GAYA BEBAS", "GAYA KATAK", "GAYA PUNGGUNG", "GAYA KUPU KUPU", "LOMBA RENANG"}},
      {"DAYUNG", {"ROWING", "PERAHU NAGA", "DRAGON BOAT", "LOMBA PERAHU", "BALAP PERAHU"}},
      {"POLO AIR", {"WATER POLO"}},
      {"KANO", {"CANOE"}, {"KAYAK"}},
      {"SNORKELING", {"SNORKEL", "SNORKELLING"}},
      {"SKI AIR", {"WATER SKI"}},
      {"RAKET", {"RACKET", "RACQUET", "RAKET PADEL"}},
      {"PEMUKUL", {"BAT", "BET", "BET PINGPONG"}},  // BET sp
      {"BARBEL", {"BARBELL"}},
      {"GAWANG", {"GOAL"}},
      {"TALI", {"ROPE", "TAMPAR"}},  // TAMPAR Jw
      {"GITAR", {"GUITAR"}},
      {"SERULING", {"FLUTE"}},
      {"BIOLA", {"VIOLIN"}},
      {"TEROMPET", {"TRUMPET", "TROMPET"}},
      {"HARMONIKA", {"HARMONICA"}},
      {"UKULELE", {"UKELELE"}},

      // ---- tools and other things
      {"GUNTING", {"SCISSORS", "GUNTING KERTAS"}},
      {"JARUM", {"DOM", "NEEDLE", "JARUM SUNTIK", "JARUM JAHIT"}},
      {"SILET", {"RAZOR", "PISAU CUKUR", "RAZOR BLADE"}},
      {"PAKU", {"NAIL", "NAILS"}},
      {"GOLOK", {"BEDOG"}},
      {"PARANG", {"BENDO"}},
      {"ARIT", {"CELURIT", "CLURIT", "SICKLE", "SABIT", "SABIT RUMPUT"}},
      {"PEDANG", {"SWORD"}},
      {"KAPAK", {"KAMPAK", "AXE", "PETHEL", "PATEL", "WADUNG"}},  // PETHEL, WADUNG Jw; PATEL Su
      {"DURI", {"THORN", "CUCUK"}},
      {"GERGAJI", {"GERAJI", "SAW", "GRAJI"}},
      {"TOMBAK", {"SPEAR"}},
      {"KACA", {"BELING", "PECAHAN KACA"}},
      {"PALU", {"HAMMER", "GANDEN", "PALU GODAM", "PALU KARET", "MALLET"}, {"GODAM"}},
      {"OBENG", {"SCREWDRIVER", "OBENG PLUS", "OBENG MINUS"}},
      {"TANG", {"PLIERS"}},
      {"BOR", {"DRILL", "MESIN BOR", "ELECTRIC DRILL", "POWER DRILL"}},
      {"METERAN", {"METER", "TAPE MEASURE", "MEASURING TAPE", "ROLL METER"}},
      {"PAHAT", {"TATAH", "CHISEL"}},
      {"AMPLAS", {"SANDPAPER"}},
      {"KETAM", {"PASAH", "SERUT", "MESIN SERUT", "MESIN KETAM"}},
      // KONCI Su Jw sp
      {"KUNCI",
       {"KUNCI PAS", "KEY", "KEYS", "KONCI", "KUNCI INGGRIS", "KUNCI MOTOR", "KUNCI RUMAH", "KUNCI PINTU",
        "KUNCI MOBIL", "KUNCI RING", "KUNCI SOK", "CAR KEY", "CAR KEYS", "WRENCH", "SPANNER"}},
      {"CANGKUL", {"PACUL", "HOE"}},
      {"DOMPET", {"WALLET"}},
      {"REMOT", {"REMOT TV", "REMOTE", "REMOTE TV", "REMOT AC", "REMOTE AC"}},
      {"CHARGER", {"CASAN", "CASAN HP", "CHARGER HP", "CAS HP", "KABEL CHARGER", "KABEL DATA", "CHARGER CABLE"}},
      {"LILIN", {"CANDLE", "CANDLES"}},
      {"KADO", {"GIFT", "PRESENT", "KOTAK KADO", "GIFT BOX"}},
      {"HIASAN", {"DEKORASI", "DECORATION", "DECORATIONS"}},
      {"PITA", {"RIBBON"}},
      {"BADUT", {"CLOWN"}},
      // LAMPU SENTIR, TINTIR, DIAN Jw; LAMPU CEMPOR Su
      {"LAMPU MINYAK",
       {"SENTIR", "DAMAR", "TEPLOK", "LAMPU TEPLOK", "CEMPOR", "LAMPU TEMPEL", "LAMPU SENTIR", "LAMPU CEMPOR",
        "LAMPU BADAI", "TINTIR", "DIAN", "OIL LAMP"}},
      {"SENTER", {"FLASHLIGHT", "TORCH", "SENTER HP", "LAMPU SENTER"}},
      {"OBOR", {"TORCH", "COLOK"}},
      {"BOHLAM", {"BOLAM", "BULB", "LAMPU PIJAR", "LIGHT BULB"}},
      {"LENTERA", {"LANTERN"}},
      {"KOREK API", {"JEGRES", "MATCHES", "LIGHTER", "MANCIS", "KOREK"}},
      // PROMAG, MIXAGRIP, PARAMEX, ANTIMO, DIAPET, INSTO, NEOZEP, TOLAK ANGIN, ANTANGIN brand names
      {"OBAT",
       {"MEDICINE", "UBAR", "OBAT FLU", "OBAT DEMAM", "OBAT PANAS", "OBAT PUSING", "OBAT SAKIT KEPALA", "OBAT MAAG",
        "OBAT DIARE", "OBAT SAKIT GIGI", "OBAT SAKIT PERUT", "OBAT PILEK", "OBAT CACING", "OBAT GATAL", "OBAT TETES",
        "TETES MATA", "OBAT SIRUP", "OBAT MASUK ANGIN", "TOLAK ANGIN"},
       {"ANTIBIOTIK", "IBUPROFEN", "PROMAG", "MIXAGRIP", "PARAMEX", "ANTIMO", "DIAPET", "INSTO", "NEOZEP", "ANTANGIN"}},
      {"PLESTER", {"PLASTER", "BAND AID"}},
      {"MASKER", {"MASK", "FACE MASK", "MASKER MEDIS"}},
      {"SALEP", {"ZALF", "OINTMENT"}},
      {"PARASETAMOL", {"PANADOL", "BODREX"}, {"SANMOL", "TEMPRA"}},  // SANMOL, TEMPRA brand names
      {"MINYAK KAYU PUTIH", {"KAYU PUTIH"}},
      {"BALSEM", {"BALSAM", "BALM"}, {"GELIGA"}},  // GELIGA a brand name
      {"PERBAN", {"BANDAGE", "KAIN KASA"}, {"KASA"}},
      {"TERMOMETER", {"THERMOMETER"}},
      {"BETADINE", {"OBAT MERAH"}, {"ANTISEPTIK"}},
      {"ALKOHOL", {"ALCOHOL", "HAND SANITIZER", "SANITIZER"}},
      // BOOM, WINGS, SO KLIN brand names
      {"DETERJEN",
       {"SOKLIN", "DAIA", "ATTACK", "DETERGENT", "SO KLIN", "DETERJEN CAIR", "LIQUID DETERGENT"},
       {"BOOM", "WINGS"}},
      {"PEWANGI", {"MOLTO", "DOWNY", "PELEMBUT", "SOFTENER", "FABRIC SOFTENER", "PEWANGI PAKAIAN"}},
      {"PEMUTIH", {"BAYCLIN", "BLEACH"}},
      {"BASKOM", {"WASKOM", "BASIN"}},
      {"JEMURAN", {"JEMURAN BAJU", "TALI JEMURAN", "CLOTHESLINE", "DRYING RACK"}},

      // ---- more names of listed answers
      {"BANDENG", {"BOLU", "IKAN BANDENG", "IKAN BOLU"}},  // Mk: a milkfish is a bolu
      {"TONGKOL", {"IKAN TONGKOL"}},
      {"GURAME", {"IKAN GURAME", "GURAMEH", "GURAMI"}},  // GURAMI sp
      {"MUJAIR", {"MUJAER", "IKAN MUJAIR", "IKAN MUJAER"}},
      {"TUNA", {"IKAN TUNA"}},
      {"KAKAP", {"IKAN KAKAP"}},
      {"SALMON", {"IKAN SALMON"}},
      {"BAWAL", {"IKAN BAWAL"}},
      {"PATIN", {"IKAN PATIN"}},
      {"KEMBUNG", {"IKAN KEMBUNG", "KATOMBO"}},
      {"TERI", {"IKAN TERI", "TERI MEDAN"}},
      {"CAKALANG", {"IKAN CAKALANG"}},
      {"TOPLES", {"STOPLES", "TOPLES KUE"}},
      {"PEYEK", {"REMPEYEK", "PEYEK KACANG"}},
      {"RUGBI", {"RUGBY"}},
      {"BISBOL", {"BASEBALL"}},
      {"KERAN", {"KRAN"}},
      {"MAIN PASIR", {"BERMAIN PASIR"}},
      {"MAIN AIR", {"BERMAIN AIR", "KECEHAN"}},                                   // KECEHAN Jw
      {"MINUM AIR", {"MINUM AIR PUTIH", "MINUM AIR HANGAT", "MINUM AIR ANGET"}},  // MINUM AIR ANGET Jw Bt sp
      {"KEONG", {"KEONG SAWAH"}},

      // ---- and more, for the players of every region
      {"MARTABAK MANIS", {"TERANG BULAN"}, {"MARTABAK"}},
      {"GENDANG", {"KENDANG"}},
      {"LILI", {"LILY", "BUNGA LILI"}, {"BAKUNG"}},
      {"OVEN", {"MICROWAVE"}},
      {"MAIN", {"ULIN", "DOLANAN", "MAEN"}},  // Su, Jw: DOLANAN HP is MAIN HP; MAEN Jw Bt sp
      {"BANDO", {"HEADBAND"}},
      {"HEADSET", {"EARPHONE", "EARPHONES", "EARBUDS"}, {"AIRPODS", "TWS"}},  // AIRPODS a brand name
      // SWALLOW, SANDAL SWALLOW brand names
      {"SANDAL JEPIT", {"FLIP FLOP", "FLIP FLOPS", "SANDAL SWALLOW"}, {"SWALLOW"}},
      {"TEKO", {"CEREK", "CERET", "KETTLE"}},
      {"MIE AYAM", {"CHICKEN NOODLE"}},
      {"ES KOPI", {"ICED COFFEE", "ES KOPI SUSU", "COLD BREW", "ICED LATTE", "ICED AMERICANO", "ES LATTE"}},
      {"BOBA", {"BUBBLE TEA"}},
      {"SODA", {"COCA COLA", "COLA", "COKE", "SPRITE", "FANTA"}},
      {"SEPEDA LISTRIK", {"E BIKE"}},
      {"SKUTER", {"SCOOTER"}},
      {"SKUTER LISTRIK", {"ELECTRIC SCOOTER"}},
      {"MOBIL MOBILAN", {"TAMIYA", "TOY CAR", "HOT WHEELS"}, {"MOBILAN"}},  // HOT WHEELS a brand name
      {"RAKIT", {"GETHEK", "GETEK", "RAFT"}},                               // GETEK sp
      {"BIJI", {"SIKI", "WIJI", "SEED", "PELOK", "SEEDS"}},                 // PELOK Jw
      {"AKAR", {"OYOT", "ROOT", "AKAR SERABUT", "AKAR TUNGGANG", "ROOTS"}},
      {"DAHAN", {"PANG", "BRANCH", "CABANG", "BRANCHES"}},
      {"DAUN", {"GODONG", "LEAF", "DAUN KERING", "DAUN HIJAU", "BLARAK", "KLARAS", "LEAVES"}},  // BLARAK, KLARAS Jw
      // PETROMAX sp; STROMKING Jw Su sp
      {"PETROMAKS",
       {"STRONGKENG", "PETROMAK", "PETROMAX", "STROMKING", "LAMPU PETROMAKS", "LAMPU STRONGKING"},
       {"STRONGKING"}},
      {"KOLAK", {"KOLEK"}},
      {"TEBU", {"TIWU", "SUGARCANE"}},
      {"DODOL", {"JENANG", "DODOL GARUT"}},  // DODOL GARUT Su
      {"KANCIL", {"PEUCANG"}},
      {"BIAWAK", {"MENYAWAK", "BAYAWAK", "MONITOR LIZARD"}},
      {"TOKEK", {"TOKE"}},
      {"RENGGINANG", {"RANGGINANG", "RICE CRACKER", "RICE CRACKERS"}},
      {"CUCI KAKI", {"WISUH SIKIL", "CUCI SUKU", "WASH FEET"}},  // CUCI SUKU Su
      {"PENGGORENGAN", {"PANGGORENGAN"}},
      {"BELIMBING WULUH", {"CALINCING"}},
      {"KEDONDONG", {"KADONGDONG"}},
      // DEUNGEUN Su
      {"LAUK", {"LAWUH", "DEUNGEUN SANGU", "DEUNGEUN"}, {"TEMPE", "TAHU", "IKAN", "AYAM", "TELUR", "DAGING"}},
      {"SAPU LIDI", {"SAPU SADA", "SAPU NYERE", "SAPU LATAR"}},  // SAPU LATAR Jw
      {"PENGKI", {"IKRAK", "DUSTPAN"}},
      {"SEROKAN", {"SEROK"}},
      {"MANGGA MUDA", {"PELEM ENOM", "MANGGA MENTAH"}},
      {"TELUR REBUS", {"TELUR GODOG", "ENDOG GODOG", "BOILED EGG", "HALF BOILED"}},
      {"ANGKAT JEMURAN", {"NGANGKAT JEMURAN", "ANGKATIN JEMURAN"}},
      {"PAKAI PAYUNG", {"PAYUNGAN", "MEMAKAI PAYUNG"}},
      {"MENYELAM", {"NYELAM", "NYILEM", "DIVING", "SCUBA DIVING", "FREEDIVING"}},
      {"MALAM", {"BENGI", "WENGI", "NIGHT", "PEUTING"}},  // PEUTING Su
      {"JALAN JALAN", {"MLAKU MLAKU"}},
      // PRANATA MANGSA, PRANOTOMONGSO Jw
      {"KALENDER", {"ALMANAK", "PENANGGALAN", "CALENDAR", "PRANATA MANGSA", "PRANOTOMONGSO"}},
      {"TEPUNG", {"GLEPUNG", "FLOUR"}},
      // KUCING KUCINGAN Bt
      {"KEJAR KEJARAN", {"UCING UCINGAN", "OYAK OYAKAN", "KEJAR KEJAR", "KUCING KUCINGAN", "TAG"}},
      {"EGRANG", {"JANGKUNGAN", "JAJANGKUNGAN", "JEGRANG"}},  // JAJANGKUNGAN Su; JEGRANG Jw
      {"IKAN MAS", {"IKAN EMAS"}},
      {"KECAPI", {"KACAPI"}},
      {"BUNGA SEPATU", {"HIBISCUS", "WORA WARI", "BUNGA RAYA"}},  // WORA WARI Jw; BUNGA RAYA Md
      {"MENYAPU", {"NYAPU", "SAPU SAPU"}},
      // NGALIWET, NGEJO Su; NGLIWET, ADANG Jw
      {"MASAK", {"MEMASAK", "NGELIWET", "COOKING", "NGALIWET", "NGLIWET", "NGEJO", "ADANG", "MASAK NASI"}},

      {"SERAGAM", {"UNIFORM"}},
      {"MINUM", {"NGOMBE", "NGINUM", "DRINK", "MINUM SUSU"}},
      {"PEL", {"NGEPEL"}},
      {"BANGKU", {"BENCH"}},
      {"PROYEKTOR", {"PROJECTOR", "LCD PROYEKTOR"}, {"LCD", "INFOCUS"}},  // INFOCUS a brand name
      {"JEPIT RAMBUT", {"HAIRPIN", "HAIR CLIP", "JEPITAN RAMBUT"}, {"JEPITAN"}},
      {"IKAT RAMBUT", {"KUNCIR", "KARET RAMBUT", "SCRUNCHIE", "HAIR TIE"}},
      {"KUPLUK", {"BEANIE"}},
      {"KECAP", {"SOY SAUCE", "KECAP MANIS", "KECAP ASIN"}},
      {"TERASI", {"BELACAN", "SHRIMP PASTE", "TRASI"}},  // TRASI Jw sp
      {"KETUMBAR", {"TUMBAR", "CORIANDER"}},
      {"LAOS", {"GALANGAL"}},
      {"AKUARIUM", {"AQUARIUM"}},
      {"LELE", {"CATFISH", "IKAN LELE"}},
      {"NILA", {"TILAPIA", "IKAN NILA"}},
      {"PARALAYANG", {"PARAGLIDING", "PARAGLIDER"}},
      {"INDOMIE", {"MIE INSTAN", "MI INSTAN", "SUPERMI", "SARIMI", "MIE SEDAAP"}},
      {"PIL", {"PILL", "PILLS"}},
      {"KAPAS", {"COTTON"}},
      {"KAKATUA", {"COCKATOO"}},
      // SONGKOLO, SOKKO Mk; LEMANG Md
      {"KETAN", {"STICKY RICE", "NASI KETAN", "BERAS KETAN", "SONGKOLO", "SOKKO", "LEMANG", "TAPE KETAN"}},
      {"ASPAL", {"ASPHALT"}},
      {"ANYELIR", {"CARNATION", "BUNGA ANYELIR"}},
      {"KALAJENGKING", {"SCORPION", "KALA"}},  // KALA Jw
      // BEDIL BEDILAN, BEDILAN Jw; NERF a brand name
      {"PISTOL PISTOLAN", {"TEMBAK TEMBAKAN", "BEDIL BEDILAN", "BEDILAN", "PISTOL AIR", "TOY GUN"}, {"NERF"}},
      {"PUZZLE", {"PUZEL", "PUZLE"}},
      {"BROS", {"BROOCH", "BROS JILBAB"}},
      {"LIONTIN", {"PENDANT"}},
      {"KELAS", {"CLASSROOM", "CLASS"}},
      {"PARKIRAN", {"PARKING", "TEMPAT PARKIR", "PARKING LOT"}},
      {"WEKER", {"ALARM", "ALARM CLOCK"}},
      {"KERTAS", {"PAPER"}},
      {"UBAN", {"RAMBUT UBAN"}},
      {"SURAT", {"LETTER", "LAYANG", "KARTU POS"}},            // LAYANG Jw
      {"SAGU", {"SAGO", "KAPURUNG"}, {"PAPEDA", "SINONGGI"}},  // KAPURUNG Mk
      // KA RUMAH SAKIT Su
      {"KE RUMAH SAKIT", {"KE RS", "KA RUMAH SAKIT", "RAWAT INAP"}, {"OPNAME", "DIOPNAME", "DIRAWAT"}},
      {"SRIKAYA", {"SARIKAYA", "BUAH NONA", "SUGAR APPLE", "CUSTARD APPLE"}},  // BUAH NONA Mk
      {"MATRAS", {"YOGA MAT", "MATRAS YOGA", "MATRAS SENAM", "MAT"}},
      {"STIK", {"STICK", "STIK GOLF", "GOLF CLUB"}},
      {"BATANG", {"TRUNK", "STEM", "BATANG POHON"}},
      {"RANTING", {"TWIG", "TWIGS"}},
      {"KULIT KAYU", {"BARK", "KULIT POHON", "KULIT BATANG"}},
      {"PETANI", {"FARMER", "TANI", "WONG TANI"}},  // WONG TANI Jw

      // ---- more answers of the tables, and what each region, the city and a child call them
      {"KERETA", {"KARETA"}},  // KARETA Su sp
      // KUNTUL, BLEKOK Jw Su; BANGO Jw
      {"BANGAU", {"KUNTUL", "BLEKOK", "BANGO", "BURUNG BANGAU", "BURUNG KUNTUL", "HERON", "STORK", "EGRET"}},
      {"IKAN HIAS",
       {"IKAN MAS", "IKAN MAS KOKI", "MAS KOKI", "IKAN KOI", "GOLDFISH"},
       {"KOI", "LOUHAN", "ARWANA", "GUPPY"}},
      {"CUPANG", {"BETTA"}},
      {"PARI", {"IKAN PARI", "PARI MANTA", "STINGRAY"}, {"MANTA"}},
      {"BULU BABI", {"LANDAK LAUT", "SEA URCHIN"}},
      {"MARMUT", {"GUINEA PIG"}},
      {"KIJANG", {"KIDANG"}},                                                     // KIDANG Jw
      {"PENGUIN", {"PINGUIN", "PENGUINS", "PENGUIN KAISAR", "EMPEROR PENGUIN"}},  // PINGUIN sp
      {"ANJING HUSKY", {"SIBERIAN HUSKY"}, {"HUSKY"}},
      {"BURUNG HANTU SALJU", {"BURUNG HANTU PUTIH", "SNOWY OWL"}},
      {"ZEBRA", {"KUDA BELANG"}},
      {"MUSANG", {"LUWAK", "CAREUH", "CIVET"}},  // LUWAK Jw; CAREUH Su
      {"STROBERI", {"STRAWBERRY", "STRAWBERRIES", "JUS STROBERI"}},
      {"APEL HIJAU", {"GREEN APPLE"}},
      {"CERMAI", {"CERME"}, {"CEREMAI"}},                            // CERME Jw
      {"MELON", {"BLEWAH", "CANTALOUPE", "HONEYDEW", "JUS MELON"}},  // BLEWAH Jw
      {"KATUK", {"DAUN KATUK"}},
      {"BUNCIS", {"GREEN BEANS"}},
      {"DAUN PEPAYA", {"PAPAYA LEAF"}},
      {"BIT", {"BIT MERAH", "BEETROOT", "BEET"}},
      {"CABAI MERAH", {"CABE BEUREUM", "LOMBOK ABANG", "RED CHILI"}},  // CABE BEUREUM Su; LOMBOK ABANG Jw
      {"DAUN SALAM", {"GODONG SALAM", "BAY LEAF"}, {"SALAM"}},         // GODONG SALAM Jw
      {"KENCUR", {"CIKUR"}},                                           // CIKUR Su
      {"TULIP", {"BUNGA TULIP", "TULIPS"}},
      {"SAKURA", {"BUNGA SAKURA", "CHERRY BLOSSOM"}},
      {"KENANGA", {"BUNGA KENANGA", "CANANGA"}},
      {"DAHLIA", {"BUNGA DAHLIA"}},
      // BOUGENVILLE, BOUGENVIL sp; KEMBANG KERTAS Jw Su
      {"BUGENVIL", {"BOUGENVILLE", "BOUGENVIL", "BUNGA KERTAS", "KEMBANG KERTAS", "BOUGAINVILLEA"}},
      {"CEMPAKA", {"BUNGA CEMPAKA", "KANTIL", "CEMPAKA PUTIH"}},  // KANTIL Jw
      {"GETAH", {"SAP", "RESIN"}},
      {"TUNAS", {"TRUBUS", "SHOOT", "BUD"}, {"PUCUK"}},         // TRUBUS Jw
      {"TEH PANAS", {"WEDANG", "HOT TEA", "TEH MANIS PANAS"}},  // WEDANG Jw
      {"TEH MANIS", {"TEH LEGI", "SWEET TEA"}},                 // TEH LEGI Jw
      {"KOPI PANAS", {"HOT COFFEE"}},
      // BANDREK Su; SARABBA Mk; JAHE ANGET Jw
      {"WEDANG JAHE", {"BANDREK", "SARABBA", "JAHE ANGET", "JAHE HANGAT", "GINGER TEA"}},
      {"ES COKLAT", {"ES MILO", "ICED CHOCOLATE", "ICE CHOCOLATE"}},  // ES MILO a brand name
      {"ES SUSU", {"SUSU DINGIN"}},
      {"ES SIRUP", {"SIRUP MARKISA"}, {"SIRUP"}},                     // SIRUP MARKISA Md Mk
      {"ES CENDOL", {"ES DAWET", "DAWET", "DAWET AYU"}, {"CENDOL"}},  // ES DAWET, DAWET, DAWET AYU Jw
      {"ES CINCAU", {"ES CAO"}, {"CINCAU"}},                          // ES CAO Jw Su
      {"ES PISANG IJO", {"PISANG IJO"}},                              // PISANG IJO Mk
      {"AIR ES", {"AIR DINGIN", "AIR KULKAS", "ICE WATER", "ICED WATER", "COLD WATER"}},  // AIR KULKAS Bt
      {"AIR DINGIN", {"COLD WATER", "ICED WATER"}},
      // ES DEGAN, ES DAWET Jw; ES TIMUN Md; ES PISANG IJO Mk
      {"MINUMAN DINGIN",
       {"MINUMAN ES", "COLD DRINK", "ES JERUK", "ES BUAH", "ES CAMPUR", "ES KELAPA", "ES DEGAN", "ES CENDOL",
        "ES DAWET", "ES TIMUN", "ES PISANG IJO", "ES TELER", "ES DOGER"}},
      {"PUDING", {"PUDDING", "PUDING COKLAT", "AGAR AGAR", "JELLY"}, {"JELI"}},
      {"KURMA", {"DATES"}},
      {"TELUR DADAR", {"OMLET", "OMELETTE"}, {"OMELET"}},  // OMLET sp
      {"TELUR BALADO", {"TELUR SAMBAL", "SAMBAL TELUR"}},  // TELUR SAMBAL, SAMBAL TELUR Md
      {"TELUR ASIN", {"SALTED EGG"}},
      {"TELUR GULUNG", {"EGG ROLL"}},
      {"SEMUR TELUR", {"TELUR SEMUR", "SEMUR ENDOG"}},  // SEMUR ENDOG Jw
      {"TELUR BACEM", {"BACEM TELUR"}},
      // UBI GORENG Md; TELO GORENG, POHUNG GORENG Jw
      {"SINGKONG GORENG", {"UBI GORENG", "TELO GORENG", "POHUNG GORENG"}},
      {"NASI PUTIH", {"WHITE RICE"}},
      {"NASI KUNING", {"SANGU KONENG"}},                    // SANGU KONENG Su
      {"LONTONG SAYUR", {"LONTONG MEDAN", "KUPAT SAYUR"}},  // LONTONG MEDAN Md; KUPAT SAYUR Su Jw
      // APEM, KUE APEM, KLEPON, WAJIK, JADAH Jw; GEMBLONG Su Jw
      {"KUE BERAS",
       {"RICE CAKE", "APEM", "KUE APEM", "KUE PUTU", "KLEPON", "WAJIK", "JADAH", "GEMBLONG"},
       {"MOCHI", "PUTU", "LUPIS", "NAGASARI"}},
      {"TISU", {"TISSUE", "TISU TOILET", "TOILET PAPER", "TISU GULUNG", "NAPKIN", "TISU MAKAN"}},
      {"TAPLAK", {"TAPLAK MEJA", "TABLECLOTH", "PLACEMAT"}},
      {"TUDUNG SAJI", {"TUDUNG", "TUDUNG NASI"}},  // TUDUNG Jw Su
      {"KOBOKAN", {"FINGER BOWL", "WASKOM KOBOKAN"}},
      {"OPOR", {"OPOR AYAM"}},
      {"SPATULA", {"SODET", "CUKIL", "SOTHIL", "SUDIP"}, {"SUTIL"}},            // SODET, SOTHIL Jw; CUKIL Su; SUDIP Md
      {"WASTAFEL", {"WESTAFEL", "SINK"}},                                       // WESTAFEL sp
      {"SEPREI", {"SPREI", "SPREY", "SEPREI KASUR", "BED SHEET", "BEDSHEET"}},  // SPREI, SPREY sp
      {"OBAT NYAMUK", {"OBAT NYAMUK BAKAR"}, {"BAYGON", "AUTAN", "SOFFEL"}},    // BAYGON, AUTAN, SOFFEL brand names
      {"GULING", {"BOLSTER"}},
      {"SOFA", {"COUCH"}},
      {"JAM DINDING", {"JAM BANDUL", "WALL CLOCK"}, {"JAM"}},
      {"LAPTOP", {"NOTEBOOK"}, {"MACBOOK"}},  // MACBOOK a brand name
      // SANYO, POMPA SANYO brand names
      {"POMPA AIR", {"MESIN AIR", "MESIN POMPA", "POMPA SANYO", "JET PUMP", "WATER PUMP"}, {"SANYO"}},
      {"SPEAKER", {"SALON", "SOUND SYSTEM", "SPIKER"}, {"SOUND"}},  // SALON Jw Su; SPIKER sp
      // WIPOL, SUPER PEL, SOKLIN LANTAI brand names
      {"PEMBERSIH LANTAI", {"SUPER PEL", "SOKLIN LANTAI", "SABUN PEL", "FLOOR CLEANER"}, {"KARBOL", "WIPOL"}},
      {"SPONS", {"SPONGE"}},
      {"KAIN PEL", {"MOP"}},
      {"KRAYON", {"CRAYON"}},
      {"PENSIL WARNA", {"COLOR PENCIL"}},
      {"STABILO", {"HIGHLIGHTER"}},
      {"KARTU NAMA", {"BUSINESS CARD", "NAME CARD"}},
      {"SIM", {"DRIVER LICENSE"}},
      {"BPJS", {"KARTU BPJS", "KARTU KIS"}, {"KIS"}},
      {"FOTO PRESIDEN", {"GAMBAR PRESIDEN"}},
      {"PEGAWAI BANK", {"TELLER", "TELLER BANK", "BANK TELLER", "KARYAWAN BANK"}},
      {"MANTRI", {"PAK MANTRI"}},
      // SOPIR AMBULAN, SUPIR AMBULANS, SUPIR AMBULAN sp
      {"SOPIR AMBULANS", {"SOPIR AMBULAN", "SUPIR AMBULANS", "SUPIR AMBULAN", "AMBULANCE DRIVER"}},
      {"ANALIS", {"PETUGAS LAB", "LAB TECHNICIAN"}, {"LABORAN"}},
      {"PELAUT", {"NAHKODA", "KAPTEN KAPAL", "ANAK BUAH KAPAL", "SAILOR"}, {"NAKHODA", "ABK"}},  // NAHKODA sp
      {"KOPIAH", {"KOPEAH", "KUPIAH"}},                                    // KOPEAH Su sp; KUPIAH Md sp
      {"SONGKOK", {"SONGKOK RECCA", "SONGKO RECCA"}},                      // SONGKOK RECCA, SONGKO RECCA Mk
      {"CAPING", {"DUDUKUY", "TOPI CAPING", "TOPI PETANI", "TOPI TANI"}},  // DUDUKUY Su
      // IKET Su Jw; UDENG Jw; TOTOPONG Su; PASSAPU Mk
      {"IKAT KEPALA", {"IKET", "UDENG", "TOTOPONG", "PASSAPU", "BANDANA"}},
      {"SORBAN", {"SURBAN", "TURBAN"}},  // SURBAN sp
      {"HEADPHONE", {"HEADPHONES"}},
      {"SELOP", {"SLIPPERS"}},
      {"GELANG KAKI", {"ANKLET"}},
      {"KUTEK", {"CAT KUKU", "NAIL POLISH"}},
      {"KAKI KATAK", {"FIN", "FINS"}},
      {"CINCIN EMAS", {"GOLD RING"}},
      {"KALUNG EMAS", {"GOLD NECKLACE"}},
      {"BATU AKIK", {"WATU AKIK", "CINCIN AKIK"}, {"AKIK"}},  // WATU AKIK Jw
      {"PERAHU LAYAR", {"SAILBOAT"}},
      {"TRAVEL", {"MOBIL TRAVEL", "SHUTTLE"}},
      {"BALON UDARA", {"HOT AIR BALLOON"}, {"BALON"}},
      {"RAMBU LALU LINTAS", {"ROAD SIGN", "TRAFFIC SIGN"}},
      {"TIANG LISTRIK", {"CAGAK LISTRIK"}, {"TIANG"}},  // CAGAK LISTRIK Jw
      {"LAMPU JALAN", {"STREET LIGHT", "STREETLIGHT"}, {"PJU"}},
      // BOROBUDUR, CANDI BOROBUDUR, PRAMBANAN, CANDI PRAMBANAN Jw
      {"CANDI", {"BOROBUDUR", "CANDI BOROBUDUR", "PRAMBANAN", "CANDI PRAMBANAN", "TEMPLE"}},
      {"LUAR NEGERI", {"ABROAD", "OVERSEAS"}, {"JEPANG", "KOREA", "SINGAPURA", "MALAYSIA", "EROPA"}},
      {"MAL", {"MALL"}, {"PLAZA"}},
      {"LAB", {"LAB KOMPUTER", "LAB IPA", "LABORATORY", "COMPUTER LAB", "SCIENCE LAB"}, {"LABORATORIUM"}},
      {"RUANG GURU", {"KANTOR GURU", "TEACHER ROOM", "TEACHERS ROOM"}, {"KANTOR"}},
      {"RUANG KEPSEK", {"KANTOR KEPSEK", "RUANG KEPALA", "PRINCIPAL OFFICE"}},
      {"RUANG TU", {"TATA USAHA", "KANTOR TU"}, {"TU"}},
      {"UKS", {"CLINIC"}},
      // HYPERMART, GIANT, CARREFOUR, TRANSMART, LOTTE MART, SUPERINDO, SUPER INDO, HERO, RANCH MARKET, YOGYA, BORMA
      // brand names
      {"SUPERMARKET",
       {"HYPERMARKET", "LOTTE MART", "SUPER INDO", "RANCH MARKET"},
       {"HYPERMART", "GIANT", "CARREFOUR", "TRANSMART", "SUPERINDO", "HERO", "YOGYA", "BORMA"}},
      {"TOSERBA", {"DEPARTMENT STORE"}, {"RAMAYANA", "MATAHARI"}},  // RAMAYANA, MATAHARI brand names
      // MLIJO, BAKUL SAYUR Jw; MANG SAYUR Su; ABANG SAYUR Bt
      {"TUKANG SAYUR",
       {"MLIJO", "MANG SAYUR", "ABANG SAYUR", "BAKUL SAYUR", "SAYUR KELILING", "PENJUAL SAYUR", "PEDAGANG SAYUR"}},
      {"KOPERASI", {"KOPERASI SEKOLAH"}, {"KUD"}},
      {"MAIN HUJAN", {"HUJAN HUJANAN", "UJAN UJANAN", "UDAN UDANAN"}},  // UJAN UJANAN Bt sp; UDAN UDANAN Jw
      {"MINUM KOPI", {"NGOPI"}},
      {"NGOPI", {"MINUM KOPI", "NGOMBE KOPI", "NGINUM KOPI", "COFFEE"}},  // NGOMBE KOPI Jw; NGINUM KOPI Su
      // NGEROKOK, NYEBAT, SEBAT Bt; NGROKOK, UDUD, UDUDAN Jw; NGUDUD Jw Su; NGAROKO Su
      {"MEROKOK",
       {"NGEROKOK", "NGROKOK", "UDUD", "NGUDUD", "UDUDAN", "NGAROKO", "NYEBAT", "SEBAT", "SMOKING"},
       {"ROKOKAN"}},
      {"SELIMUTAN", {"KEMULAN", "SIMBUTAN"}, {"BERSELIMUT"}},      // KEMULAN Jw; SIMBUTAN Su
      {"TIDURAN", {"GLETAKAN"}},                                   // GLETAKAN Jw
      {"MAKAN MIE", {"MAKAN INDOMIE", "MASAK MIE", "BIKIN MIE"}},  // MAKAN INDOMIE a brand name
      {"MAIN HP",
       {"CEK HP", "CHECK HP", "BUKA HP", "LIHAT HP", "SCROLL HP", "SCROLLING", "MAIN TIKTOK", "SCROLL TIKTOK",
        "MAIN IG", "MAIN FB", "MAIN SOSMED", "MAIN HANDPHONE"}},
      // NYAWAH Su Jw; KA SAWAH Su; MENYANG SAWAH, NENG SAWAH, NANG SAWAH Jw
      {"KE SAWAH", {"NYAWAH", "KA SAWAH", "MENYANG SAWAH", "NENG SAWAH", "NANG SAWAH"}, {"BERTANI"}},
      // NGANTOR Bt; NYAMBUT GAWE Jw; DIGAWE Su
      {"BERANGKAT KERJA",
       {"PERGI KERJA", "KE KANTOR", "NGANTOR", "NYAMBUT GAWE", "DIGAWE", "GO TO WORK"},
       {"KERJA", "BEKERJA"}},
      {"KE KAMAR MANDI", {"KA CAI", "KE TOILET", "KE WC", "PIPIS", "KENCING"}},            // KA CAI Su
      {"PIPIS", {"KENCING", "NGUYUH", "BUANG AIR KECIL"}},                                 // NGUYUH Jw
      {"WUDHU", {"WUDU", "WUDLU", "AMBIL WUDHU", "AMBIL WUDU"}, {"BERWUDHU", "BERWUDU"}},  // WUDU sp; WUDLU Jw sp
      {"SKINCARE", {"SKIN CARE", "PAKAI SKINCARE", "SKINCAREAN"}},                         // SKINCAREAN Bt
      // NETFLIX, YOUTUBE brand names
      {"NONTON",
       {"NONTON YOUTUBE", "NONTON TIKTOK", "NONTON FILM", "NONTON TV", "NONTON DRAKOR", "NONTON NETFLIX",
        "NONTON VIDEO", "WATCH MOVIE"},
       {"NETFLIX", "YOUTUBE"}},
      {"NGEMIL", {"SNACKING"}},
      {"CARI KERANG", {"GOLEK KERANG", "NYARI KERANG"}},              // GOLEK KERANG Jw; NYARI KERANG Bt
      {"BUAT ISTANA PASIR", {"BIKIN ISTANA PASIR", "ISTANA PASIR"}},  // BIKIN ISTANA PASIR Bt
      {"NAIK PERAHU", {"NUMPAK PRAU", "NUMPAK PERAHU"}},              // NUMPAK PRAU, NUMPAK PERAHU Jw
      {"SELANCAR", {"BERSELANCAR", "SURFING"}},
      {"BANANA BOAT", {"NAIK BANANA BOAT", "MAIN BANANA BOAT"}},
      {"LONCAT INDAH", {"LOMPAT INDAH"}},
      {"LIHAT SUNSET", {"NONTON SUNSET", "SUNSET", "NUNGGU SUNSET", "SUNSETAN", "WATCHING SUNSET"}},  // SUNSETAN Bt
      {"BAKAR IKAN", {"IKAN BAKAR", "MAKAN IKAN BAKAR", "BAKAR BAKAR", "BBQ"}},
      {"KE PUSKESMAS", {"KA PUSKESMAS", "KE KLINIK"}},  // KA PUSKESMAS Su
      {"PERIKSA", {"PRIKSA", "CHECK UP"}},              // PRIKSA Jw sp
      {"MINUM VITAMIN", {"MINUM VITAMIN C"}},
      // TOLAK ANGIN, MINUM TOLAK ANGIN brand names; MINUM SARABBA Mk
      {"MINUM JAMU", {"TOLAK ANGIN", "MINUM TOLAK ANGIN", "MINUM WEDANG JAHE", "MINUM SARABBA"}, {"JAMU"}},
      {"MAKAN BUBUR", {"MANGAN BUBUR"}},  // MANGAN BUBUR Jw
      // BYE BYE FEVER a brand name
      {"KOMPRES", {"PLESTER KOMPRES", "BYE BYE FEVER"}, {"DIKOMPRES", "NGOMPRES", "KOMPRESAN"}},
      {"BARA API", {"BARA", "ARANG PANAS", "EMBERS"}},
      // JARAN KEPANG, JARANAN, JARAN JARANAN Jw
      {"KUDA KUDAAN", {"KUDA LUMPING", "JARAN KEPANG", "JARANAN", "JARAN JARANAN", "KUDA KEPANG", "KUDA GOYANG"}},
      {"PLASTISIN", {"PLAYDOUGH", "PLAY DOH", "LILIN MAINAN", "CLAY"}, {"PLAYDOH"}},  // PLAY DOH, PLAYDOH brand names
      // ANJANG ANJANGAN Su; PASARAN, PASAR PASARAN Jw
      {"MASAK MASAKAN", {"ANJANG ANJANGAN", "PASARAN", "PASAR PASARAN", "KITCHEN SET"}},
      {"MOBIL REMOT", {"MOBIL REMOTE", "RC CAR", "REMOTE CONTROL CAR"}},
      {"ROBOT", {"ROBOT ROBOTAN"}, {"ROBOTAN"}},
      {"RUBIK", {"RUBIKS CUBE"}},
      {"YOYO", {"YO YO"}},  // YO YO sp
      {"LEGO", {"BUILDING BLOCKS"}, {"BALOK"}},
      {"BENTENGAN", {"BEBENTENGAN"}, {"BENTENG"}},  // BEBENTENGAN Su
      {"BOLA BEKEL", {}, {"BEKEL"}},
      {"ULAR TANGGA", {"SNAKE AND LADDER"}},
      {"BILIAR", {"BILYAR", "BILLIARD", "BILLIARDS"}},  // BILYAR sp
      {"WATERPAS", {"WATER PASS", "SPIRIT LEVEL"}},     // WATER PASS sp
      {"SIKU", {"SIKU SIKU"}},
      {"LINGGIS", {"CROWBAR"}},
      {"KERIS", {"KRIS", "BADIK", "RENCONG"}, {"BELATI"}},  // KRIS sp; BADIK Mk; RENCONG Md
      {"CUTTER", {"KATER"}},                                // KATER sp
      {"DUMBEL", {"DUMBBELL", "DUMBBELLS"}},
      {"PELUIT", {"SEMPRITAN", "WHISTLE"}},  // SEMPRITAN Jw
      {"SKIPPING", {"TALI SKIPPING", "JUMP ROPE", "SKIPPING ROPE"}},
      {"JARING", {"PUKAT"}, {"JALA"}},  // PUKAT Mk
      {"JEPITAN", {"JEPITAN BAJU", "JEPITAN JEMURAN", "JEPIT BAJU", "CLOTHESPIN"}},
      {"GANTUNGAN", {"GANTUNGAN BAJU", "HANGER", "HANGERS", "HANGER BAJU"}},
      {"KERANJANG", {"KERANJANG BAJU", "LAUNDRY BASKET"}},
      {"OBAT BATUK", {"OBAT WATUK", "COUGH SYRUP"}, {"OBH", "KONIDIN"}},  // OBAT WATUK Jw; OBH, KONIDIN brand names
      {"VITAMIN", {"VITAMIN C", "VITAMINS", "SUPPLEMENT"}, {"SUPLEMEN"}},
      {"MINYAK ANGIN", {"FRESH CARE", "MINYAK GOSOK"}},  // FRESH CARE a brand name
      {"MINYAK TELON", {}, {"TELON"}},
      {"KOYO", {"KOYOK"}, {"SALONPAS"}},  // KOYOK Jw sp; SALONPAS a brand name
      {"NEON", {"LAMPU TL", "LAMPU NEON"}, {"TL"}},
      {"BEDUG", {"BEDHUG", "BEDUK"}},                                                      // BEDHUG Jw sp; BEDUK sp
      {"AZAN", {"ADZAN", "ADAN", "SUARA AZAN"}},                                           // ADZAN, ADAN sp
      {"KOKOK AYAM", {"AYAM JAGO", "AYAM BERKOKOK", "KLURUK", "JAGO KLURUK", "ROOSTER"}},  // KLURUK, JAGO KLURUK Jw
      {"JAM PASIR", {"HOURGLASS"}},
      {"SMARTWATCH", {"APPLE WATCH", "SMARTBAND"}},          // APPLE WATCH a brand name
      {"KENTONGAN", {"KENTHONGAN", "KOHKOL"}, {"KENTONG"}},  // KENTHONGAN Jw sp; KOHKOL Su
      // FACEBOOK, FB, INSTAGRAM, IG, TIKTOK, TWITTER brand names
      {"MEDIA SOSIAL",
       {"SOCIAL MEDIA"},
       {"MEDSOS", "SOSMED", "FACEBOOK", "FB", "INSTAGRAM", "IG", "TIKTOK", "TWITTER"}},
      {"WHATSAPP", {"WA"}},
      {"EMAIL", {"E MAIL"}, {"GMAIL"}},  // GMAIL a brand name
      {"HT", {"HANDY TALKY"}},           // HANDY TALKY sp
      // STEROFOM sp
      {"PETI",
       {"PETI ES", "PETI KEMAS", "PETI KAYU", "COOL BOX", "COOLBOX", "BOX ES", "BOKS IKAN", "STEROFOM", "STYROFOAM"},
       {"KONTAINER"}},
      // CHIKI a brand name
      {"SNACK", {"SNACKS", "SNACK BOX", "MAKANAN RINGAN"}, {"JAJANAN", "JAJAN", "CEMILAN", "CHIKI"}},
      {"GOODIE BAG", {"TAS ULTAH", "SOUVENIR"}, {"BINGKISAN", "SUVENIR"}},
      {"HADIAH", {"GIFTS", "PRESENTS"}},
      {"VENUS", {"BINTANG KEJORA", "BINTANG TIMUR", "PANJER ESUK", "PANJER SORE"}},  // PANJER ESUK, PANJER SORE Jw
      {"MERKURIUS", {"MERCURY", "PLANET MERKURIUS"}, {"MERKURI"}},
      {"SATURNUS", {"SATURN", "PLANET SATURNUS"}},
      {"NEPTUNUS", {"NEPTUNE", "PLANET NEPTUNUS"}, {"NEPTUN"}},
      {"MARS", {"PLANET MARS"}},
      {"JUPITER", {"PLANET JUPITER"}},
      {"URANUS", {"PLANET URANUS"}},
      // HUJAN GEDE Su Bt; UDAN DERES Jw
      {"HUJAN DERAS", {"HUJAN GEDE", "HUJAN BESAR", "HUJAN LEBAT", "UDAN DERES", "HEAVY RAIN"}},
      {"PUTING BELIUNG", {"ANGIN PUYUH", "LESUS", "TORNADO"}},  // LESUS Jw
      // HALODO Su; KETIGA, MUSIM KETIGA Jw
      {"KEMARAU", {"MUSIM KEMARAU", "HALODO", "KETIGA", "MUSIM KETIGA", "DROUGHT"}},
      {"CERAH BERAWAN", {"PARTLY CLOUDY"}},
      {"KUTUB", {"KUTUB UTARA", "KUTUB SELATAN", "NORTH POLE"}, {"ANTARTIKA"}},
      {"AIR PANAS", {"HOT WATER", "HOT SPRING"}},
      {"AIR MENDIDIH", {"CAI NGAGOLAK", "BANYU UMOB", "BOILING WATER"}},  // CAI NGAGOLAK Su; BANYU UMOB Jw
      {"GUNUNG BERAPI", {"GUNUNG API", "GUNUNG MERAPI", "MERAPI", "SINABUNG", "VOLCANO"}},  // MERAPI Jw; SINABUNG Md
      {"LAVA", {}, {"LAHAR"}},
      {"KNALPOT", {"EXHAUST"}},
      {"BATU", {"WATU", "BATU BATUAN", "ROCKS"}},  // WATU Jw
      {"PAPAN SELANCAR", {"PAPAN SURFING", "SURFBOARD"}},
      {"POHON KELAPA", {"COCONUT TREE", "PALM TREE"}},
      // KRESEK Jw Bt; KERESEK Su
      {"KANTONG PLASTIK", {"KRESEK", "KERESEK", "TAS KRESEK", "PLASTIK KRESEK", "PLASTIC BAG"}, {"PLASTIK"}},
      {"DAUN TALAS", {"TALAS LEAF"}},
      {"DAUN PISANG", {"BANANA LEAF"}},
      {"TUKANG POS", {"PAK POS", "KANG POS", "POSTMAN"}, {"POSMAN"}},             // KANG POS Su
      {"BULU MATA", {"IDEP", "EYELASHES", "EYELASH"}},                            // IDEP Jw
      {"ULAR NAGA", {"ORAY ORAYAN", "ULAR ULARAN"}},                              // ORAY ORAYAN Su; ULAR ULARAN Jw
      {"IKAN ASIN", {"GEREH", "PEDA", "IKAN PEDA", "TERI ASIN", "SALTED FISH"}},  // GEREH Jw; PEDA, IKAN PEDA Su
      {"TENGGIRI", {"IKAN TENGGIRI", "MACKEREL"}},
      {"KERAPU", {"IKAN KERAPU", "GROUPER", "SUNU"}},  // SUNU Mk
      {"KAYAK", {"KAYAKING"}},
      {"RAWON", {"BRONGKOS"}},                                            // BRONGKOS Jw
      {"SEDAP MALAM", {"SEDEP MALEM", "BUNGA SEDAP MALAM", "TUBEROSE"}},  // SEDEP MALEM Jw sp
      {"ASOKA", {"BUNGA ASOKA", "IXORA"}, {"SOKA"}},

      // ---- the quiz's words
      {"UTARA", {"LOR", "KALER", "NORTH"}},
      {"SELATAN", {"KIDUL", "SOUTH"}},
      {"TIMUR", {"WETAN", "EAST"}},
      {"BARAT", {"KULON", "WEST"}},
      // Countries, by the English names a city player types.
      {"JEPANG", {"JAPAN"}},
      {"KOREA SELATAN", {"KORSEL", "SOUTH KOREA"}},
      {"KOREA UTARA", {"KORUT", "NORTH KOREA"}},
      {"FILIPINA", {"PHILIPPINES", "FILIPINE"}},
      {"SINGAPURA", {"SINGAPORE"}},
      {"ARAB SAUDI", {"SAUDI", "ARAB"}},
      {"MYANMAR", {"BURMA"}},
      {"KAMBOJA", {"CAMBODIA", "BUNGA KAMBOJA", "FRANGIPANI", "PLUMERIA"}},
      {"INGGRIS", {"ENGLAND", "UK", "INGGRIS RAYA", "BRITANIA RAYA"}},
      {"JERMAN", {"GERMANY"}},
      {"PRANCIS", {"FRANCE"}},
      {"ITALIA", {"ITALY"}},
      {"SPANYOL", {"SPAIN"}},
      {"BELANDA", {"NETHERLANDS", "HOLLAND"}},
      {"SWISS", {"SWITZERLAND"}},
      {"SWEDIA", {"SWEDEN"}},
      {"NORWEGIA", {"NORWAY"}},
      {"FINLANDIA", {"FINLAND"}},
      {"YUNANI", {"GREECE"}},
      {"AMERIKA", {"AMERICA"}},
      {"AMERIKA SERIKAT", {"UNITED STATES"}},
      {"KANADA", {"CANADA"}},
      {"MEKSIKO", {"MEXICO"}},
      {"KOLOMBIA", {"COLOMBIA"}},
      {"KUBA", {"CUBA"}},
      {"CHILI", {"CHILE"}},
      {"JAMAIKA", {"JAMAICA"}},
  };
  return kEntries;
}

struct Index {
  std::map<std::string, std::vector<std::string>> meanings;  // form (and its run-together) -> answers
  std::map<std::string, std::vector<std::string>> forms;     // answer -> forms and kinds
  std::map<std::string, std::vector<std::string>> words;     // answer -> the one-word forms that stand for it
};

void add_once(std::vector<std::string>& list, const std::string& s) {
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

const Index& index() {
  static const Index kIndex = [] {
    Index ix;
    for (const Entry& e : entries())
      for (const auto* list : {&e.forms, &e.kinds})
        for (const char* f : *list) {
          add_once(ix.forms[e.answer], f);
          add_once(ix.meanings[f], e.answer);
          const std::string joined = run_together(f);
          if (joined != f) add_once(ix.meanings[joined], e.answer);
          if (list == &e.forms && joined == f) add_once(ix.words[e.answer], f);
        }
    return ix;
  }();
  return kIndex;
}

const std::vector<std::string>& find(const std::map<std::string, std::vector<std::string>>& m, const std::string& k) {
  static const std::vector<std::string> none;
  const auto it = m.find(k);
  return it == m.end() ? none : it->second;
}

std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Beyond this many spellings of one answer only one word at a time is put in another form; no listed
// answer comes near it, but a long one must not cost a frame.
constexpr size_t kMostVariants = 256;

}  // namespace

std::string run_together(std::string text) {
  std::erase(text, ' ');
  return text;
}

const std::vector<std::string>& word_meanings(const std::string& form) { return find(index().meanings, form); }

const std::vector<std::string>& word_forms(const std::string& answer) { return find(index().forms, answer); }

namespace {

// `text` with any of its words put in another one-word form the dictionary gives for that word (TELOR
// DADAR for TELUR DADAR; a kind is no form of the word), each spelling once to `offer`.
void offer_with_word_forms(const std::string& text, const std::function<void(const std::string&)>& offer) {
  const std::vector<std::string> words = words_of(text);
  std::vector<std::vector<std::string>> choices;
  size_t variants = 1;
  for (const std::string& w : words) {
    choices.push_back({w});
    for (const std::string& f : find(index().words, w)) choices.back().push_back(f);
    variants *= choices.back().size();
  }
  if (variants <= kMostVariants) {
    std::vector<size_t> pick(words.size(), 0);
    while (true) {
      size_t i = 0;
      while (i < pick.size() && ++pick[i] == choices[i].size()) pick[i++] = 0;
      if (i == pick.size()) break;
      std::string out;
      for (size_t k = 0; k < pick.size(); ++k) out += (k ? " " : "") + choices[k][pick[k]];
      offer(out);
    }
  } else {
    for (size_t k = 0; k < words.size(); ++k)
      for (size_t c = 1; c < choices[k].size(); ++c) {
        std::string out;
        for (size_t j = 0; j < words.size(); ++j) out += (j ? " " : "") + (j == k ? choices[k][c] : words[j]);
        offer(out);
      }
  }
}

}  // namespace

void visit_typed_forms(const std::string& answer, const std::function<void(const std::string& text)>& visit) {
  std::set<std::string> seen{answer};
  auto offer = [&](const std::string& text) {
    for (const std::string& t : {text, run_together(text)})
      if (seen.insert(t).second) visit(t);
  };
  offer(answer);
  offer_with_word_forms(answer, offer);
  // The answer's own forms and kinds, and those of several words with theirs in turn (IWAK PAUS from IKAN
  // PAUS for PAUS, KONCI MOTOR from KUNCI MOTOR for KUNCI).
  for (const std::string& f : word_forms(answer)) {
    offer(f);
    if (f.find(' ') != std::string::npos) offer_with_word_forms(f, offer);
  }
}

void visit_word_forms(const std::function<void(const std::string& answer, const std::string& form)>& visit) {
  for (const Entry& e : entries()) {
    for (const char* f : e.forms) visit(e.answer, f);
    for (const char* f : e.kinds) visit(e.answer, f);
  }
}

}  // namespace rebusan

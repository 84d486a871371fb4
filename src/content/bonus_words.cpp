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
      // Jakarta, En English, sp a spoken spelling, + the answer's longer name.

      // ---- animals
      {"KUCING", {"UCING", "MEONG", "PUSI", "CAT", "KUCENG", "PUS"}},  // Su, Su, Mk, En, sp
      {"ANJING", {"GUGUK", "DOG", "KONGKONG"}},                        // a child's word, En
      {"IKAN", {"IWAK", "LAUK", "JUKU", "IKANG", "FISH"}},             // Jw, Su, Mk, Mk sp, En
      {"BURUNG", {"MANUK", "BURONG", "JANGANG JANGANG", "BIRD"}},
      {"AYAM", {"PITIK", "HAYAM", "JANGANG", "AYAM KAMPUNG", "AYAM JAGO", "CHICKEN"}},
      {"KAMBING", {"WEDUS", "EMBE", "BEMBE", "KAMBENG", "GOAT", "EMBEK"}},
      {"SAPI", {"LEMBU", "COW"}},
      {"KERBAU", {"KEBO", "MUNDING", "TEDONG", "HORBO", "BUFFALO"}},
      {"KATAK", {"BANGKONG", "KONGKANG", "FROG"}},
      {"BELUT", {"WELUT", "LINDUNG", "EEL"}},
      {"TIKUS", {"BEURIT", "BALAWO", "CURUT", "MOUSE", "RAT"}},
      {"KEONG", {"TUTUT", "SNAIL"}},
      {"SIPUT", {"SNAIL"}},
      {"BEBEK", {"DUCK"}},
      {"ENTOK", {"MENTOK", "ENTOG", "ENTHOK", "MENTHOK"}},
      {"ULAR", {"ULO", "ORAY", "ULA", "SNAKE"}},
      {"BELALANG", {"WALANG", "SIMEUT", "BALALANG", "GRASSHOPPER"}},
      {"CAPUNG", {"KINJENG", "PAPATONG", "DRAGONFLY"}},
      {"CACING", {"WORM"}},
      {"GAJAH", {"ELEPHANT"}},
      {"HARIMAU", {"MAUNG", "RIMAU", "MACAN LORENG", "TIGER"}},
      {"SINGA", {"LION"}},
      {"MONYET", {"KETEK", "MONKEY", "LUTUNG", "BERUK"}},
      {"BERUANG", {"BEAR"}},
      {"BERUANG KUTUB", {"POLAR BEAR"}},
      {"JERAPAH", {"GIRAFFE", "GIRAFE"}},
      {"KUDA", {"JARAN", "JARANG", "HORSE"}},
      {"KUDA PONI", {"PONY", "PONI"}},
      {"KELINCI", {"TERWELU", "RABBIT", "BUNNY"}},
      {"KURA KURA", {"BULUS", "TURTLE", "TORTOISE", "KUYA"}},
      {"PENYU", {"SEA TURTLE"}},
      {"LUMBA LUMBA", {"DOLPHIN"}},
      {"PAUS", {"IKAN PAUS", "WHALE"}},
      {"HIU", {"IKAN HIU", "SHARK"}},
      {"GURITA", {"OCTOPUS"}},
      {"CUMI", {"SOTONG", "SQUID"}},
      {"KEPITING", {"KEUYEUP", "YUYU", "KETAM", "RAJUNGAN", "CRAB"}},
      {"UDANG", {"URANG", "HURANG", "DOANG", "SHRIMP", "PRAWN"}},
      {"UBUR UBUR", {"JELLYFISH"}},
      {"BINTANG LAUT", {"STARFISH"}},
      {"KUDA LAUT", {"SEAHORSE"}},
      {"MERPATI", {"DORO", "PIGEON", "DOVE"}},
      {"ELANG", {"RAJAWALI", "EAGLE", "HAWK"}},
      {"BURUNG HANTU", {"OWL"}},
      {"KELELAWAR", {"LOWO", "CODOT", "BAT"}},
      {"KUPU KUPU", {"KUPU", "BUTTERFLY"}},
      {"LEBAH", {"NYIRUAN", "BEE"}},
      {"NYAMUK", {"LEMUT", "REUNGIT", "MOSQUITO"}},
      {"LALAT", {"LALER", "LANGAU", "FLY"}},
      {"SEMUT", {"SIREUM", "ANT"}},
      {"KECOA", {"CORO", "LIPAS", "COCKROACH"}},
      {"CICAK", {"GECKO", "CAKCAK"}},
      {"KADAL", {"LIZARD"}},
      {"BUAYA", {"CROCODILE"}},
      {"RUSA", {"MENJANGAN", "DEER", "UNCAL"}},
      {"BABI", {"PIG"}},
      {"BABI HUTAN", {"CELENG", "BAGONG", "WILD BOAR"}},
      {"TUPAI", {"SQUIRREL", "BAJING"}},
      {"DOMBA", {"SHEEP"}},
      {"ANGSA", {"GOOSE", "SWAN"}},
      {"KELEDAI", {"DONKEY"}},
      {"UNTA", {"CAMEL"}},
      {"BADAK", {"RHINO"}},
      {"KUDA NIL", {"HIPPO"}},
      {"GORILA", {"GORILLA"}},
      {"DINOSAURUS", {"DINOSAUR"}},
      {"BUNGLON", {"CHAMELEON"}},
      {"LABA LABA", {"LANCAH", "SPIDER"}},
      {"KAKI SERIBU", {"LUWING", "KELUWING", "MILLIPEDE"}},
      {"KELABANG", {"CENTIPEDE"}},
      {"ULAT", {"ULER", "HILEUD", "CATERPILLAR"}},
      {"LINTAH", {"PACET", "LEECH"}},
      {"RAYAP", {"TERMITE"}},
      {"KUTU", {"TUMA"}},
      {"JANGKRIK", {"GANGSIR", "CRICKET"}},
      {"NGENGAT", {"MOTH"}},
      {"KUMBANG", {"BEETLE"}},
      {"KUNANG KUNANG", {"FIREFLY"}},
      {"IKAN BADUT", {"CLOWNFISH"}},
      {"SIMPANSE", {"CHIMPANZEE"}},
      {"ANJING LAUT", {"SEAL"}},
      {"SINGA LAUT", {"SEA LION"}},
      {"RUSA KUTUB", {"REINDEER"}},
      {"RUBAH KUTUB", {"ARCTIC FOX"}},
      {"PUYUH", {"QUAIL", "GEMAK"}},
      {"SAPI PERAH", {"DAIRY COW"}},
      {"KUKANG", {"MALU MALU"}},

      // ---- fruit and vegetables
      {"PISANG", {"GEDANG", "CAU", "UNTI", "LOKA", "BANANA"}},  // Jw (and Su for PEPAYA), Su, Mk, Mk, En
      {"MANGGA", {"PELEM", "POH", "TAIPA", "MANGO"}},
      {"NANAS", {"GANAS", "PINEAPPLE"}},
      {"NANGKA", {"PANASA", "JACKFRUIT"}},
      {"BELIMBING", {"BLIMBING", "STARFRUIT"}},
      {"DURIAN", {"DUREN"}},
      {"PEPAYA", {"KATES", "GEDANG", "PAPAYA"}},
      {"JERUK", {"LEMO", "LIMAU", "ORANGE"}},
      {"JERUK NIPIS", {"LIME"}},
      {"APEL", {"APPLE"}},
      {"ANGGUR", {"GRAPE", "GRAPES"}},
      {"SEMANGKA", {"SEMONGKO", "SAMANGKA", "WATERMELON"}},
      {"MANGGIS", {"MANGOSTEEN"}},
      {"LENGKENG", {"LONGAN"}},
      {"ALPUKAT", {"APOKAT", "ADPOKAT", "AVOCADO"}},
      {"JAMBU", {"GUAVA"}},
      {"JAMBU BIJI", {"JAMBU KLUTUK", "JAMBU BATU"}},
      {"BUAH NAGA", {"DRAGON FRUIT"}},
      {"SIRSAK", {"NANGKA BELANDA", "SIRSAT", "SOURSOP"}},
      {"DELIMA", {"POMEGRANATE"}},
      {"MARKISA", {"PASSION FRUIT"}},
      {"ASAM", {"TAMARIND"}},
      {"ASEM", {"ASAM"}},
      {"KELAPA", {"KLAPA", "KALAPA", "NYIUR", "DEGAN", "COCONUT", "KALUKU"}},
      {"TOMAT", {"TOMATO"}},
      {"WORTEL", {"CARROT"}},
      {"BAYAM", {"BAYEM", "SPINACH"}},
      {"KANGKUNG", {"KANGKONG"}},
      {"BROKOLI", {"BROCCOLI"}},
      {"SELADA", {"SLADA", "LETTUCE"}},
      {"PAKCOY", {"PAKCHOY", "BOK CHOY"}},
      {"KACANG PANJANG", {"LANJARAN"}},
      {"TIMUN", {"KETIMUN", "BONTENG", "CUCUMBER"}},
      {"PARE", {"PARIA"}},
      {"DAUN SINGKONG", {"DAUN UBI"}},
      {"KOL", {"KUBIS", "CABBAGE"}},
      {"SELEDRI", {"SLEDRI", "CELERY"}},
      {"SINGKONG", {"POHONG", "SAMPEU", "KASPE", "CASSAVA", "TIWUL", "GAPLEK"}},
      {"UBI", {"TELO", "HUI", "LAME", "GEMBILI", "UWI"}},
      {"UBI JALAR", {"SWEET POTATO"}},
      {"KENTANG", {"POTATO"}},
      {"JAGUNG", {"JAGONG", "BATARA", "CORN", "NASI JAGUNG"}},
      {"BAWANG", {"ONION"}},
      {"BAWANG MERAH", {"BRAMBANG", "SHALLOT"}},
      {"BAWANG PUTIH", {"GARLIC"}},
      {"LOBAK", {"RADISH"}},
      {"TALAS", {"KELADI", "TARO", "TALEUS", "TALES"}},
      {"BENGKUANG", {"BENGKOANG", "BESUSU"}},
      {"KACANG TANAH", {"SUUK", "PEANUT"}},
      {"BUAH", {"WOH", "BUAH BUAHAN", "FRUIT"}},

      // ---- what is eaten and drunk
      {"GARAM", {"UYAH", "SALT"}},
      {"GULA", {"SUGAR", "GULA JAWA", "GULA AREN", "GULA MERAH", "GULA BEUREUM"}},
      {"MERICA", {"MRICA", "PEPPER"}},
      {"CABAI", {"LOMBOK", "CENGEK", "RAWIT", "LADA", "CHILI", "CHILLI"}},  // Jw, Su, -, Md, En
      {"JAHE", {"JAE", "GINGER"}},
      {"KUNYIT", {"KUNIR", "KONENG", "TURMERIC"}},
      {"LENGKUAS", {"LAJA"}},
      {"KEMIRI", {"MIRI"}},
      {"SEREH", {"SEREI", "SERAI", "LEMONGRASS"}},
      {"MICIN", {"VETSIN", "MECIN"}},
      {"SAMBAL", {"SAMBEL"}},
      {"TEH", {"TEA", "ENTEH", "WEDANG TEH"}},
      {"KOPI", {"COFFEE", "KOPI SUSU", "WEDANG KOPI"}},
      {"SUSU", {"MILK", "SUSU COKLAT", "SUSU COKELAT"}},
      {"AIR PUTIH", {"AIR MINERAL", "AIR MINUM", "AQUA", "MINERAL WATER", "BANYU PUTIH", "CAI HERANG"}},
      {"AIR", {"BANYU", "CAI", "TOYA", "WATER", "JENE"}},
      {"JUS", {"JUICE", "JUS BUAH", "SMOOTHIE"}},
      {"ES", {"ICE"}},
      {"ES BATU", {"ICE CUBE"}},
      {"ES KRIM", {"ICE CREAM"}},
      {"ES TEH", {"TEH ES", "ES TEH MANIS", "ICED TEA", "THAI TEA"}},
      {"ES KELAPA", {"ES KELAPA MUDA"}},
      {"SIRUP", {"SYRUP"}},
      {"TELUR", {"TELOR", "ENDOG", "BAYAO", "EGG", "ENDOK", "ENDHOG"}},
      {"OMELET", {"OMLET", "OMELETTE"}},
      {"ORAK ARIK", {"TELUR ORAK ARIK", "SCRAMBLED EGG"}},
      {"TELUR CEPLOK", {"SUNNY SIDE UP"}},
      {"NUGGET", {"NUGET"}},
      {"MARTABAK", {"MARTABAK TELUR"}},
      {"KERUPUK", {"KRUPUK", "CRACKERS", "KARUPUK"}},
      {"TEMPE", {"TEMPEH", "TEMPE GORENG"}},
      {"TAHU", {"TOFU", "TAHU GORENG", "TAHU ISI", "GEHU"}},
      {"BAKWAN", {"BALA BALA", "OTE OTE"}},
      {"MENDOAN", {"TEMPE MENDOAN"}},
      {"GORENGAN", {"CIRENG", "COMRO", "MISRO"}},
      {"PISANG GORENG", {"PISGOR", "GORENG PISANG"}},
      {"AYAM GORENG", {"AYAM GEPREK", "AYAM PENYET"}},
      {"KENTANG GORENG", {"FRENCH FRIES", "FRIES"}},
      {"NASI GORENG", {"FRIED RICE"}},
      {"NASI", {"SEGA", "SEKUL", "SANGU", "KANRE", "RICE", "NASI LIWET", "SEGO"}},
      {"NASI UDUK", {"NASI LEMAK"}},
      {"BUBUR", {"BUBUR AYAM", "BUBUR NASI", "PORRIDGE"}},
      {"KETUPAT", {"KUPAT"}},
      {"LONTONG", {"BURASA", "BURAS", "LONTONG BALAP"}},
      {"BIHUN", {"MIHUN"}},
      {"SERABI", {"SURABI", "SRABI"}},
      {"BAKSO", {"PENTOL", "MEATBALL", "MEATBALLS", "CUANKI"}},
      {"SOTO", {"COTO", "SROTO", "SOTO AYAM", "SOTO BETAWI", "SOTO BANDUNG"}},
      {"MIE", {"MI", "BAKMI", "NOODLE", "NOODLES"}},
      {"MIE KUAH", {"MIE REBUS", "MIE GODOG", "BAKMI GODOG", "MIE KOCOK", "MIE SOP"}},
      {"SOP", {"SOP AYAM", "SOP IGA", "SOP BUNTUT", "SAYUR SOP", "SOP KONRO", "SOUP"}},
      {"SUP", {"SUP AYAM"}},
      {"GULAI", {"GULE", "KARI"}},
      {"SAYUR LODEH", {"LODEH"}},
      {"SAYUR", {"SAYURAN", "VEGETABLE", "LALAP", "LALAPAN"}},
      {"MAKANAN", {"PANGANAN", "FOOD"}},
      {"ROTI", {"ROTI TAWAR", "BREAD"}},
      {"GANDUM", {"WHEAT"}},
      {"BERAS", {"WOS", "BEAS"}},
      {"PERMEN", {"CANDY"}},
      {"COKELAT", {"CHOCOLATE"}},
      {"MADU", {"HONEY"}},
      {"KUE", {"KUEH", "CAKE", "COOKIES", "BIKA AMBON"}},
      {"KUE ULANG TAHUN", {"BIRTHDAY CAKE"}},
      {"KUE TART", {"TART"}},
      {"BOLU", {"KUE BOLU", "BOLU MERANTI"}},
      {"DONAT", {"DONUT", "DOUGHNUT"}},
      {"SOSIS", {"SAUSAGE"}},
      {"SPAGETI", {"SPAGHETTI", "SPAGETTI"}},

      // ---- the house and what is in it
      {"KOMPOR", {"TUNGKU", "HAWU", "ANGLO", "STOVE"}},
      {"PANCI", {"DANDANG", "POT", "SEENG", "KENDIL"}},
      {"WAJAN", {"TEFLON", "WOK", "PAN", "KATEL"}},
      {"PISAU", {"LADING", "PESO", "PISO", "KNIFE"}},
      {"TALENAN", {"TELENAN", "CUTTING BOARD"}},
      {"COBEK", {"ULEKAN", "COET", "MUTU", "ULEG ULEG", "MUTHU"}},
      {"PIRING", {"PLATE"}},
      {"SENDOK", {"SPOON", "IRUS"}},
      {"GARPU", {"FORK"}},
      {"GELAS", {"GLASS"}},
      {"MANGKUK", {"BOWL"}},
      {"CANGKIR", {"CUP", "MUG"}},
      {"KULKAS", {"LEMARI ES", "FRIDGE", "REFRIGERATOR"}},
      {"FREEZER", {"FREZER"}},
      {"SUTIL", {"SODET", "CUKIL", "SOTHIL"}},
      {"RICE COOKER", {"PENANAK NASI", "MAGIC JAR"}},
      {"MAGIC COM", {"MEJIKOM"}},
      {"KIPAS ANGIN", {"FAN"}},
      {"SETRIKA", {"SETLIKA", "STRIKA", "GOSOKAN", "IRON", "SETRIKAAN"}},
      {"LAMPU", {"LAMP", "LIGHT"}},
      {"TV", {"TIPI", "TIVI", "TELEVISION"}},
      {"AC", {"PENDINGIN RUANGAN", "AIR CONDITIONER"}},
      {"MESIN CUCI", {"WASHING MACHINE"}},
      {"KOMPUTER", {"COMPUTER", "PC"}},
      {"HP", {"HENPON", "ANDROID", "HP ANDROID", "PHONE", "MOBILE PHONE"}},
      {"HAPE", {"HENPON"}},
      {"TELEPON", {"TELEPHONE"}},
      {"SAPU", {"SAPU IJUK", "BROOM"}},
      {"LAP", {"KAIN LAP", "SERBET", "GOMBAL"}},
      {"KEMOCENG", {"KEMONCENG", "SULAK"}},
      {"VACUUM CLEANER", {"VAKUM"}},
      {"EMBER", {"TIMBA", "BUCKET"}},
      {"SIKAT", {"BRUSH"}},
      {"SABUN", {"SOAP"}},
      {"GAYUNG", {"CIDUK", "SIWUR"}},
      {"BAK MANDI", {"BAK", "BATHTUB", "JEDING", "KOLAH"}},
      {"HANDUK", {"ANDUK", "TOWEL"}},
      {"CERMIN", {"KACA", "MIRROR", "EUNTEUNG"}},
      {"KLOSET", {"CLOSET", "TOILET"}},
      {"WC", {"TOILET", "JAMBAN", "KAKUS", "KAMAR KECIL"}},
      {"TOILET", {"KAMAR MANDI", "KAMAR KECIL"}},
      {"SHOWER", {"PANCURAN"}},
      {"SIKAT GIGI", {"TOOTHBRUSH"}},
      {"PASTA GIGI", {"TOOTHPASTE"}},
      {"KASUR", {"SPRING BED", "TEMPAT TIDUR", "BED", "TILAM"}},
      {"BANTAL", {"PILLOW"}},
      {"SELIMUT", {"KEMUL", "SIMBUT", "BLANKET"}},
      {"SARUNG", {"SARONG"}},
      {"PIAMA", {"PAJAMAS", "PYJAMAS"}},
      {"KELAMBU", {"MOSQUITO NET"}},
      {"KURSI", {"KORSI", "CHAIR"}},
      {"MEJA", {"MEJO", "TABLE"}},
      {"LEMARI", {"ALMARI", "LEMARI BAJU", "CUPBOARD", "WARDROBE"}},
      {"KARPET", {"PERMADANI", "CARPET"}},
      {"JAM", {"CLOCK"}},
      {"JAM TANGAN", {"WATCH"}},
      {"FOTO", {"POTO", "FOTO KELUARGA", "PHOTO"}},
      {"LUKISAN", {"PAINTING"}},
      {"GORDEN", {"GORDIN", "HORDENG", "TIRAI", "CURTAIN", "KORDEN"}},
      {"VAS BUNGA", {"POT BUNGA", "VASE"}},
      {"TIKAR", {"KLASA", "SAMAK"}},
      {"KARDUS", {"DUS", "KOTAK KARDUS", "BOX"}},
      {"DADU", {"DICE"}},
      {"BATA", {"BATA MERAH", "BRICK"}},
      {"KOPER", {"SUITCASE"}},
      {"SUMPIT", {"CHOPSTICK", "CHOPSTICKS"}},
      {"SEDOTAN", {"STRAW"}},
      {"CENTONG", {"ENTONG", "CENTONG NASI", "SINDUK", "ENTHONG"}},
      {"NAMPAN", {"BAKI", "TRAY"}},
      {"TANGAN", {"HAND", "LEUNGEUN"}},

      // ---- school, work and money
      {"PENSIL", {"PENCIL", "POTLOT"}},
      {"PULPEN", {"BALPOIN", "PEN"}},
      {"PENGHAPUS", {"SETIP", "STIP", "ERASER"}},
      {"PENGGARIS", {"MISTAR", "RULER", "GARISAN"}},
      {"SPIDOL", {"MARKER"}},
      {"RAUTAN", {"SERUTAN", "PERAUT", "SHARPENER"}},
      {"TIPEX", {"TIP EX", "TIPEKS"}},
      {"BUKU", {"BOOK"}},
      {"TAS", {"TAS SEKOLAH", "BAG", "BACKPACK"}},
      {"BEKAL", {"KOTAK BEKAL", "SANGU"}},
      {"BOTOL MINUM", {"TUMBLER", "TEMPAT MINUM", "BOTOL AIR", "BOTOL"}},
      {"KOTAK MAKAN", {"LUNCH BOX"}},
      {"KOTAK PENSIL", {"PENCIL CASE"}},
      {"UANG", {"DUIT", "DOKU", "FULUS", "HEPENG", "MONEY"}},
      {"UANG JAJAN", {"POCKET MONEY"}},
      {"PAPAN TULIS", {"WHITEBOARD", "BLACKBOARD"}},
      {"KAPUR", {"CHALK"}},
      {"POLISI", {"POLANTAS", "POLIS", "POLICE", "PAK POLISI"}},
      {"TENTARA", {"ABRI", "PRAJURIT", "TENTERA", "SOLDIER", "ARMY", "PAK TENTARA"}},
      {"SATPAM", {"SEKURITI"}},
      {"PERAWAT", {"JURU RAWAT", "NURSE", "MANTRI"}},
      {"DOKTER", {"DOKTOR", "DOCTOR"}},
      {"DOKTER GIGI", {"DENTIST"}},
      {"GURU", {"PAK GURU", "BU GURU", "CIKGU", "TEACHER"}},
      {"PRAMUGARI", {"PRAMUGARA", "STEWARDESS", "FLIGHT ATTENDANT"}},
      {"PEMADAM KEBAKARAN", {"PEMADAM API", "FIREFIGHTER", "FIREMAN"}},
      {"PNS", {"ASN", "PEGAWAI NEGERI"}},
      {"HANSIP", {"LINMAS"}},
      {"KOKI", {"JURU MASAK", "TUKANG MASAK", "CHEF", "COOK"}},
      {"BIDAN", {"MIDWIFE"}},
      {"APOTEKER", {"PHARMACIST"}},
      {"CLEANING SERVICE", {"PETUGAS KEBERSIHAN"}},
      {"RESEPSIONIS", {"RECEPTIONIST"}},
      {"KASIR", {"CASHIER"}},
      {"ASTRONOT", {"ASTRONAUT"}},
      {"INSINYUR", {"ENGINEER"}},
      {"PRESIDEN", {"PRESIDENT"}},
      {"PEMAIN BOLA", {"PESEPAK BOLA", "PEMAIN SEPAK BOLA", "FOOTBALLER"}},
      {"ARTIS", {"SELEBRITI", "AKTOR", "AKTRIS"}},
      {"YOUTUBER", {"CONTENT CREATOR", "KONTEN KREATOR"}},
      {"PENYANYI", {"SINGER"}},
      {"ATLET", {"ATLIT", "ATHLETE"}},
      {"PENGUSAHA", {"WIRAUSAHA", "PEBISNIS", "BUSINESSMAN"}},
      {"KARTU", {"CARD"}},
      {"KARTU ATM", {"KARTU DEBIT"}},
      {"KARTU KREDIT", {"CREDIT CARD"}},
      {"KTP", {"E KTP"}},
      {"STRUK", {"RECEIPT"}},
      {"RECEH", {"UANG RECEH"}},
      {"KUITANSI", {"KWITANSI"}},
      {"TIKET", {"KARCIS", "TICKET"}},
      {"KOIN", {"COIN"}},

      // ---- clothes and things worn
      {"SEPATU", {"SEPATU KETS", "KETS", "SHOES", "SAPATU"}},
      {"SANDAL", {"TEKLEK", "SANDALS", "BAKIAK"}},
      {"KAUS KAKI", {"SOCKS"}},
      {"TOPI", {"HAT", "CAP"}},
      {"HELM", {"HELMET"}},
      {"KERUDUNG", {"KUDUNG", "TIUNG"}},
      {"KACAMATA", {"KACA MATA", "GLASSES", "SUNGLASSES"}},
      {"JAKET", {"JACKET", "HOODIE"}},
      {"MANTEL", {"MANTOL"}},
      {"JAS HUJAN", {"RAINCOAT"}},
      {"SEPATU BOT", {"BOOTS"}},
      {"PONCO", {"PONCHO"}},
      {"PAYUNG", {"UMBRELLA"}},
      {"CINCIN", {"ALI ALI", "RING"}},
      {"KALUNG", {"NECKLACE"}},
      {"GELANG", {"BRACELET"}},
      {"ANTING", {"SUWENG", "EARRING", "EARRINGS"}},
      {"EMAS", {"GOLD", "MAS"}},
      {"PERAK", {"SILVER"}},
      {"BERLIAN", {"DIAMOND"}},
      {"MUTIARA", {"PEARL"}},
      {"MAHKOTA", {"CROWN"}},

      // ---- getting about
      {"SEPEDA", {"PIT", "KERETA ANGIN", "SAPEDA", "BICYCLE", "BIKE"}},
      {"MOTOR", {"KERETA", "KRETA", "HONDA", "MOTORCYCLE", "MOTORBIKE", "MONTOR"}},  // Md: a motorbike is a kereta
      {"MOGE", {"MOTOR GEDE"}},
      {"MOBIL", {"OTO", "CAR"}},
      {"BUS", {"BUSWAY", "TRANSJAKARTA", "METROMINI", "KOPAJA", "TJ"}},
      {"ANGKOT", {"PETE PETE", "SUDAKO", "MIKROLET", "OPLET", "ANGKUTAN KOTA", "ANGDES", "COLT", "BEMO", "ELF"}},
      {"TAKSI", {"TAXI", "TAKSI ONLINE", "GOCAR", "GRABCAR"}},
      {"OJEK", {"RBT", "OJEG"}},
      {"OJOL", {"GRAB", "OJEK ONLINE"}},
      {"BECAK", {"BETOR", "BENTOR"}},
      {"KERETA API", {"SEPUR", "TRAIN"}},
      {"KRL", {"COMMUTER LINE", "KERETA LISTRIK", "COMMUTER"}},
      {"PESAWAT", {"MONTOR MABUR", "KAPAL UDARA", "PLANE", "AIRPLANE", "AEROPLANE"}},
      {"KAPAL", {"PINISI", "KAPAL MOTOR", "KAPAL PESIAR", "SHIP"}},
      {"PERAHU",
       {"LOPI", "JOLLORO", "KATINTING", "JUKUNG", "PERAHU MOTOR", "PERAHU NELAYAN", "BOAT", "PARAHU", "PRAHU"}},
      {"SPEEDBOAT", {"SPEED"}},
      {"KAPAL SELAM", {"SUBMARINE"}},
      {"HELIKOPTER", {"HELICOPTER"}},
      {"ROKET", {"ROCKET"}},
      {"PARASUT", {"PARACHUTE"}},
      {"TRUK", {"TRONTON", "TRUCK"}},
      {"DELMAN", {"BENDI", "SADO", "KERETA KUDA", "ANDONG", "DOKAR"}},
      {"BAJAJ", {"BAJAY"}},
      {"LAMPU LALU LINTAS", {"TRAFFIC LIGHT", "BANGJO", "STOPAN", "LAMPU SETOPAN"}},
      {"LAMPU MERAH", {"TRAFFIC LIGHT", "BANGJO", "STOPAN", "LAMPU SETOPAN"}},
      {"RAMBU", {"PLANG"}},
      {"ZEBRA CROSS", {"PENYEBERANGAN", "PENYEBRANGAN"}},
      {"POLISI TIDUR", {"SPEED BUMP"}},
      {"TROTOAR", {"TROTOIR", "SIDEWALK"}},
      {"HALTE", {"SHELTER", "BUS STOP"}},

      // ---- places
      {"PANTAI", {"PANTE", "BEACH", "PANTAI LOSARI"}},
      {"GUNUNG", {"PUNCAK", "PEGUNUNGAN", "MOUNTAIN"}},
      {"KEBUN BINATANG", {"TAMAN SAFARI", "ZOO"}},
      {"DANAU", {"TELAGA", "SITU", "RANU", "LAKE", "DANAU TOBA"}},
      {"TAMAN", {"TAMAN KOTA", "PARK"}},
      {"MUSEUM", {"MUSIUM"}},
      {"KOLAM RENANG", {"SWIMMING POOL"}},
      {"AIR TERJUN", {"CURUG", "COBAN", "GROJOGAN", "WATERFALL"}},
      {"KAMPUNG", {"DESA", "KAMPUNG HALAMAN", "LEMBUR"}},
      {"JOGJA", {"YOGYA", "YOGYAKARTA", "JOGJAKARTA"}},
      {"KANTIN", {"CANTEEN"}},
      {"PERPUSTAKAAN", {"LIBRARY"}},
      {"LAPANGAN", {"FIELD", "HALAMAN", "HALAMAN SEKOLAH"}},
      {"MUSHOLA", {"MUSHALA", "MUSHOLLA", "SURAU", "LANGGAR"}},
      {"AULA", {"HALL"}},
      {"PASAR", {"PAJAK", "PEKEN", "PASA", "MARKET"}},  // Md, Jw, Mk, En
      {"WARUNG", {"KEDE", "KEDAI", "WARTEG"}},
      {"TOKO", {"TOKO KELONTONG", "SHOP", "STORE"}},
      {"MINIMARKET", {"ALFAMIDI"}},
      {"OLSHOP", {"TOKOPEDIA", "LAZADA", "BELANJA ONLINE"}},

      // ---- what people do
      {"TIDUR", {"BOBO", "BOBOK", "TURU", "SARE", "MOLOR", "TIDUR SIANG", "SLEEP", "NAP"}},
      {"REBAHAN", {"LEYEH LEYEH", "GOLER GOLER", "GOLEKAN"}},
      {"BERTEDUH", {"NGEYUP", "NGIUHAN"}},
      {"HUJAN", {"UJAN", "UDAN", "RAIN", "RAINY"}},
      {"MINUM TEH", {"NGETEH"}},
      {"SHOLAT", {"SHALAT", "SOLAT", "SHOLAT SUBUH", "SHOLAT ISYA", "SALAT", "SUBUHAN"}},
      {"BERDOA", {"DOA", "PRAY", "NGADOA"}},
      {"MANDI", {"ADUS", "IBAK", "MANDI PAGI", "SHOWER"}},
      {"CUCI MUKA", {"RAUP", "BASUH MUKA", "SIBEUNGEUT"}},
      {"SARAPAN", {"MAKAN PAGI", "NYARAP", "SASARAP", "SARAPAN PAGI", "BREAKFAST"}},
      {"OLAHRAGA", {"OLAH RAGA", "SENAM", "JOGGING", "LARI PAGI", "EXERCISE", "WORKOUT"}},
      {"MENGGELIAT", {"NGULET", "PEREGANGAN", "STRETCHING"}},
      {"RAPIKAN KASUR", {"RAPIIN KASUR", "MERAPIKAN KASUR", "BERESKAN KASUR", "BERESIN KASUR"}},
      {"MATIKAN LAMPU", {"MATIIN LAMPU", "MEMATIKAN LAMPU", "MATENI LAMPU", "PAREUMKEUN LAMPU"}},
      {"MEMBACA", {"BACA", "READING"}},
      {"BERENANG", {"NGOJAY", "NGLANGI", "SWIMMING"}},
      {"BERJEMUR", {"PANAS PANASAN", "SUNBATHING"}},
      {"PIKNIK", {"PICNIC"}},
      {"FOTO FOTO", {"SELFIE", "BERFOTO"}},
      {"MEMANCING", {"FISHING"}},
      {"LIBURAN", {"HOLIDAY", "VACATION"}},
      {"PULANG KAMPUNG", {"BALIK KAMPUNG", "PULKAM"}},
      {"NONTON TV", {"MENONTON TV", "LIHAT TV"}},
      {"NGOBROL", {"NGERUMPI", "CERITA CERITA", "MENGOBROL", "KOMBUR", "CAKAP CAKAP", "CHATTING"}},
      {"MELAMUN", {"NGALAMUN"}},
      {"MAIN GAME", {"NGEGAME", "MAIN GIM", "GAME", "GAMING", "PLAY GAME"}},
      {"DENGAR MUSIK", {"DENGERIN MUSIK", "MENDENGARKAN MUSIK", "DENGAR LAGU", "LISTEN TO MUSIC"}},
      {"MINUM OBAT", {"MAKAN OBAT", "NGINUM OBAT", "TAKE MEDICINE"}},
      {"ISTIRAHAT", {"REHAT", "REST"}},
      {"KE DOKTER", {"PERGI KE DOKTER", "PERIKSA KE DOKTER"}},
      {"KEROKAN", {"DIKEROK"}},
      {"PIJAT", {"PIJIT", "URUT", "DIPIJAT", "MASSAGE", "PIJET", "DIPIJIT"}},
      {"IZIN", {"IJIN"}},

      // ---- the body
      {"HIDUNG", {"IDUNG", "IRUNG", "NOSE"}},
      {"MULUT", {"MOUTH"}},
      {"PIPI", {"CHEEK"}},
      {"ALIS", {"EYEBROW"}},
      {"BIBIR", {"LAMBE", "BIWIR", "LIPS"}},
      {"DAHI", {"BATHUK", "TARANG", "FOREHEAD"}},
      {"DAGU", {"CHIN"}},
      {"TELINGA", {"KUPING", "EAR", "CEULI"}},
      {"MATA", {"MRIPAT", "EYE", "EYES", "PANON"}},
      {"GIGI", {"UNTU", "TEETH", "TOOTH", "HUNTU"}},
      {"DARAH", {"GETIH", "BLOOD"}},

      // ---- the sky, the weather and the world outside
      {"MATAHARI", {"SRENGENGE", "PANONPOE", "SURYA", "SUN"}},
      {"BULAN", {"REMBULAN", "WULAN", "MOON"}},
      {"BINTANG", {"LINTANG", "BENTANG", "STAR"}},
      {"AWAN", {"MEGA", "CLOUD"}},
      {"PELANGI", {"BIANGLALA", "KATUMBIRI", "RAINBOW"}},
      {"PETIR", {"GLEDEK", "GELEDEK", "BLEDEK", "GUNTUR", "HALILINTAR", "THUNDER", "LIGHTNING", "GELAP"}},
      {"KILAT", {"LIGHTNING"}},
      {"LAYANGAN", {"LAYANG LAYANG", "LANGLANGAN", "KITE"}},
      {"SATELIT", {"SATELLITE"}},
      {"API", {"GENI", "SEUNEU", "FIRE"}},
      {"CERAH", {"TERANG", "SUNNY"}},
      {"PANAS", {"GERAH", "SUMUK", "HOT"}},
      {"MENDUNG", {"CLOUDY"}},
      {"BERAWAN", {"CLOUDY"}},
      {"BERANGIN", {"WINDY"}},
      {"ANGIN", {"ANGIN KENCANG", "WIND"}},
      {"BADAI", {"STORM", "THUNDERSTORM"}},
      {"GERIMIS", {"GRIMIS", "RINTIK RINTIK", "DRIZZLE", "RIRIWIS"}},
      {"DINGIN", {"ADEM", "TIIS", "COLD"}},
      {"SALJU", {"SNOW"}},
      {"KABUT", {"FOG", "PEDHUT", "HALIMUN"}},
      {"LEMBAP", {"LEMBAB", "HUMID"}},
      {"BUMI", {"EARTH"}},
      {"PASIR", {"WEDI", "KEUSIK", "SAND"}},
      {"KERANG", {"SHELL", "REMIS"}},
      {"OMBAK", {"WAVE", "WAVES"}},
      {"LAUT", {"SEGARA", "SEA"}},
      {"KARANG", {"CORAL"}},
      {"ISTANA PASIR", {"SANDCASTLE"}},
      {"PELAMPUNG", {"BAN PELAMPUNG", "BUOY"}},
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
      {"MAWAR", {"ROSE"}},
      {"MELATI", {"JASMINE"}},
      {"ANGGREK", {"ORCHID"}},
      {"TERATAI", {"LOTUS"}},
      {"RAFLESIA", {"RAFFLESIA"}},
      {"BUNGA MATAHARI", {"SUNFLOWER"}},
      {"BENDERA", {"FLAG"}},
      {"LIPSTIK", {"GINCU", "LIPSTICK"}},

      // ---- play and sport
      {"BOLA", {"BAL", "BALL"}},
      {"KELERENG", {"NEKER", "KENEKER", "MARBLE", "GULI", "GUNDU"}},
      {"BALON", {"BALLOON"}},
      {"BONEKA", {"DOLL"}},
      {"RODA", {"BAN", "WHEEL"}},
      {"PETAK UMPET", {"DELIKAN", "HIDE AND SEEK", "JETUNGAN", "UCING SUMPUT"}},
      {"LOMPAT TALI", {"KARET", "LOMPAT KARET"}},
      {"CONGKLAK", {"DAKON", "CONGKAK"}},
      {"GOBAK SODOR", {"GALAH ASIN", "GALASIN", "GALAH PANJANG"}},
      {"ENGKLEK", {"SONDAH", "TAPLAK", "TENG TENG"}},
      {"GASING", {"GANGSING"}},
      {"SEPAK BOLA", {"BAL BALAN", "MAIN BOLA", "BOLA KAKI", "FOOTBALL", "SOCCER"}},
      {"BASKET", {"BASKETBALL"}},
      {"VOLI", {"VOLLEY", "VOLLEYBALL"}},
      {"TENIS", {"TENNIS"}},
      {"TENIS MEJA", {"PING PONG", "TABLE TENNIS"}},
      {"SEPAK TAKRAW", {"TAKRAW"}},
      {"RENANG", {"SWIMMING"}},
      {"DAYUNG", {"ROWING"}},
      {"POLO AIR", {"WATER POLO"}},
      {"KANO", {"CANOE"}},
      {"SNORKELING", {"SNORKEL"}},
      {"SKI AIR", {"WATER SKI"}},
      {"RAKET", {"RACKET"}},
      {"PEMUKUL", {"BAT"}},
      {"BARBEL", {"BARBELL"}},
      {"GAWANG", {"GOAL"}},
      {"TALI", {"ROPE"}},
      {"GITAR", {"GUITAR"}},
      {"SERULING", {"FLUTE"}},
      {"BIOLA", {"VIOLIN"}},
      {"TEROMPET", {"TRUMPET", "TROMPET"}},
      {"HARMONIKA", {"HARMONICA"}},
      {"UKULELE", {"UKELELE"}},

      // ---- tools and other things
      {"GUNTING", {"SCISSORS"}},
      {"JARUM", {"DOM", "NEEDLE"}},
      {"SILET", {"RAZOR"}},
      {"PAKU", {"NAIL"}},
      {"GOLOK", {"BEDOG"}},
      {"PARANG", {"BENDO"}},
      {"ARIT", {"CELURIT", "CLURIT", "SICKLE"}},
      {"PEDANG", {"SWORD"}},
      {"KAPAK", {"KAMPAK", "AXE"}},
      {"DURI", {"THORN", "CUCUK"}},
      {"GERGAJI", {"GERAJI", "SAW", "GRAJI"}},
      {"TOMBAK", {"SPEAR"}},
      {"KACA", {"BELING", "PECAHAN KACA"}},
      {"PALU", {"HAMMER", "GANDEN"}},
      {"OBENG", {"SCREWDRIVER"}},
      {"TANG", {"PLIERS"}},
      {"BOR", {"DRILL"}},
      {"METERAN", {"METER"}},
      {"PAHAT", {"TATAH", "CHISEL"}},
      {"AMPLAS", {"SANDPAPER"}},
      {"KETAM", {"PASAH"}},
      {"KUNCI", {"KUNCI PAS", "KEY", "KEYS"}},
      {"CANGKUL", {"PACUL", "HOE"}},
      {"DOMPET", {"WALLET"}},
      {"REMOT", {"REMOT TV"}},
      {"CHARGER", {"CASAN", "CASAN HP", "CHARGER HP"}},
      {"LILIN", {"CANDLE"}},
      {"KADO", {"GIFT", "PRESENT"}},
      {"TOPI ULTAH", {"TOPI ULANG TAHUN"}},
      {"HIASAN", {"DEKORASI", "DECORATION"}},
      {"PITA", {"RIBBON"}},
      {"BADUT", {"CLOWN"}},
      {"LAMPU MINYAK", {"SENTIR", "DAMAR", "TEPLOK", "LAMPU TEPLOK", "CEMPOR"}},
      {"SENTER", {"FLASHLIGHT", "TORCH"}},
      {"OBOR", {"TORCH", "COLOK"}},
      {"BOHLAM", {"BOLAM", "BULB"}},
      {"LENTERA", {"LANTERN"}},
      {"KOREK API", {"JEGRES", "MATCHES", "LIGHTER", "MANCIS"}},
      {"OBAT", {"MEDICINE", "UBAR"}},
      {"PLESTER", {"PLASTER"}},
      {"MASKER", {"MASK"}},
      {"SALEP", {"ZALF", "OINTMENT"}},
      {"PARASETAMOL", {"PANADOL", "BODREX"}},
      {"MINYAK KAYU PUTIH", {"KAYU PUTIH"}},
      {"BALSEM", {"BALSAM", "BALM"}},
      {"PERBAN", {"BANDAGE"}},
      {"TERMOMETER", {"THERMOMETER"}},
      {"BETADINE", {"OBAT MERAH"}},
      {"ALKOHOL", {"ALCOHOL"}},
      {"DETERJEN", {"SOKLIN", "DAIA", "ATTACK", "DETERGENT"}},
      {"PEWANGI", {"MOLTO", "DOWNY"}},
      {"PEMUTIH", {"BAYCLIN", "BLEACH"}},
      {"BASKOM", {"WASKOM", "BASIN"}},
      {"JEMURAN", {"JEMURAN BAJU"}},

      // ---- more names of listed answers
      {"BANDENG", {"BOLU", "IKAN BANDENG", "IKAN BOLU"}},  // Mk: a milkfish is a bolu
      {"TONGKOL", {"IKAN TONGKOL"}},
      {"GURAME", {"IKAN GURAME", "GURAMEH"}},
      {"MUJAIR", {"MUJAER", "IKAN MUJAIR", "IKAN MUJAER"}},
      {"TUNA", {"IKAN TUNA"}},
      {"KAKAP", {"IKAN KAKAP"}},
      {"SALMON", {"IKAN SALMON"}},
      {"BAWAL", {"IKAN BAWAL"}},
      {"PATIN", {"IKAN PATIN"}},
      {"KEMBUNG", {"IKAN KEMBUNG", "KATOMBO"}},
      {"TERI", {"IKAN TERI", "TERI MEDAN"}},
      {"CAKALANG", {"IKAN CAKALANG"}},
      {"TOPLES", {"STOPLES"}},
      {"PEYEK", {"REMPEYEK"}},
      {"RUGBI", {"RUGBY"}},
      {"BISBOL", {"BASEBALL"}},
      {"KERAN", {"KRAN"}},
      {"MAIN PASIR", {"BERMAIN PASIR"}},
      {"MAIN AIR", {"BERMAIN AIR"}},
      {"MINUM AIR", {"MINUM AIR PUTIH"}},
      {"KEONG", {"KEONG SAWAH"}},

      // ---- and more, for the players of every region
      {"MARTABAK MANIS", {"TERANG BULAN"}},
      {"GENDANG", {"KENDANG"}},
      {"LILI", {"LILY"}},
      {"OVEN", {"MICROWAVE"}},
      {"MAIN", {"ULIN", "DOLANAN"}},  // Su, Jw: DOLANAN HP is MAIN HP
      {"BANDO", {"HEADBAND"}},
      {"HEADSET", {"EARPHONE", "EARPHONES"}},
      {"SANDAL JEPIT", {"FLIP FLOP", "FLIP FLOPS"}},
      {"TEKO", {"CEREK", "CERET", "KETTLE"}},
      {"MIE AYAM", {"CHICKEN NOODLE"}},
      {"ES KOPI", {"ICED COFFEE", "ES KOPI SUSU", "COLD BREW"}},
      {"BOBA", {"BUBBLE TEA"}},
      {"SODA", {"COCA COLA", "COLA", "COKE", "SPRITE", "FANTA"}},
      {"SEPEDA LISTRIK", {"E BIKE"}},
      {"SKUTER", {"SCOOTER"}},
      {"SKUTER LISTRIK", {"ELECTRIC SCOOTER"}},
      {"MOBIL MOBILAN", {"TAMIYA"}},
      {"BERKABUT", {"FOGGY"}},
      {"RAKIT", {"GETHEK"}},
      {"BIJI", {"SIKI", "WIJI", "SEED"}},
      {"AKAR", {"OYOT", "ROOT"}},
      {"DAHAN", {"PANG", "BRANCH"}},
      {"DAUN", {"GODONG", "LEAF"}},
      {"PETROMAKS", {"STRONGKENG", "PETROMAK"}},
      {"KOLAK", {"KOLEK"}},
      {"TEBU", {"TIWU", "SUGARCANE"}},
      {"DODOL", {"JENANG"}},
      {"KANCIL", {"PEUCANG"}},
      {"BIAWAK", {"MENYAWAK", "BAYAWAK"}},
      {"TOKEK", {"TOKE"}},
      {"RENGGINANG", {"RANGGINANG"}},
      {"CUCI KAKI", {"WISUH SIKIL"}},
      {"PENGGORENGAN", {"PANGGORENGAN"}},
      {"BELIMBING WULUH", {"CALINCING"}},
      {"KEDONDONG", {"KADONGDONG"}},
      {"LAUK", {"LAWUH", "DEUNGEUN SANGU"}},
      {"SAPU LIDI", {"SAPU SADA", "SAPU NYERE"}},
      {"PENGKI", {"IKRAK"}},
      {"SEROKAN", {"SEROK"}},
      {"MANGGA MUDA", {"PELEM ENOM", "MANGGA MENTAH"}},
      {"TELUR REBUS", {"TELUR GODOG", "ENDOG GODOG"}},
      {"ANGKAT JEMURAN", {"NGANGKAT JEMURAN", "ANGKATIN JEMURAN"}},
      {"PAKAI PAYUNG", {"PAYUNGAN", "MEMAKAI PAYUNG"}},
      {"MENYELAM", {"NYELAM", "NYILEM"}},
      {"MALAM", {"BENGI", "WENGI", "NIGHT"}},
      {"JALAN JALAN", {"MLAKU MLAKU"}},
      {"KALENDER", {"ALMANAK", "PENANGGALAN", "CALENDAR"}},
      {"TEPUNG", {"GLEPUNG", "FLOUR"}},
      {"KANTOR GURU", {"KANTOR"}},
      {"KEJAR KEJARAN", {"UCING UCINGAN", "OYAK OYAKAN", "KEJAR KEJAR"}},
      {"EGRANG", {"JANGKUNGAN"}},
      {"IKAN MAS", {"IKAN EMAS"}},
      {"KECAPI", {"KACAPI"}},
      {"BUNGA SEPATU", {"HIBISCUS"}},
      {"MENYAPU", {"NYAPU", "SAPU SAPU"}},
      {"MASAK", {"MEMASAK", "NGELIWET", "COOKING"}},

      {"SERAGAM", {"UNIFORM"}},
      {"MINUM", {"NGOMBE", "NGINUM", "DRINK"}},
      {"PEL", {"NGEPEL"}},
      {"BANGKU", {"BENCH"}},
      {"PROYEKTOR", {"PROJECTOR"}},
      {"JEPIT RAMBUT", {"HAIRPIN", "HAIR CLIP"}},
      {"IKAT RAMBUT", {"KUNCIR", "KARET RAMBUT", "SCRUNCHIE"}},
      {"KUPLUK", {"BEANIE"}},
      {"KECAP", {"SOY SAUCE"}},
      {"TERASI", {"BELACAN", "SHRIMP PASTE"}},
      {"KETUMBAR", {"TUMBAR", "CORIANDER"}},
      {"LAOS", {"GALANGAL"}},
      {"AKUARIUM", {"AQUARIUM"}},
      {"LELE", {"CATFISH"}},
      {"NILA", {"TILAPIA"}},
      {"PARALAYANG", {"PARAGLIDING", "PARAGLIDER"}},
      {"INDOMIE", {"MIE INSTAN", "MI INSTAN", "SUPERMI", "SARIMI", "MIE SEDAAP"}},
      {"PIL", {"PILL", "PILLS"}},
      {"KAPAS", {"COTTON"}},
      {"KAKATUA", {"COCKATOO"}},
      {"KETAN", {"STICKY RICE"}},
      {"ASPAL", {"ASPHALT"}},
      {"ANYELIR", {"CARNATION"}},
      {"KALAJENGKING", {"SCORPION"}},
      {"PISTOL PISTOLAN", {"TEMBAK TEMBAKAN"}},
      {"PUZZLE", {"PUZEL", "PUZLE"}},
      {"BROS", {"BROOCH"}},
      {"LIONTIN", {"PENDANT"}},
      {"KELAS", {"CLASSROOM", "CLASS"}},
      {"PARKIRAN", {"PARKING", "TEMPAT PARKIR"}},
      {"WEKER", {"ALARM", "ALARM CLOCK"}},
      {"KERTAS", {"PAPER"}},
      {"UBAN", {"RAMBUT UBAN"}},
      {"SURAT", {"LETTER"}},
      {"SAGU", {"SAGO"}},
      {"KE RUMAH SAKIT", {"KE RS"}},
      {"SRIKAYA", {"SARIKAYA"}},
      {"MATRAS", {"YOGA MAT"}},
      {"STIK", {"STICK"}},
      {"BATANG", {"TRUNK", "STEM"}},
      {"RANTING", {"TWIG"}},
      {"KULIT KAYU", {"BARK"}},
      {"PETANI", {"FARMER", "TANI"}},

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
      {"KAMBOJA", {"CAMBODIA"}},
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

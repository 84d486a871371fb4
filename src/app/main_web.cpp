// main_web.cpp: the browser's main(): assets from the preloaded package, one World, 30 frames a second,
// and the page's read-only look into the game (the script driver's `state` and `entities`).
// The desktop build globs src/app/ too, so everything here is for Emscripten only.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "a11y/a11y.h"
#include "app/game.h"
#include "bonus/bonus_round.h"
#include "content/house_ads.h"
#include "content/sprites.h"
#include "core/globals.h"
#include "platform/web/web_platform.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "ui/pressables.h"

extern "C" int rbweb_query_flag(const char* name);
extern "C" int rbweb_query_value(const char* name, char* out, int size);
extern "C" void rbweb_leave();
extern "C" void rbweb_a11y_tree(const char* json);  // the screen-reader layer follows the screen
extern "C" void rbweb_a11y_say(const char* text);   // its live region
extern "C" double rbweb_splash_age();  // ms the page has shown the splash itself, 0 if it did not; asked once

namespace {

constexpr const char* kAssetDir = "/assets";  // where the data package lands in the virtual file system
constexpr double kFrameMs = 1000.0 / 30;
constexpr int kCatchUp = 4;  // game frames one browser frame may run
// The first screens (start-up, splash, loading) keep their time on any device: undrawn, their frames cost
// next to nothing, so every frame owed runs, up to their whole length.
constexpr int kBootCatchUp = 1 + 40 + 110;

struct App {
  rb::Assets assets{kAssetDir};
  std::unique_ptr<rb::WebPlatform> platform;
  std::unique_ptr<rb::World> world;
  double last_ms = -1, owed_ms = 0;
  std::string jump_to;         // ?room=NAME: the screen to go to once start-up has run (for trying screens out)
  bool left = false;           // the game ended and the page was asked to leave
  bool splash_stands = false;  // the page drew the splash before the game came: it stands for the game's own
  bool level_sent = false;     // the current level's picture went to the page to decode while loading
  double bonus_sent = -1;      // the bonus round whose question pictures went to the page ahead
  std::string a11y_tree;       // what the page's screen-reader layer shows now
};

App* app = nullptr;  // the page's one game; the browser calls back into it

// The screens drawn from the boot package alone (their sprites: WEB_BOOT_SPRITES in cmake/web.cmake);
// the others wait until the later package is in.
bool boot_screen(const std::string& room) { return room == "lvlMaster" || room == "lvlLogo" || room == "lvlLoading"; }
// The screens before the loading screen: the start-up screen draws nothing, the splash (WEB_SPLASH) one picture.
bool splash_screen(const std::string& room) { return room == "lvlMaster" || room == "lvlLogo"; }

// The page carries the sounds as MP3 (a tenth of the WAV's size); every browser's Web Audio decodes it.
void use_packaged_sounds(rb::Assets& assets) {
  for (int i = 0; i < assets.sound_count(); ++i) {
    rb::SoundDef def = assets.sound_def(i);
    const size_t dot = def.file.rfind('.');
    def.file = def.file.substr(0, dot) + ".mp3";
    assets.add_sound(def);
  }
}

void new_game(App& a) {
  a.world = std::make_unique<rb::World>(*a.platform, a.assets);
  rebusan::setup_game(*a.world, {rbweb_query_flag("debug") != 0});
  a.last_ms = -1;
  a.left = false;
  a.splash_stands = false;
}

// The pictures the title draws decode while the loading screen shows, which waits for them, and those of
// its first frame are rasterised too, which a slow phone would take long over once the title shows. Those
// of the level screen (with its win overlay) and of the level the player will open decode behind the
// title, long before a player can get there. The others decode when first drawn. A name that is gone is
// skipped.
constexpr const char* kTitlePictures[] = {"spbg_level",      "sphud_title", "spobjudulnya", "spokakek", "spokw",
                                          "spbtn_play_PAPA", "spbtn_quiz",  "spogame",      "spogame2", "spoiklan",
                                          "spoprivas",       "sposhare",    "sposound",     "spnote",   "sphelp_badge"};
constexpr const char* kLevelPictures[] = {
    "spbtn_input", "spbtn_input_done", "sphud_input_bck_MAMA", "sphud_lvlno",   "sphud_coin_red",         "spHUD_coin",
    "spbtn_call",  "spobantuan2",      "spbtn_back",           "sphud_bck_win", "sphud_baloon_smith_win", "spsmith_win",
    "spbtn_next",  "sphud_coin_blue"};

void send_first_pictures(App& a) {
  const auto send = [&a](const char* name, bool title) {
    const int sprite = a.assets.sprite(name);
    if (sprite < 0) return;
    for (int k = 0; k < a.assets.sprite_def(sprite).frames; ++k) a.platform->preload(sprite, k, title, title && k == 0);
  };
  for (const char* name : kTitlePictures) send(name, true);
  for (const char* name : kLevelPictures) send(name, false);
}

// A bonus round's four question pictures are composed from emoji, large: decoded and rasterised as
// they are drawn while its cover card stands, rather than each in the frame its question opens.
void send_bonus_pictures(App& a) {
  if (a.world->room_name() != "rm1" || !a.platform->later_ready()) return;
  const rebusan::Globals& g = rebusan::G(*a.world);
  if (g.Gtgcat < 0 || size_t(g.Gtgcat) >= g.Gcatlvl.size() || g.Gcatlvl[size_t(g.Gtgcat)] == a.bonus_sent) return;
  a.bonus_sent = g.Gcatlvl[size_t(g.Gtgcat)];
  const int strip = a.assets.sprite("spbonus_strip");
  const double scale = rebusan::kPictureScale * double(rb::kDisplayW) / a.world->room_width();
  for (int q = 1; q <= 4; ++q) {
    const int frame = rebusan::bonus_frame(a.bonus_sent, q);
    if (frame >= 0) a.platform->preload(strip, frame, false, true, scale);
  }
}

void send_level_picture(App& a) {
  if (a.level_sent || !a.platform->later_ready()) return;
  a.level_sent = true;
  const rebusan::Globals& g = rebusan::G(*a.world);
  if (g.Gtgcat >= 0 && size_t(g.Gtgcat) < g.Gcatlvl.size())
    a.platform->preload(a.assets.sprite("spstrip26"), int(g.Gcatlvl[size_t(g.Gtgcat)]), false, false);
}

// The page's screen-reader layer: the screen as it now stands, told again only when it changed, and what
// was said since.
void sync_a11y(App& a) {
  if (!a.world || boot_screen(a.world->room_name())) return;
  std::string tree = rebusan::a11y_tree_json(*a.world);
  if (tree != a.a11y_tree) {
    a.a11y_tree = std::move(tree);
    rbweb_a11y_tree(a.a11y_tree.c_str());
  }
  auto& said = rebusan::G(*a.world).a11y.pending;
  for (const std::string& line : said) rbweb_a11y_say(line.c_str());
  said.clear();
}

// Called on every animation frame of the browser; runs the game frames that 1/30 s steps owe.
void tick() {
  App& a = *app;
  if (a.left) return;  // the page shows its closing screen, or is on its way out
  // One tab owns the saves: the game starts, and runs, only there. Elsewhere the page says why and
  // offers to take the game over; a tab it was taken from stands still.
  if (!a.platform->saves_owned()) {
    a.platform->pump_loading();
    a.platform->later_ready();  // its fonts, which the page's words use too
    return;
  }
  if (!a.world) new_game(a);
  const double now = emscripten_get_now();
  send_level_picture(a);
  send_bonus_pictures(a);
  a.platform->pump_loading();
  const bool boot = boot_screen(a.world->room_name());
  const bool waiting = a.platform->load_progress() < 1 && !boot;
  if (a.last_ms < 0) {
    if (a.platform->hidden() || !a.platform->pictures_ready()) return;  // the splash is still decoding
    a.last_ms = now;
    // The start-up screen draws nothing: its frame and the splash's first go out together, at once. Where
    // the page drew the splash before the game came, the frames the player has seen since are owed too,
    // and the page's picture stands for the game's splash frames: the same picture, laid out the same.
    const double shown_ms = rbweb_splash_age();
    a.owed_ms = 2 * kFrameMs + shown_ms;
    a.splash_stands = shown_ms > 0;
  } else if (a.platform->hidden() || waiting) {
    a.last_ms = now;  // no catching up on what passed while hidden or loading
    a.owed_ms = kFrameMs;
    return;
  } else {
    a.owed_ms += now - a.last_ms;
    a.last_ms = now;
  }
  if (boot)
    a.owed_ms = std::min(a.owed_ms, kBootCatchUp * kFrameMs);
  else if (a.owed_ms > 8 * kFrameMs)
    a.owed_ms = kFrameMs;  // stalled (an alert, a slow phone): start afresh
  // A little slack, so a 60 Hz screen whose ticks arrive a hair early still gets every second one. A slow
  // device runs the frames it owes (a few at most) and draws only the last, so the game keeps its time.
  int owed = std::min(boot ? kBootCatchUp : kCatchUp, int((a.owed_ms + 2) / kFrameMs));
  for (int n = 0; n < owed; ++n) {
    a.splash_stands = a.splash_stands && splash_screen(a.world->room_name());
    a.platform->set_drawing(n == owed - 1 && !a.splash_stands);
    a.world->frame();
    a.owed_ms -= kFrameMs;
    if (!a.jump_to.empty() && a.world->has_room(a.jump_to)) a.world->goto_room(a.jump_to);
    a.jump_to.clear();
    if (a.world->ended()) {
      a.left = true;  // the page goes back past the game, or shows a closing screen whose tap starts anew
      rbweb_leave();
      break;
    }
    if (boot && n + 2 < owed && !boot_screen(a.world->room_name())) {
      owed = n + 2;  // past the first screens: the next one's first frame is drawn, and nothing more caught up
      a.owed_ms = std::min(a.owed_ms, kFrameMs);
    }
  }
  a.platform->set_drawing(true);
  if (owed > 0) sync_a11y(a);
}

}  // namespace

// For window.rebusan.state() and .entities(type): JSON text that stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rbweb_state_json() {
  static std::string out;
  out = app && app->world ? rb::state_json(*app->world) : "null";
  return out.c_str();
}

// For window.rebusan.room(): the screen's name, cheap enough to ask on every animation frame.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rbweb_room() {
  return app && app->world ? app->world->room_name().c_str() : "";
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* rbweb_entities_json(const char* type) {
  static std::string out;
  out = "[";
  if (app && app->world) {
    const std::string want = type ? type : "";
    for (const rb::Entity* e : app->world->live_entities()) {
      if (!want.empty() && !rb::entity_is(*e, want)) continue;
      if (out.size() > 1) out += ',';
      out += rb::entity_json(*e, *app->world);
    }
  }
  out += "]";
  return out.c_str();
}

// For window.rebusan.pressables(): the screen's buttons as the keyboard reaches them, in reading order.
extern "C" EMSCRIPTEN_KEEPALIVE const char* rbweb_pressables_json() {
  static std::string out;
  out = app && app->world ? rebusan::pressables_json(*app->world) : "[]";
  return out.c_str();
}

// The page's screen-reader layer: its button got the keyboard's focus (0: none has it), or was pressed.
extern "C" EMSCRIPTEN_KEEPALIVE void rbweb_a11y_focus(double id) {
  if (app && app->world) app->world->set_focus(rb::Handle{uint64_t(id)});
}

extern "C" EMSCRIPTEN_KEEPALIVE void rbweb_a11y_press(double id) {
  if (!app || !app->world) return;
  for (const rebusan::Pressable& p : rebusan::pressables(*app->world))
    if (p.entity.id == uint64_t(id)) rebusan::press(*app->world, p);
}

// The closing screen was tapped, or the page came back from the browser's cache after leaving: a new game.
extern "C" EMSCRIPTEN_KEEPALIVE void rbweb_restart() {
  if (app && app->world && app->left) new_game(*app);
}

int main() {
  app = new App;
  std::string error;
  if (!app->assets.load_manifests(&error)) {
    EM_ASM({ window.alert('Rebusan: ' + UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  rebusan::add_game_sprites(app->assets);  // the content's sprites, as the desktop main adds them
  use_packaged_sounds(app->assets);
  app->platform = std::make_unique<rb::WebPlatform>(app->assets, rebusan::house_ads());
  app->platform->init();
  send_first_pictures(*app);  // the game itself starts in tick, once this tab owns the saves
  char room[64] = {};
  if (rbweb_query_value("room", room, sizeof room)) app->jump_to = room;
  emscripten_set_main_loop(tick, 0, 0);  // the browser's animation frames; tick keeps the 30 Hz count
  return 0;
}

#endif  // __EMSCRIPTEN__

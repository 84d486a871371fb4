// world.h: screens (rooms), entities, the frame loop and the shared services every handler uses.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/entity.h"
#include "runtime/platform.h"

namespace rb {

constexpr double kDisplayW = 1080, kDisplayH = 1920;

// Camera view: the part of the room shown (x, y, w, h) and where it lands on the display.
struct View {
  bool enabled = false;
  double x = 0, y = 0, w = kDisplayW, h = kDisplayH;
  double port_x = 0, port_y = 0, port_w = kDisplayW, port_h = kDisplayH;
};

class World;

struct RoomDef {
  using Maker = std::function<Entity&(World&, double, double)>;
  struct Item {
    Maker make;
    double x, y;
  };
  explicit RoomDef(std::string room_name, double w = kDisplayW, double h = kDisplayH)
      : name(std::move(room_name)), width(w), height(h) {}
  std::string name;
  double width, height;
  uint32_t background = 0;
  std::array<View, 2> views{};  // with none enabled, view 0 shows the room's top at the display's aspect
  std::vector<Item> items;      // the layout, created in this order when the room is entered

  template <class T>
  RoomDef& place(double px, double py);
};

// Global state of the game; the game defines its own and lists it by name.
struct GlobalsBase {
  virtual ~GlobalsBase() = default;
  virtual void fields(FieldSink& sink) const = 0;
};

// The shared text-drawing state: keeps its last value until something sets it again.
struct DrawState {
  int font = -1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  uint32_t colour = 0;
  double alpha = 1;
};

// The one finger (or the left mouse button), in room coordinates of the current room. A touch belongs
// to the screen where it went down: one carried over from the screen before is neither held nor
// released here, so one touch never acts on two screens.
struct Pointer {
  double x = 0, y = 0;  // room point under the finger, through the view under it
  double display_x = 0, display_y = 0;
  bool down = false, pressed = false, released = false;  // held now; went down / came up this frame
  bool right_pressed = false;
  double wheel = 0;  // display pixels scrolled by a wheel or touchpad this frame, positive towards the end
  bool mouse = false;  // the pointer last moved was a mouse (texts say "Klik" rather than "Sentuh")
};

class World {
 public:
  World(Platform& platform, const Assets& assets);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Set-up.
  void add_room(RoomDef room);  // the order of adding is the screen order
  void set_globals(std::unique_ptr<GlobalsBase> globals) { globals_ = std::move(globals); }
  void set_type_defaults(const TypeInfo& type, const std::string& sprite, double depth);
  void start(const std::string& room);  // enters the first room at once
  void set_frame_rate(double fps) { frame_rate_ = fps; }

  // One frame: timers, ad events, input, step, motion, contacts, drawing, then the screen change.
  void frame();
  void push_input(const InputEvent& event) { input_queue_.push_back(event); }
  bool ended() const { return ended_; }
  uint64_t frame_number() const { return frame_number_; }
  double frame_rate() const { return frame_rate_; }

  // Entities.
  template <class T>
  T& create(double x, double y);
  void remove(Entity& e);
  Entity* get(Handle h) const;
  template <class T>
  T* get(Handle h) const {
    Entity* e = get(h);
    return e && e->is<T>() ? static_cast<T*>(e) : nullptr;
  }
  template <class T, class F>
  void each(F&& f);  // live, unfrozen entities of T (and types built on it), in creation order
  template <class T>
  T* first();
  template <class T>
  int count();
  template <class T>
  bool exists() {
    return first<T>() != nullptr;
  }
  template <class T>
  void freeze_all() {
    each<T>([](T& e) { e.frozen = true; });
  }
  template <class T>
  void remove_all() {
    each<T>([this](T& e) { remove(e); });
  }
  int live_count() const;
  std::vector<Entity*> live_entities() const;

  // Screens: requests, applied after drawing; the last request of a frame wins.
  void goto_room(const std::string& name);
  bool has_room(const std::string& name) const { return room_index(name) >= 0; }
  void goto_next();
  void goto_previous();
  void restart_room();
  void end_game();
  const RoomDef& room() const { return rooms_.at(room_index_); }
  const std::string& room_name() const { return room().name; }
  double room_width() const { return room().width; }
  double room_height() const { return room().height; }
  // The current screen's height, from this visit on: a screen whose text grows with the player's text size.
  void set_room_height(double h) { rooms_.at(size_t(room_index_)).height = h; }
  View& view(int n) { return views_.at(n); }
  const View& view(int n) const { return views_.at(n); }
  uint64_t room_visit() const { return room_visit_; }  // grows with every entry to a room

  // Input state of this frame.
  const Pointer& pointer() const { return pointer_; }
  // The button the keyboard has reached (Tab), if any: Enter and Space press it rather than the screen's
  // main button. Every entry to a screen clears it.
  Handle focus() const { return focus_; }
  void set_focus(Handle h) { focus_ = h; }
  bool key_down(int key) const;
  // Whether the key now held or just released went down during this visit of the current room,
  // so a press made on the screen before does not act here.
  bool key_pressed_this_visit(int key) const;

  // Drawing, from on_draw handlers: recorded, then shown through every view.
  DrawState& draw_state() { return draw_; }
  void draw_sprite(int sprite, double frame, double x, double y, double xscale = 1, double yscale = 1,
                   double rotation = 0, double alpha = 1);
  void draw_sprite(const std::string& sprite, double frame, double x, double y, double scale = 1);
  // Text in the shared state; '#' starts a new line.
  // A view, so a literal or a table's text is drawn without building a string every frame.
  void draw_text(double x, double y, std::string_view text, double xscale = 1, double yscale = 1, double line_sep = -1,
                 double wrap_w = -1);
  // The same with its own colour and opacity; the shared state keeps its colour.
  void draw_text_colour(double x, double y, std::string_view text, uint32_t colour, double alpha, double xscale = 1,
                        double yscale = 1, double line_sep = -1, double wrap_w = -1);
  void set_font(const std::string& name);
  // The last frame's calls in the order they were drawn, each with the entity that drew it (room
  // coordinates): what the screen shows, for the screen-reader layer. f(by, sprite, text), one of them null.
  template <class F>
  void each_drawn(F&& f) const {
    for (const DrawCmd& c : draw_order_)
      f(Handle{c.by}, c.text ? nullptr : &sprite_cmds_[c.index], c.text ? &text_cmds_[c.index] : nullptr);
  }

  // Services.
  Platform& platform() const { return platform_; }
  const Assets& assets() const { return assets_; }
  void play_sound(const std::string& name, double priority = 10, bool loop = false);
  void stop_sound(const std::string& name);
  void stop_sound_number(int number);
  // The player's sound switch: off stops every sound now playing and keeps new ones (and buzzes) silent.
  void set_sound_on(bool on);
  bool sound_on() const { return sound_on_; }
  void vibrate(int ms);                      // a short buzz on a success, only while the sound is on
  int irandom(int lo, int hi);               // uniform whole number in [lo, hi]
  double random_real(double lo, double hi);  // uniform real in [lo, hi)
  template <class G>
  G& globals() const {
    return static_cast<G&>(*globals_);
  }
  const GlobalsBase* globals_base() const { return globals_.get(); }

 private:
  struct DrawCmd {
    bool text;
    size_t index;
    uint64_t by;  // the id of the entity whose drawing made it
  };
  struct TypeDefaults {
    int sprite;
    double depth;
  };
  struct ContactKind {  // the entities of one wanted type, listed once per contact phase
    const TypeInfo* type;
    std::vector<size_t> members;
  };
  void adopt(std::unique_ptr<Entity> e, double x, double y);
  void enter_room(int index);
  void leave_room();
  void apply_room_request();
  void read_input();
  void deliver_input();
  void run_contacts(size_t count);
  void run_draw();
  void map_pointer();
  int room_index(const std::string& name) const;
  bool usable(size_t i) const;

  Platform& platform_;
  const Assets& assets_;
  std::vector<RoomDef> rooms_;
  int room_index_ = -1;
  std::array<View, 2> views_{};
  int request_ = -1;  // room index requested this frame
  bool end_request_ = false, ended_ = false;
  uint64_t room_visit_ = 0;
  std::unique_ptr<GlobalsBase> globals_;
  std::unordered_map<const TypeInfo*, TypeDefaults> defaults_;

  std::vector<std::unique_ptr<Entity>> entities_;  // creation order, so ids ascend
  uint64_t next_id_ = 1;
  bool dirty_ = false;  // removed entities wait for compaction

  std::vector<InputEvent> input_queue_, platform_events_;
  std::vector<AdEvent> ad_events_;
  Pointer pointer_;
  Handle focus_;
  bool finger_down_ = false;  // the finger is down, on whichever screen it went down
  uint64_t press_visit_ = 0;  // the room visit in which it last went down
  std::vector<int> keys_down_, keys_pressed_, keys_released_;
  std::unordered_map<int, uint64_t> key_visit_;  // room visit in which each key last went down

  DrawState draw_;
  std::vector<SpriteCall> sprite_cmds_;
  std::vector<TextCall> text_cmds_;
  size_t text_used_ = 0;
  std::vector<DrawCmd> draw_order_;
  uint64_t drawing_ = 0;  // the id of the entity drawing now
  std::vector<Entity*> draw_list_;
  std::vector<ContactKind> contact_kinds_;

  std::mt19937_64 rng_;
  double frame_rate_ = 30;
  bool sound_on_ = true;
  uint64_t frame_number_ = 0;
};

template <class T>
RoomDef& RoomDef::place(double px, double py) {
  items.push_back({[](World& w, double ix, double iy) -> Entity& { return w.create<T>(ix, iy); }, px, py});
  return *this;
}

template <class T>
T& World::create(double x, double y) {
  auto owned = std::make_unique<T>();
  T& e = *owned;
  adopt(std::move(owned), x, y);
  e.on_create();
  return e;
}

template <class T, class F>
void World::each(F&& f) {
  const size_t n = entities_.size();
  for (size_t i = 0; i < n; ++i) {
    Entity* e = entities_[i].get();
    if (e->alive() && !e->frozen && e->is<T>()) f(static_cast<T&>(*e));
  }
}

template <class T>
T* World::first() {
  for (auto& e : entities_)
    if (e->alive() && !e->frozen && e->is<T>()) return static_cast<T*>(e.get());
  return nullptr;
}

template <class T>
int World::count() {
  int n = 0;
  each<T>([&](T&) { ++n; });
  return n;
}

}  // namespace rb

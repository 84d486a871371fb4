// entity.h: the base of every entity type; handlers default to nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/fields.h"
#include "runtime/platform.h"

namespace rb {

class World;

// Run-time type of an entity class, with the type it is built on.
struct TypeInfo {
  const char* name;
  const TypeInfo* base;
  bool is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
};

// A reference to an entity: its id, never reused in a run. A removed entity resolves to none.
// A box in room coordinates: left, top, right, bottom.
struct Box {
  double l = 0, t = 0, r = 0, b = 0;
  bool holds(double px, double py) const { return px >= l && px < r && py >= t && py < b; }
  bool meets(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

struct Handle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Handle&) const = default;
};

class Entity {
 public:
  virtual ~Entity() = default;
  static const TypeInfo& static_type() {
    static const TypeInfo t{"Entity", nullptr};
    return t;
  }
  virtual const TypeInfo& type() const { return static_type(); }
  template <class T>
  bool is() const {
    return type().is_a(T::static_type());
  }

  // Handlers, in the order the engine calls them within a frame.
  virtual void on_create() {}
  virtual void on_room_start() {}
  virtual void on_timer(int /*n*/) {}
  virtual void on_key_press(int /*key*/) {}
  virtual void on_key_hold(int /*key*/) {}
  virtual void on_key_release(int /*key*/) {}
  virtual void on_touch_press() {}      // the finger went down on this entity
  virtual void on_touch_hold() {}       // every frame the finger is down over this entity
  virtual void on_touch_release() {}    // the finger came up over this entity
  virtual void on_press_any() {}        // the finger went down anywhere
  virtual void on_hold_any() {}         // every frame the finger is down, anywhere
  virtual void on_release_any() {}      // the finger came up, anywhere
  virtual void on_right_press_any() {}  // the second (right) mouse button went down
  virtual void on_ad_event(const AdEvent& /*event*/) {}
  virtual void on_step() {}
  // Contact: entities of contact_type() whose boxes overlap this one's, once per frame each.
  virtual const TypeInfo* contact_type() const { return nullptr; }
  virtual void on_contact(Entity& /*other*/) {}
  virtual void on_draw() { draw_self(); }
  virtual void on_room_end() {}
  // Own fields by name, for the script driver and tests; types add theirs after their base's.
  virtual void fields(FieldSink& /*sink*/) const {}

  // Engine services for handlers.
  World& world() const { return *world_; }
  Handle handle() const { return {id_}; }
  uint64_t id() const { return id_; }
  bool alive() const { return alive_; }
  void draw_self();
  void set_sprite(const std::string& name);             // also resets the shown frame
  void move_towards(double tx, double ty, double spd);  // velocity of spd pixels a frame towards the point
  double sprite_width() const;                          // the sprite's unscaled size, 0 without a sprite
  double sprite_height() const;
  int frame_count() const;
  bool hit(double px, double py) const { return touch_area().holds(px, py); }
  // The hit area: the sprite's box around the origin at the entity's scale, grown about its centre to
  // touch_size where that is larger (empty without a sprite). A type may give another.
  virtual Box touch_area() const;
  Box sprite_box() const;  // the sprite's box around the origin at the entity's scale

  // A button says so itself, so the keyboard and a screen reader reach it as a finger does. Its name
  // in Indonesian ("Main", "Kembali", "Petunjuk, 10 koin"), empty when it is no button, or none just
  // now; whether it is the screen's main button, which Enter and Space press; and where a press from
  // the keyboard lands, in room coordinates (its hit area unless it says otherwise).
  virtual std::string press_name() const { return {}; }
  virtual bool press_main() const { return false; }
  virtual Box press_box() const { return touch_area(); }
  // Serves whatever lies on top (the keys, the keyboard's focus, the screen reader's watch): a page or a
  // question that stills the screen under it leaves this one running.
  virtual bool over_layers() const { return false; }

  // Instance variables of the engine.
  double x = 0, y = 0;
  double depth = 0;
  double scale = 1;     // width and height alike
  double rotation = 0;  // degrees, counter-clockwise
  double alpha = 1;
  int sprite = -1;         // Assets id, -1 for none
  double frame = 0;        // shown frame; wraps at the sprite's frame count
  double frame_speed = 1;  // frames advanced per game frame
  double hspeed = 0, vspeed = 0;
  std::array<double, 12> timer{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // counts frames; fires reaching 0
  bool visible = true;
  bool frozen = false;  // takes part in nothing any more
  bool held = false;    // stands still under a question: drawn, and hears the ad service, but no timers,
                        // input, steps, motion or contacts until it is let go
  // A touch target sets the least width and height of its hit area, in room pixels, so a thumb finds
  // it whatever the size of its art; 0 for art that only shows.
  double touch_size = 0;

 private:
  friend class World;
  World* world_ = nullptr;
  uint64_t id_ = 0;
  bool alive_ = true;
};

}  // namespace rb

// Declares the run-time type of an entity class built on BASE.
#define RB_ENTITY(NAME, BASE)                                   \
 public:                                                        \
  using Base = BASE;                                            \
  static const ::rb::TypeInfo& static_type() {                  \
    static const ::rb::TypeInfo t{#NAME, &BASE::static_type()}; \
    return t;                                                   \
  }                                                             \
  const ::rb::TypeInfo& type() const override { return static_type(); }

// Lists the entity's own fields (after its base's) for the driver and tests.
#define RB_FIELDS(...)                                  \
  void fields(::rb::FieldSink& sink) const override {   \
    Base::fields(sink);                                 \
    ::rb::emit_fields(sink, #__VA_ARGS__, __VA_ARGS__); \
  }

// world.cpp: the frame loop. Phases visit the entities that existed when the phase began.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace rb {

World::World(Platform& platform, const Assets& assets) : platform_(platform), assets_(assets) {
  rng_.seed(platform_.random_seed());
}

World::~World() = default;

// ---------------------------------------------------------------- set-up

void World::add_room(RoomDef room) { rooms_.push_back(std::move(room)); }

void World::set_type_defaults(const TypeInfo& type, const std::string& sprite, double depth) {
  defaults_[&type] = {sprite.empty() ? -1 : assets_.sprite(sprite), depth};
}

void World::start(const std::string& room) {
  int index = room_index(room);
  if (index < 0) return;
  enter_room(index);
  apply_room_request();
}

int World::room_index(const std::string& name) const {
  for (size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].name == name) return int(i);
  return -1;
}

// ---------------------------------------------------------------- entities

void World::adopt(std::unique_ptr<Entity> e, double x, double y) {
  e->world_ = this;
  e->id_ = next_id_++;
  e->x = x;
  e->y = y;
  for (const TypeInfo* t = &e->type(); t; t = t->base) {
    if (auto it = defaults_.find(t); it != defaults_.end()) {
      e->sprite = it->second.sprite;
      e->depth = it->second.depth;
      break;
    }
  }
  entities_.push_back(std::move(e));
}

void World::remove(Entity& e) {
  if (!e.alive_) return;
  e.alive_ = false;
  dirty_ = true;
}

Entity* World::get(Handle h) const {
  if (!h) return nullptr;
  auto it = std::lower_bound(entities_.begin(), entities_.end(), h.id,
                             [](const std::unique_ptr<Entity>& e, uint64_t id) { return e->id_ < id; });
  if (it == entities_.end() || (*it)->id_ != h.id || !(*it)->alive_) return nullptr;
  return it->get();
}

int World::live_count() const {
  return int(std::count_if(entities_.begin(), entities_.end(), [](auto& e) { return e->alive_; }));
}

std::vector<Entity*> World::live_entities() const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->alive_) out.push_back(e.get());
  return out;
}

bool World::usable(size_t i) const {
  const Entity& e = *entities_[i];
  return e.alive_ && !e.frozen && !e.held;
}

// ---------------------------------------------------------------- screens

void World::goto_room(const std::string& name) {
  int index = room_index(name);
  if (index >= 0) request_ = index;
}

void World::goto_next() {
  if (room_index_ + 1 < int(rooms_.size())) request_ = room_index_ + 1;
}

void World::goto_previous() {
  if (room_index_ > 0) request_ = room_index_ - 1;
}

void World::restart_room() { request_ = room_index_; }
void World::end_game() { end_request_ = true; }

void World::leave_room() {
  const size_t n = entities_.size();
  for (size_t i = 0; i < n; ++i)
    if (entities_[i]->alive_) entities_[i]->on_room_end();
  entities_.clear();
  dirty_ = false;
}

void World::enter_room(int index) {
  room_index_ = index;
  ++room_visit_;
  focus_ = {};
  const RoomDef& def = rooms_[index];
  views_ = def.views;
  if (!views_[0].enabled && !views_[1].enabled)
    views_[0] = View{true, 0, 0, def.width, def.width * kDisplayH / kDisplayW, 0, 0, kDisplayW, kDisplayH};
  for (const auto& item : def.items) item.make(*this, item.x, item.y);
  const size_t n = entities_.size();
  for (size_t i = 0; i < n; ++i)
    if (entities_[i]->alive_) entities_[i]->on_room_start();
}

void World::apply_room_request() {
  if (end_request_) {
    leave_room();
    ended_ = true;
    end_request_ = false;
    request_ = -1;
    return;
  }
  // A screen that moves on while it is being entered (start-up, a bonus level handed over) does
  // so before it is ever drawn; the bound keeps two screens that send to each other from hanging.
  for (int hops = 0; request_ >= 0 && hops < 16; ++hops) {
    int target = request_;
    request_ = -1;
    leave_room();
    enter_room(target);
  }
}

// ---------------------------------------------------------------- the frame

void World::frame() {
  if (ended_ || room_index_ < 0) return;
  ++frame_number_;

  size_t n = entities_.size();
  for (size_t i = 0; i < n; ++i) {
    Entity& e = *entities_[i];
    for (int t = 0; t < 12 && e.alive_ && !e.frozen && !e.held; ++t) {
      if (e.timer[t] > 0 && (e.timer[t] -= 1) <= 0) {
        e.timer[t] = -1;
        e.on_timer(t);
      }
    }
  }

  platform_.poll_ad_events(ad_events_);
  n = entities_.size();
  for (const AdEvent& ev : ad_events_)
    for (size_t i = 0; i < n; ++i)
      if (entities_[i]->alive_ && !entities_[i]->frozen) entities_[i]->on_ad_event(ev);
  ad_events_.clear();

  read_input();
  map_pointer();
  deliver_input();

  n = entities_.size();
  for (size_t i = 0; i < n; ++i)
    if (usable(i)) entities_[i]->on_step();

  n = entities_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    Entity& e = *entities_[i];
    e.x += e.hspeed;
    e.y += e.vspeed;
    if (int count = e.frame_count(); count > 0 && e.frame_speed != 0) {
      e.frame = std::fmod(e.frame + e.frame_speed, double(count));
      if (e.frame < 0) e.frame += count;
    }
  }

  run_contacts(entities_.size());
  run_draw();
  apply_room_request();

  if (dirty_) {
    std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return !e->alive_; });
    dirty_ = false;
  }
}

// ---------------------------------------------------------------- input

void World::read_input() {
  platform_.poll_input(platform_events_);
  input_queue_.insert(input_queue_.end(), platform_events_.begin(), platform_events_.end());
  platform_events_.clear();

  pointer_.pressed = pointer_.released = pointer_.right_pressed = false;
  pointer_.wheel = 0;
  bool finger_up = false;
  keys_pressed_.clear();
  keys_released_.clear();
  // Take events in order until one would give the finger or a key a second edge in this
  // frame: that one and the rest wait for the next frame, so every edge is seen. A move after the
  // finger's edge waits too: a press or a release acts where it happened, not where the pointer went
  // on to within the same frame.
  bool pointer_edge = false;
  auto note_device = [&](const InputEvent& ev) {
    if (ev.device != InputEvent::Device::Unknown) pointer_.mouse = ev.device == InputEvent::Device::Mouse;
  };
  auto has_edge = [&](int k) {  // keys with an edge this frame stand in pressed or released
    return std::find(keys_pressed_.begin(), keys_pressed_.end(), k) != keys_pressed_.end() ||
           std::find(keys_released_.begin(), keys_released_.end(), k) != keys_released_.end();
  };
  size_t used = 0;
  for (; used < input_queue_.size(); ++used) {
    const InputEvent& ev = input_queue_[used];
    bool stop = false;
    switch (ev.kind) {
      case InputEvent::PointerDown:
      case InputEvent::PointerUp: {
        const bool down = ev.kind == InputEvent::PointerDown;
        if (pointer_edge) {
          stop = true;
          break;
        }
        pointer_.display_x = ev.x;
        pointer_.display_y = ev.y;
        note_device(ev);
        if (finger_down_ != down) {
          finger_down_ = down;
          (down ? pointer_.pressed : finger_up) = true;
          if (down) press_visit_ = room_visit_;
          pointer_edge = true;
        }
        break;
      }
      case InputEvent::Wheel:
        if (pointer_edge) {
          stop = true;
          break;
        }
        pointer_.display_x = ev.x;
        pointer_.display_y = ev.y;
        if (std::isfinite(ev.wheel)) pointer_.wheel += ev.wheel;
        break;
      case InputEvent::PointerMove:
        if (pointer_edge) {
          stop = true;
          break;
        }
        pointer_.display_x = ev.x;
        pointer_.display_y = ev.y;
        note_device(ev);
        break;
      case InputEvent::RightDown:
        pointer_.right_pressed = true;
        break;
      case InputEvent::RightUp:
        break;
      case InputEvent::KeyDown:
      case InputEvent::KeyUp: {
        const bool down = ev.kind == InputEvent::KeyDown;
        if (has_edge(ev.key)) {
          stop = true;
          break;
        }
        auto it = std::find(keys_down_.begin(), keys_down_.end(), ev.key);
        if (down && it == keys_down_.end()) {
          keys_down_.push_back(ev.key);
          keys_pressed_.push_back(ev.key);
          key_visit_[ev.key] = room_visit_;
        } else if (!down && it != keys_down_.end()) {
          keys_down_.erase(it);
          keys_released_.push_back(ev.key);
        }
        break;
      }
    }
    if (stop) break;
  }
  input_queue_.erase(input_queue_.begin(), input_queue_.begin() + long(used));
  const bool here = press_visit_ == room_visit_;
  pointer_.down = finger_down_ && here;
  pointer_.released = finger_up && here;
}

void World::map_pointer() {
  const View* under = nullptr;
  for (int v = 1; v >= 0 && !under; --v) {
    const View& view = views_[v];
    if (view.enabled && pointer_.display_x >= view.port_x && pointer_.display_x < view.port_x + view.port_w &&
        pointer_.display_y >= view.port_y && pointer_.display_y < view.port_y + view.port_h)
      under = &view;
  }
  if (!under) under = &views_[0];
  pointer_.x = under->x + (pointer_.display_x - under->port_x) * under->w / under->port_w;
  pointer_.y = under->y + (pointer_.display_y - under->port_y) * under->h / under->port_h;
}

bool World::key_pressed_this_visit(int key) const {
  auto it = key_visit_.find(key);
  return it != key_visit_.end() && it->second == room_visit_;
}

bool World::key_down(int key) const { return std::find(keys_down_.begin(), keys_down_.end(), key) != keys_down_.end(); }

void World::deliver_input() {
  const size_t n = entities_.size();
  auto to_all = [&](auto&& call) {
    for (size_t i = 0; i < n; ++i)
      if (usable(i)) call(*entities_[i]);
  };
  auto to_hit = [&](auto&& call) {
    for (size_t i = 0; i < n; ++i)
      if (usable(i) && entities_[i]->hit(pointer_.x, pointer_.y)) call(*entities_[i]);
  };
  // Releases reach held entities too: what one saw pressed before it was held is let go, never stuck.
  auto to_holders = [&](auto&& call) {
    for (size_t i = 0; i < n; ++i)
      if (entities_[i]->alive_ && !entities_[i]->frozen) call(*entities_[i]);
  };
  for (int k : keys_pressed_) to_all([k](Entity& e) { e.on_key_press(k); });
  for (size_t j = 0; j < keys_down_.size(); ++j) {
    int k = keys_down_[j];
    to_all([k](Entity& e) { e.on_key_hold(k); });
  }
  for (int k : keys_released_) to_holders([k](Entity& e) { e.on_key_release(k); });
  if (pointer_.pressed) {
    to_hit([](Entity& e) { e.on_touch_press(); });
    to_all([](Entity& e) { e.on_press_any(); });
  }
  if (pointer_.down) {
    to_hit([](Entity& e) { e.on_touch_hold(); });
    to_all([](Entity& e) { e.on_hold_any(); });
  }
  if (pointer_.released) {
    to_hit([](Entity& e) { e.on_touch_release(); });
    to_holders([](Entity& e) { e.on_release_any(); });
  }
  if (pointer_.right_pressed) to_all([](Entity& e) { e.on_right_press_any(); });
}

// ---------------------------------------------------------------- contacts

namespace {
bool box_of(const Entity& e, Box* out) {
  if (e.sprite < 0) return false;
  *out = e.sprite_box();
  return true;
}
}  // namespace

void World::run_contacts(size_t n) {
  // The entities that want contacts mostly want one or two types (thirty keys, one marker):
  // list each wanted type's entities once, not all entities again for every one that asks.
  // Types never change, so the lists hold for the whole phase; the rest is checked as before.
  size_t kinds = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!usable(i)) continue;
    Entity& a = *entities_[i];
    const TypeInfo* wanted = a.contact_type();
    Box ba;
    if (!wanted || !box_of(a, &ba)) continue;
    size_t k = 0;
    while (k < kinds && contact_kinds_[k].type != wanted) ++k;
    if (k == kinds) {
      if (kinds == contact_kinds_.size()) contact_kinds_.emplace_back();
      ContactKind& kind = contact_kinds_[kinds++];
      kind.type = wanted;
      kind.members.clear();
      for (size_t j = 0; j < n; ++j)
        if (entities_[j]->type().is_a(*wanted)) kind.members.push_back(j);
    }
    const std::vector<size_t>& members = contact_kinds_[k].members;
    for (size_t m = 0; m < members.size() && a.alive_; ++m) {
      const size_t j = members[m];
      if (j == i || !usable(j)) continue;
      Box bb;
      if (!box_of(*entities_[j], &bb)) continue;
      if (ba.meets(bb)) {
        a.on_contact(*entities_[j]);
        box_of(a, &ba);  // the handler may have moved either one
      }
    }
  }
}

// ---------------------------------------------------------------- drawing

void World::draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale, double rotation,
                        double alpha) {
  if (sprite < 0 || sprite >= assets_.sprite_count()) return;
  int count = assets_.sprite_def(sprite).frames;
  // Wrapped as a real first: a frame taken from a stored level can lie far outside int's range.
  double wrapped = std::fmod(std::floor(frame), double(count));
  if (!(wrapped >= 0)) wrapped = wrapped < 0 ? wrapped + count : 0;  // negative, or not a number
  const int f = std::min(int(wrapped), count - 1);
  sprite_cmds_.push_back({sprite, f, x, y, xscale, yscale, rotation, alpha});
  draw_order_.push_back({false, sprite_cmds_.size() - 1, drawing_});
}

void World::draw_sprite(const std::string& sprite, double frame, double x, double y, double scale) {
  draw_sprite(assets_.sprite(sprite), frame, x, y, scale, scale);
}

void World::set_font(const std::string& name) { draw_.font = assets_.font(name); }

void World::draw_text(double x, double y, std::string_view text, double xscale, double yscale, double line_sep,
                      double wrap_w) {
  if (text_used_ == text_cmds_.size()) text_cmds_.emplace_back();
  TextCall& call = text_cmds_[text_used_];
  call.font = draw_.font;
  call.text.assign(text);
  std::replace(call.text.begin(), call.text.end(), '#', '\n');
  call.x = x;
  call.y = y;
  call.halign = draw_.halign;
  call.valign = draw_.valign;
  call.colour = draw_.colour;
  call.xscale = xscale;
  call.yscale = yscale;
  call.alpha = draw_.alpha;
  call.line_sep = line_sep;
  call.wrap_w = wrap_w;
  draw_order_.push_back({true, text_used_++, drawing_});
}

void World::draw_text_colour(double x, double y, std::string_view text, uint32_t colour, double alpha, double xscale,
                             double yscale, double line_sep, double wrap_w) {
  const DrawState keep = draw_;
  draw_.colour = colour;
  draw_.alpha = alpha;
  draw_text(x, y, text, xscale, yscale, line_sep, wrap_w);
  draw_ = keep;
}

void World::run_draw() {
  sprite_cmds_.clear();
  draw_order_.clear();
  text_used_ = 0;
  draw_list_.clear();
  for (auto& e : entities_)
    if (e->alive_ && !e->frozen && e->visible) draw_list_.push_back(e.get());
  // Greater depth first, ties in creation order: a stable insertion sort, which allocates nothing.
  for (size_t i = 1; i < draw_list_.size(); ++i) {
    Entity* e = draw_list_[i];
    size_t j = i;
    for (; j > 0 && draw_list_[j - 1]->depth < e->depth; --j) draw_list_[j] = draw_list_[j - 1];
    draw_list_[j] = e;
  }
  for (Entity* e : draw_list_)
    if (e->alive_) {
      drawing_ = e->id_;
      e->on_draw();
    }
  drawing_ = 0;

  platform_.begin_frame(room().background);
  for (const View& v : views_) {
    if (!v.enabled) continue;
    platform_.begin_view({v.x, v.y, v.w, v.h, v.port_x, v.port_y, v.port_w, v.port_h});
    for (const DrawCmd& cmd : draw_order_) {
      if (cmd.text)
        platform_.draw_text(text_cmds_[cmd.index]);
      else
        platform_.draw_sprite(sprite_cmds_[cmd.index]);
    }
  }
  platform_.end_frame();
}

// ---------------------------------------------------------------- services

void World::play_sound(const std::string& name, double priority, bool loop) {
  if (!sound_on_) return;
  if (int id = assets_.sound(name); id >= 0) platform_.play_sound(id, priority, loop);
}

void World::set_sound_on(bool on) {
  sound_on_ = on;
  if (!on)
    for (int id = 0; id < assets_.sound_count(); ++id) platform_.stop_sound(id);
}

void World::vibrate(int ms) {
  if (sound_on_) platform_.vibrate(ms);
}

void World::stop_sound(const std::string& name) {
  if (int id = assets_.sound(name); id >= 0) platform_.stop_sound(id);
}

void World::stop_sound_number(int number) {
  if (int id = assets_.sound_by_number(number); id >= 0) platform_.stop_sound(id);
}

int World::irandom(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}

double World::random_real(double lo, double hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(rng_);
}

}  // namespace rb

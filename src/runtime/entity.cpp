// entity.cpp: what every entity can do with its own sprite and motion.
#include "runtime/entity.h"

#include <cmath>

#include "runtime/world.h"

namespace rb {

void Entity::draw_self() {
  if (sprite >= 0) world().draw_sprite(sprite, frame, x, y, scale, scale, rotation, alpha);
}

void Entity::set_sprite(const std::string& name) {
  sprite = world().assets().sprite(name);
  frame = 0;
}

void Entity::move_towards(double tx, double ty, double spd) {
  const double dx = tx - x, dy = ty - y;
  const double d = std::hypot(dx, dy);
  if (d <= 0) {
    hspeed = vspeed = 0;
    return;
  }
  hspeed = dx / d * spd;
  vspeed = dy / d * spd;
}

double Entity::sprite_width() const { return sprite >= 0 ? world().assets().sprite_def(sprite).width : 0; }

double Entity::sprite_height() const { return sprite >= 0 ? world().assets().sprite_def(sprite).height : 0; }

int Entity::frame_count() const { return sprite >= 0 ? world().assets().sprite_def(sprite).frames : 0; }

Box Entity::sprite_box() const {
  if (sprite < 0) return {x, y, x, y};
  const SpriteDef& def = world().assets().sprite_def(sprite);
  const double s = std::fabs(scale);
  const double l = x - def.origin_x * s, t = y - def.origin_y * s;
  return {l, t, l + def.width * s, t + def.height * s};
}

Box Entity::touch_area() const {
  Box b = sprite_box();
  if (sprite < 0) return b;
  if (const double grow = touch_size - (b.r - b.l); grow > 0) b.l -= grow / 2, b.r += grow / 2;
  if (const double grow = touch_size - (b.b - b.t); grow > 0) b.t -= grow / 2, b.b += grow / 2;
  return b;
}

}  // namespace rb

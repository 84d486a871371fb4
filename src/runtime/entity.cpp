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

bool Entity::hit(double px, double py) const {
  if (sprite < 0) return false;
  const SpriteDef& def = world().assets().sprite_def(sprite);
  const double s = std::fabs(scale);
  const double l = x - def.origin_x * s, t = y - def.origin_y * s;
  return px >= l && px < l + def.width * s && py >= t && py < t + def.height * s;
}

}  // namespace rb

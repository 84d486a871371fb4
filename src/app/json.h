// json.h: the small JSON writer of the script driver, and a FieldSink that writes JSON members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/world.h"

namespace rebusan {

std::string json_string(std::string_view s);
std::string json_number(double v);  // whole numbers exactly; not finite: null

// Writes `"name":value` pairs separated by commas into out.
class JsonFields final : public rb::FieldSink {
 public:
  // References print as the entity's id, or null once it is removed.
  JsonFields(std::string& out, const rb::World& world) : out_(out), world_(world) {}
  void field(std::string_view name, double value) override { key(name) += json_number(value); }
  void field(std::string_view name, const std::string& value) override { key(name) += json_string(value); }
  void field(std::string_view name, const rb::Handle& value) override { key(name) += handle(value); }
  void field(std::string_view name, const std::vector<double>& values) override;
  void field(std::string_view name, const std::vector<rb::Handle>& values) override;
  void field(std::string_view name, const std::vector<std::vector<double>>& rows) override;

 private:
  std::string& key(std::string_view name);
  std::string handle(const rb::Handle& h) const;
  std::string& out_;
  const rb::World& world_;
  bool first_ = true;
};

// The script driver's `state` object: {"frame":F,"room":"NAME","globals":{...}}.
std::string state_json(const rb::World& world);
// One entity as the script driver's `entities` lists it: id, type, x, y, depth, scale, alpha, frame, own fields.
std::string entity_json(const rb::Entity& e, const rb::World& world);
// The entity is of the type with that name, or derives from it.
bool entity_is(const rb::Entity& e, std::string_view type);

}  // namespace rebusan
